// The workshop's queue of materials: what is queued, made one after the other, and collected.

#include "app/rules/workshop.h"
#include "app/config/buildingIds.h"
#include "app/rules/equipment.h"
#include "devserver/core/Feature.h"
#include "devserver/features/base.h"
#include "devserver/features/production.h"
#include "protocol/city.h"
#include "tables/equipment_material.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

// Ties the countdown that startNext starts to finishMaterial, which is registered under the same
// name.
constexpr const char* kMaterial = "workshop-material";
constexpr int kWorkshop = buildingSlot::kWorkshop;

// Gives write access even through a const Player, so what placeAt returns is the stored place and
// not a copy.
SWorkshopBu& workshopOf(const Player& player) {
    return player.data().stBuInfo.stWorkshop;
}

/// Places count from 1.
WorkshopBuItem& placeAt(const Player& player, int place) {
    auto& queue = workshopOf(player).vItems;
    require(place >= 1 && place <= static_cast<int>(queue.size()));
    return queue[place - 1];
}

// Puts every field but nUnlocked back to its default, so an emptied place stays open.
void vacate(WorkshopBuItem& place) {
    place = {.nUnlocked = place.nUnlocked, .nStatus = WORKSHOP_STATUS_NONE};
}

/// The material that the first place holds goes into production, unless something is being made already.
void startNext(Player& player) {
    SWorkshopBu& workshop = workshopOf(player);
    // A workshop.nWorkCD other than 0 means that a material is being made. This check lets enqueue
    // and finishMaterial call here without looking first.
    if (workshop.vItems.empty() || workshop.vItems.front().nItemID == 0 || workshop.nWorkCD != 0)
        return;
    WorkshopBuItem& first = workshop.vItems.front();
    const int itemId = first.nItemID;
    const auto* row = levelRow(player, kWorkshop);
    // Without a table row for the workshop's level the material is made with no bonus.
    const rules::WorkshopPace pace{.buildingBonus = row ? row->building_para1() : 0};
    const int seconds =
        rules::materialSeconds(table::equipment_material::get(rules::rowIdOf(itemId)), rules::qualityOf(itemId), pace);
    first.nStatus = WORKSHOP_STATUS_MILL;
    // The countdown's id is kept twice: in the place, and in the workshop, where it marks the
    // workshop as busy and tells finishMaterial what to remove.
    first.nWorkCD = workshop.nWorkCD = player.startCountdown(kMaterial, seconds, 0, kWorkshop);
}

/// One that the workshop offers, at a quality that it makes.
void requireOffered(int itemId) {
    // An item id carries both a table row and a quality, and each is checked by itself: a known
    // material at a quality outside kWorkshopQualities is refused.
    const auto offered = rules::workshopMaterials();
    const bool isOffered =
        std::ranges::any_of(offered, [&](const auto* row) { return row->id() == rules::rowIdOf(itemId); });
    require(isOffered && std::ranges::count(rules::kWorkshopQualities, rules::qualityOf(itemId)) > 0);
}

void changeType(Player& player, const CSWorkshopChangeTypeReq& request) {
    require(std::ranges::count(rules::kWorkshopQualities, request.nType) > 0);
    workshopOf(player).nType = request.nType;
    player.send(SCWorkshopChangeTypeResp{.nOK = 1});
}

/// Into the first free place, or in place of the last open one's material; or in place of a chosen one's.
void enqueue(Player& player, const CSWorkshopInQueueReq& request) {
    requireOffered(request.nItemID);
    auto& queue = workshopOf(player).vItems;
    require(!queue.empty());
    WorkshopBuItem* target = nullptr;
    if (request.nPos == 0) {
        // The target moves on only while it holds a material. With places 1 and 2 filled and 3 and
        // 4 free, it goes 1, 2, 3 and stays there; with all four filled it ends at 4.
        for (WorkshopBuItem& place : queue)
            if (place.nUnlocked == 1 && (!target || target->nItemID != 0))
                target = &place;
        require(target != nullptr, ErrorCode::NotPossibleNow);
        target->nStatus = WORKSHOP_STATUS_WAIT;
    } else {
        target = &placeAt(player, request.nPos);
        // The first place can't be chosen, because its material is the one in production. A chosen
        // place must hold something already, so this way never leaves a gap.
        require(request.nPos > 1 && target->nUnlocked == 1 && target->nItemID != 0, ErrorCode::NotPossibleNow);
    }
    target->nItemID = request.nItemID;
    // Has an effect only if the new material landed in the first place of an idle workshop;
    // otherwise it waits for finishMaterial.
    startNext(player);
    player.send(SCWorkshopInQueueResp{.nItemID = request.nItemID, .nOK = 1});
}

