// The home base: production, the workshop, the wall, research, rescue missions and skins. The building slots, builders
// and city buffs wait for the dispatcher's second pass.

#include "app/routes/city.h"
#include "app/config/text.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/city/SkinMgr.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/equip/EquipMgr.h"
#include "app/routes/ViewOpener.h"
#include "app/sync/SyncTable.h"
#include "protocol/alliance.h"
#include "protocol/change.h"
#include "protocol/city.h"
#include "protocol/skin.h"
#include "tables/building_data_building_data.h"
#include "tables/building_data_building_index.h"
#include "tables/ship_ship.h"
#include "tables/technology_data.h"
#include "tables/technology_index.h"

namespace brim {
namespace {

using namespace ProtocolConst;

// The state at which `setMissionState` takes a mission off the list.
constexpr int kRescueDone = 3;
// A technology's level has the id of its technology times 100, plus a remainder: 1203 belongs to
// technology 12.
constexpr int kLevelsPerTechnology = 100;

// Gives the live data, not a copy, so writing through it changes the player's state. It is asked
// for anew in each action rather than kept from the time of registration.
proto::PlayerData& record() {
    return playerinfoMgr().playerData;
}

void syncProduction(SyncTable& sync) {
    // `field` is captured by value because the action outlives this call. `sync` is used only
    // while registering, so a reference will do for it.
    const auto store = [&](int code, int proto::ProductBuItem::*field) {
        sync.on(code, [field](const ChangeItem& item) {
            // `nID` names the building. One that is not found is skipped, yet the item still
            // counts as a change, since the action returns nothing.
            if (auto* production = buildingMgr().getProBuildingData(item.nID))
                production->*field = item.nChangeTo;
        });
    };
    store(BUILDING_PRODU_nPdCost, &proto::ProductBuItem::nPdCost);
    store(BUILDING_PRODU_nPdSpd, &proto::ProductBuItem::nPdSpd);

    sync.on(CHANGE_ResBldnBoostCDID, [](const ChangeItem& item) {
        if (auto* mine = buildingMgr().getResBuildingData(item.nID)) {
            mine->nBoostCDID = item.nChangeTo;
            // Sent after the field is set, so listeners read the new value, and only for a mine
            // that was found.
            eventMgr().sendMessage(event::RES_BUILDING_CHANGE, item.nID);
        }
    });
    sync.on(CHANGE_ResBldnPrdBonus, [](const ChangeItem& item) {
        auto* mine = buildingMgr().getResBuildingData(item.nID);
        if (mine)
            mine->nResBnsSpeed = item.nChangeTo;
        // Unlike the codes above, an unknown mine makes the item not count as a change of
        // resources.
        return mine != nullptr;
    });
    sync.on(CUR_TECH_UNIT_ID, [](const ChangeItem& item) {
        record().stTech.nCurUnit = item.nChangeTo;
        eventMgr().sendMessage(event::STUDY_TECH_UNIT, item.nChangeTo);
    });
}
REGISTER_SYNC(syncProduction);

proto::SWorkshopBu& workshop() {
    return buildingMgr().workShopData();
}

// Gives an iterator into the live list, or its end if no slot holds the item. If several do, the
// first is taken.
auto findMaterial(int itemId) {
    return std::ranges::find(workshop().vItems, itemId, &proto::WorkshopBuItem::nItemID);
}

void syncWorkshop(SyncTable& sync) {
    sync.on(WORKSHOP_SLOT_UNLOCK, [](const ChangeItem& item) {
        // The server counts slots from 1 and the list from 0, so 3 unlocks index 2. Widening
        // before the subtraction keeps even the lowest int from overflowing. A number with no slot
        // is passed over.
        if (auto* slot = findAt(workshop().vItems, int64_t(item.nChangeTo) - 1))
            slot->nUnlocked = 1;
    });
    sync.on(WORKSHOP_ITEM_START, [](const ChangeItem& item) {
        if (const auto slot = findMaterial(item.nItemID); slot != workshop().vItems.end()) {
            slot->nWorkCD = item.nChangeTo;
            slot->nStatus = WORKSHOP_STATUS_MILL;
        }
        // The workshop's own countdown is set even if the material is not in the list. The state
        // is refreshed last, when both the slot and the workshop are up to date.
        workshop().nWorkCD = item.nChangeTo;
        equipMgr().refreshWorkShopState();
    });
    sync.on(WORKSHOP_ITEM_DONE, [](const ChangeItem& item) {
        if (const auto slot = findMaterial(item.nItemID); slot != workshop().vItems.end()) {
            // The slot is copied to the finished items before it is deleted, while the iterator
            // still points to it. Growing `vDoneItems` does not disturb it, as that is another
            // list.
            workshop().vDoneItems.push_back(*slot);
            // The position passed on counts from 1, so the first slot, at distance 0, is sent as
            // 1.
            equipMgr().delWorkShopMaterial(static_cast<int>(slot - workshop().vItems.begin()) + 1);
        }
        equipMgr().refreshWorkShopState();
    });
    sync.on(WORKSHOP_ITEM_CLEAR, [](const ChangeItem&) { workshop().vDoneItems.clear(); });
}
REGISTER_SYNC(syncWorkshop);

void syncWall(SyncTable& sync) {
    // The four wall values share one event, raised after each write, so a listener has to read the
    // wall's record to see what is new.
    const auto store = [&](int code, int proto::CWallStatusInfo::*field) {
        sync.on(code, [field](const ChangeItem& item) {
            record().stWallStatusInfo.*field = item.nChangeTo;
            eventMgr().sendMessage(event::REFRESH_WALL_LAYER);
        });
    };
    store(STATE_WALL_DEFENCE_VALUE_CHANGED, &proto::CWallStatusInfo::nDefValue);
    store(STATE_WALL_DEFENCE_MAX_VALUE_CHANGED, &proto::CWallStatusInfo::nMaxDefValue);
    store(STATE_WALL_REPAIR_TIME_CHANGED, &proto::CWallStatusInfo::nPreRepairTimes);
    store(STATE_WALL_CDID_CHANGED, &proto::CWallStatusInfo::nCDID);
}
REGISTER_SYNC(syncWall);

void setMissionState(const ChangeItem& item) {
    auto& missions = record().stRescue.vRescure;
    const auto isNamed = [&](const proto::RescuemissionItem& mission) { return mission.nPos == item.nID; };
    // A position that no mission has leaves the list alone and raises no event.
    if (std::ranges::none_of(missions, isNamed))
        return;
    for (auto& mission : missions)
        if (isNamed(mission))
            mission.nState = item.nChangeTo;
    // The list is trimmed before the event goes out, so the listeners never see a finished
    // mission. With `nID` 7 and `nChangeTo` 3, the mission at position 7 gets state 3, is erased,
    // and then the refresh is sent.
    if (item.nChangeTo == kRescueDone)
        std::erase_if(missions, isNamed);
    eventMgr().sendMessage(event::REFRESH_RESCUE);
}

void syncRescue(SyncTable& sync) {
    const auto store = [&](int code, int proto::RescuemissionInfo::*field) {
        sync.on(code, [field](const ChangeItem& item) {
            record().stRescue.*field = item.nChangeTo;
            eventMgr().sendMessage(event::REFRESH_RESCUE);
        });
    };
    store(RESCUE_MISSION_FREE_NUMS_CHANGED, &proto::RescuemissionInfo::nFreeNums);
    store(RESCUE_MISSION_ENABLE_DO_NUMS_CHANGED, &proto::RescuemissionInfo::nEnableDoNums);
    sync.on(RESCUE_MISSION_STATE_CHANGED, &setMissionState);
    sync.onPush<proto::SCRescueFlashResp>([](const proto::SCRescueFlashResp& answer) {
        // A refused flash leaves the old missions in place and is not announced.
        if (answer.nOk != 1)
            return;
        // Replaces the missions together with the counters that `store` sets above, hence an event
        // other than the one for single changes.
        record().stRescue = answer.rescue;
        eventMgr().sendMessage(event::REFRESH_RESCUE_ALL);
    });
}
REGISTER_SYNC(syncRescue);

void syncSkins(SyncTable& sync) {
    // Needs no player's record, for both parts go to skinMgr.
    sync.onEarlyPush<proto::SCPushAvatarInfo>([](const proto::SCPushAvatarInfo& push) {
        skinMgr().initData(push.stInfo);
        skinMgr().initOwnerSkin(push.stOwner);
    });
}
REGISTER_SYNC(syncSkins);

/// Nothing, if the tables lack what was helped.
std::optional<std::string> describeHelp(const proto::GangCDNotify& help) {
    // `nPos` means something else for each type: the row of a building level, of a technology
    // level or of a ship. A row that is not found gives no text, and `syncCountdowns` then shows
    // no notice.
    switch (help.nCDType) {
    case CDFUN_TYPE_BLDLVUP:
        if (const auto* level = table::building_data_building_data::find(help.nPos))
            return getText("unionCDHelpedBuildingText", help.strName,
                           table::building_data_building_index::get(level->building_type()).building_name(),
                           level->building_lv());
        return std::nullopt;
    case CDFUN_TYPE_TECH:
        if (const auto* level = table::technology_data::find(help.nPos))
            return getText("unionCDHelpedTechText", help.strName,
                           table::technology_index::get(help.nPos / kLevelsPerTechnology).Name(), level->Level());
        return std::nullopt;
    case CDFUN_TYPE_TRAIN:
        if (const auto* ship = table::ship_ship::find(help.nPos))
            return getText("unionCDHelpedProduceText", help.strName, ship->ship_name());
        return std::nullopt;
    case CDFUN_TYPE_REPAIR:
        // No table is needed here, so this text cannot be missing.
        return getText("unionCDHelpedRepairText", help.strName);
    default:
        return "error";
    }
}

void syncCountdowns(SyncTable& sync) {
    sync.onEarlyPush<proto::SCCDData>([](const proto::SCCDData& push) { cdMgr().init(push); });
    // The countdowns themselves are taken early, but a notice of help waits for the player's
    // record and is dropped without it.
    sync.onPush<proto::CSGangCDNotify>([](const proto::CSGangCDNotify& push) {
        if (const auto text = describeHelp(push.info))
            UIMgr().pushView(route::NoticeLayer{.str = *text, .type1 = NoticeKind::helpedTips});
    });
}
REGISTER_SYNC(syncCountdowns);

} // namespace
} // namespace brim
