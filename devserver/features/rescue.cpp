// The teleport station's rescue missions: dealing a list, running one mission at a time, and paying its rewards.

#include "app/rules/rescue.h"
#include "app/config/buildingIds.h"
#include "app/rules/rewardGroups.h"
#include "devserver/core/Feature.h"
#include "devserver/core/World.h"
#include "devserver/features/items.h"
#include "protocol/city.h"
#include "tables/rescuemission_rescuemission.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

// This name ties the countdown begun in start to finishMission, so both places must use the same
// one.
constexpr const char* kMission = "rescue";
constexpr int kMissionsDealt = 6;
constexpr int kStartsADay = 5;
constexpr int kFreeRedrawsADay = 1;
// The values of nReqType in a request; act refuses others.
enum RequestType { kStart = 1, kCollect = 2 };

constexpr int kStation = buildingSlot::kTeleportStation;

RescuemissionInfo& rescueOf(Player& player) {
    return player.data().stRescue;
}

// While a mission runs, this line holds its list position in nPdExlID and its countdown in
// nPdCDID. It is returned by reference, so that start and finishMission write to the player's
// data.
ProductBuItem& stationLine(Player& player) {
    return entryFor(player.data().stBuInfo.stProd.vItem, &ProductBuItem::nPos, kStation);
}

/// The rows for the command center's level, or for the highest level below it that has rows.
std::vector<const table::rescuemission_rescuemission*> missionsFor(int commandCenter) {
    // With rows for levels 1, 5 and 10, a command center of level 7 gets those of level 5. If no
    // row is low enough, level stays 0 and the result is normally empty, which deal must handle.
    int level = 0;
    for (const auto& row : table::rescuemission_rescuemission::rows())
        if (row.cityhalllevel() <= commandCenter)
            level = std::max(level, row.cityhalllevel());
    std::vector<const table::rescuemission_rescuemission*> rows;
    for (const auto& row : table::rescuemission_rescuemission::rows())
        if (row.cityhalllevel() == level)
            rows.push_back(&row);
    return rows;
}

// A draw weighted by Freq; rows must not be empty. With weights 10, 30 and 60 and a roll of 45,
// the roll falls to 35, then 5, then -55, so the third row is drawn.
const table::rescuemission_rescuemission& drawMission(std::span<const table::rescuemission_rescuemission* const> rows,
                                                      Random& random) {
    int total = 0;
    for (const auto* row : rows)
        total += std::max(row->Freq(), 0);
    // If all weights are zero or less, the roll is 1, no row brings it down, and the last row is
    // returned. Negative weights count as zero here and in the loop below, so that the two agree.
    int roll = random.between(1, std::max(total, 1));
    for (const auto* row : rows)
        if ((roll -= std::max(row->Freq(), 0)) <= 0)
            return *row;
    return *rows.back();
}

/// A fresh list, each mission with the rewards of its row.
std::vector<RescuemissionItem> deal(const Player& player) {
    const auto rows = missionsFor(player.buildingLevel(buildingType::kCommandCenter));
    std::vector<RescuemissionItem> missions;
    // drawMission needs at least one row, so without rows the list stays empty.
    if (rows.empty())
        return missions;
    // Each position is drawn on its own, so one mission may be dealt twice. That is why missions
    // are looked up by position and not by id alone.
    for (int pos = 1; pos <= kMissionsDealt; ++pos) {
        const auto& row = drawMission(rows, player.world().random());
        RescuemissionItem& mission = missions.emplace_back(RescuemissionItem{.nPos = pos, .nId = row.id()});
        for (const auto& reward : rules::rewardGroupItems(row.rewardid()))
            mission.rewards.vRewards.push_back({.nExlID = reward.id, .nCnt = reward.count});
    }
    return missions;
}

// The id must match as well as the position, so a request made from a list that has since been
// redrawn can't act on another mission in the same place. The reference holds only until the list
// changes.
RescuemissionItem& missionAt(Player& player, const CSRescueReq& request) {
    RescuemissionItem& mission = required(findBy(rescueOf(player).vRescure, &RescuemissionItem::nPos, request.nPos));
    require(mission.nId == request.nExcelId);
    return mission;
}

// All refusals come before the first change, so a refused start costs nothing. The station must be
// idle both in its production line and in its building state.
void start(Player& player, RescuemissionItem& mission) {
    require(mission.nState == rules::kRescueReady, ErrorCode::NotPossibleNow);
    require(rescueOf(player).nEnableDoNums > 0, ErrorCode::NotPossibleNow);
    ProductBuItem& line = stationLine(player);
    BuildingItem& station = player.building(kStation);
    require(line.nPdCDID == 0 && station.nState == BUILIDSTATE_NULL, ErrorCode::BuildingBusy);

    --rescueOf(player).nEnableDoNums;
    mission.nState = rules::kRescueRunning;
    const int seconds = table::rescuemission_rescuemission::get(mission.nId).missionduration();
    // The position is kept, not the mission's id, because finishMission finds the mission by it.
    line.nPdExlID = mission.nPos;
    line.nPdCDID = player.startCountdown(kMission, seconds, 0, kStation);
    station.nState = BUILIDSTATE_PROD;
}