/// The later materials move up, so that the queue has no gap.
void removeAt(Player& player, int place) {
    auto& queue = workshopOf(player).vItems;
    vacate(queue.at(place - 1));
    // Since places count from 1, `place` is also the index of the one after it. Removing place 2
    // from A, B, C starts at index 2: C moves to index 1, and its old place is vacated.
    for (size_t index = place; index < queue.size(); ++index)
        if (queue[index].nItemID != 0) {
            queue[index - 1] = queue[index];
            vacate(queue[index]);
        }
}

void dequeue(Player& player, const CSWorkshopOutQueueReq& request) {
    const WorkshopBuItem& place = placeAt(player, request.nPos);
    // The material in production can't be taken out, as its countdown would run on without it.
    require(request.nPos > 1 && place.nItemID != 0, ErrorCode::NotPossibleNow);
    removeAt(player, request.nPos);
    player.send(SCWorkshopOutQueueResp{.nOK = 1});
}

void finishMaterial(Player& player, const Countdown&) {
    SWorkshopBu& workshop = workshopOf(player);
    // The old countdown goes before startNext is called, which begins nothing while
    // workshop.nWorkCD is other than 0.
    player.removeCountdown(workshop.nWorkCD);
    if (workshop.vItems.empty() || workshop.vItems.front().nItemID == 0)
        return;
    // A copy, because removeAt overwrites the first place. It is stored without status or
    // countdown, since its production is over.
    WorkshopBuItem done = workshop.vItems.front();
    done.nStatus = WORKSHOP_STATUS_NONE;
    done.nWorkCD = 0;
    workshop.vDoneItems.push_back(done);
    // The next material has to move to the front before startNext, which looks at the first place
    // only.
    removeAt(player, 1);
    startNext(player);
}

void collect(Player& player) {
    SWorkshopBu& workshop = workshopOf(player);
    require(!workshop.vDoneItems.empty(), ErrorCode::NotPossibleNow);
    for (const WorkshopBuItem& done : workshop.vDoneItems)
        player.grant(done.nItemID, 1);
    // Emptied once everything is granted, so that a second collection is refused. trackWorkshop
    // reports the emptied list as WORKSHOP_ITEM_CLEAR.
    workshop.vDoneItems.clear();
}

/// Places open with the workshop's level.
void deriveOpenPlaces(Player& player) {
    auto& queue = workshopOf(player).vItems;
    const int level = player.building(kWorkshop).nLevel;
    // Only opens places and never closes one, so it can run again at any time with the same
    // result.
    for (int place = 1; place <= static_cast<int>(queue.size()); ++place)
        if (level >= rules::workshopPlaceLevel(place))
            queue[place - 1].nUnlocked = 1;
}

/// What the client cannot work out itself: finished materials first, then the next one's start, the opened places and
/// the collection.
void trackWorkshop(Changes& changes) {
    const auto [old, now] = changes.of([](const PlayerData& data) { return data.stBuInfo.stWorkshop; });
    const auto add = [&](int code, int id, int itemId, int value) {
        changes.message.vWorkshop.push_back({.nID = id, .nType = code, .nItemID = itemId, .nChangeTo = value});
    };
    // finishMaterial appends, so the new ones are those past the old size: going from 2 to 3
    // reports index 2 alone.
    if (now.vDoneItems.size() > old.vDoneItems.size())
        for (size_t index = old.vDoneItems.size(); index < now.vDoneItems.size(); ++index)
            add(WORKSHOP_ITEM_DONE, 0, now.vDoneItems[index].nItemID, 0);
    // A changed id other than 0 means that another material has started, which is then the one in
    // the first place.
    if (now.nWorkCD != 0 && now.nWorkCD != old.nWorkCD && !now.vItems.empty())
        add(WORKSHOP_ITEM_START, 0, now.vItems.front().nItemID, now.nWorkCD);
    for (size_t index = 0; index < now.vItems.size() && index < old.vItems.size(); ++index)
        if (now.vItems[index].nUnlocked == 1 && old.vItems[index].nUnlocked != 1)
            add(WORKSHOP_SLOT_UNLOCK, 0, 0, static_cast<int>(index) + 1);
    if (now.vDoneItems.empty() && !old.vDoneItems.empty())
        add(WORKSHOP_ITEM_CLEAR, 0, 0, 0);
}

void workshop(Features& features) {
    features.onRequest(changeType);
    features.onRequest(enqueue);
    features.onRequest(dequeue);
    features.onCountdownEnd(kMaterial, finishMaterial);
    features.derive(deriveOpenPlaces);
    features.track(trackWorkshop);
    onCollect(kWorkshop, collect);
}

REGISTER_FEATURE(workshop);

} // namespace
} // namespace brim::server