void collect(Player& player, RescuemissionItem& mission) {
    require(mission.nState == rules::kRescueRewardWaiting, ErrorCode::NotPossibleNow);
    for (const RewordItem& reward : mission.rewards.vRewards)
        player.grant(reward.nExlID, reward.nCnt);
    // The position is copied because mission refers into the list that is being erased from. The
    // rewards are paid first for the same reason: they are gone with the entry.
    const int pos = mission.nPos;
    std::erase_if(rescueOf(player).vRescure, [pos](const auto& listed) { return listed.nPos == pos; });
}

void act(Player& player, const CSRescueReq& request) {
    RescuemissionItem& mission = missionAt(player, request);
    require(request.nReqType == kStart || request.nReqType == kCollect);
    request.nReqType == kStart ? start(player, mission) : collect(player, mission);
    // The answer is built from the request, since after collect the mission no longer exists.
    player.send(SCRescueResp{.nExcelId = request.nExcelId, .nPos = request.nPos, .nOk = 1});
}

void redraw(Player& player, const CSRescueFlashReq&) {
    RescuemissionInfo& rescue = rescueOf(player);
    // The station's line remembers a running mission only by position, so a new list would let the
    // countdown finish a different mission.
    require(std::ranges::none_of(rescue.vRescure, [](const auto& m) { return m.nState == rules::kRescueRunning; }),
            ErrorCode::NotPossibleNow);
    // Free redraws are used up before credits are asked for.
    if (rescue.nFreeNums > 0)
        --rescue.nFreeNums;
    else
        player.payCredits(rules::rescueRefreshPrice());
    rescue.vRescure = deal(player);
    player.send(SCRescueFlashResp{.nOk = 1, .rescue = rescue});
}

void finishMission(Player& player, const Countdown&) {
    ProductBuItem& line = stationLine(player);
    // If the position is no longer listed, no mission changes, but the line and the station are
    // still released below.
    if (auto* mission = findBy(rescueOf(player).vRescure, &RescuemissionItem::nPos, line.nPdExlID))
        mission->nState = rules::kRescueRewardWaiting;
    line.nPdExlID = 0;
    player.removeCountdown(line.nPdCDID);
    player.building(kStation).nState = BUILIDSTATE_NULL;
}

/// A mission that has left the list went through state 3. A redrawn list is announced whole by its answer.
void trackRescue(Changes& changes) {
    const auto [old, now] = changes.of([](const PlayerData& data) { return data.stRescue; });
    changes.item(RESCUE_MISSION_FREE_NUMS_CHANGED, 0, both(old, now, &RescuemissionInfo::nFreeNums));
    changes.item(RESCUE_MISSION_ENABLE_DO_NUMS_CHANGED, 0, both(old, now, &RescuemissionInfo::nEnableDoNums));
    // If position 3 held mission 12 and is now gone, it is reported as done; if it still holds 12,
    // its two states are compared; if it holds another mission, nothing is sent for it.
    for (const RescuemissionItem& before : old.vRescure) {
        const auto* after = findBy(now.vRescure, &RescuemissionItem::nPos, before.nPos);
        if (!after)
            changes.addItem(RESCUE_MISSION_STATE_CHANGED, before.nPos, rules::kRescueDone);
        else if (after->nId == before.nId)
            changes.item(RESCUE_MISSION_STATE_CHANGED, before.nPos, {before.nState, after->nState});
    }
}

// The counters are refilled only together with a new list, so a login with missions still listed
// leaves them as they are.
void fill(Player& player) {
    RescuemissionInfo& rescue = rescueOf(player);
    rescue.nFreeNums = kFreeRedrawsADay;
    rescue.nEnableDoNums = kStartsADay;
    rescue.vRescure = deal(player);
    stationLine(player);
}

void rescue(Features& features) {
    features.onRequest(act);
    features.onRequest(redraw);
    features.onCountdownEnd(kMission, finishMission);
    features.track(trackRescue);
    features.onNewAccount([](Player& player, const Preset&) { fill(player); });
    // Once every mission is collected, the next login brings a new list.
    features.onLogin([](Player& player) {
        if (rescueOf(player).vRescure.empty())
            fill(player);
    });

    // Both commands set the count outright instead of adding to it.
    features.command("rescue-starts COUNT",
                     [](Player& player, Arguments& args) { rescueOf(player).nEnableDoNums = args.integer(); });
    features.command("rescue-redraws COUNT",
                     [](Player& player, Arguments& args) { rescueOf(player).nFreeNums = args.integer(); });
}

REGISTER_FEATURE(rescue);

} // namespace
} // namespace brim::server
