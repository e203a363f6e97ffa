/*
 * Carries a server message into the player's data in several passes. Values, strings and workshop
 * items first go to the managers and to the `SyncTable` action for their code; countdowns, the
 * city, ships and troops follow. The item list is walked twice, once for its values and once for
 * the city. What should be announced once per message is collected in the dispatcher's fields and
 * sent after the list that filled them, while other events go out item by item.
 */
#include "app/sync/ChangeDispatcher.h"

#include "app/config/buildingIds.h"
#include "app/config/guide/guideConfig.h"
#include "app/config/text.h"
#include "app/config/ui/notices.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/benefit/BenefitMgr.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/city/SkinMgr.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/equip/EquipMgr.h"
#include "app/data/mail/EmailMgr.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/city.h"
#include "app/routes/guide.h"
#include "app/routes/player.h"
#include "app/sync/SyncTable.h"

namespace brim {
namespace {

using namespace ProtocolConst;

constexpr int kFirstBuilder = 1;

/// These two are unsigned on the wire, but carry the server's signed numbers.
ChangeItem changeOf(const proto::ItemChangeItem& item) {
    // The casts wrap around: 4294967295 on the wire becomes -1.
    return {.nType = item.nType, .nID = static_cast<int>(item.nID), .nChangeTo = static_cast<int>(item.nChangeTo)};
}

// Any id other than 1 means the second builder.
proto::BuildPos& builder(int id) {
    auto& basic = playerinfoMgr().basic();
    return id == kFirstBuilder ? basic.stBuildPos1 : basic.stBuildPos2;
}

void toastFleet(std::string_view icon, std::string text) {
    UIMgr().pushView(
        route::NoticeLayer{.spriteName = std::string(icon), .str = std::move(text), .type1 = NoticeKind::armyDaoda});
}

bool isArrival(int state) {
    return state == TROOP_STATE_MINE || state == TROOP_STATE_RallyWaiting || state == TROOP_STATE_GangGivenOver;
}

// Only a ship type that the fleet already lists is changed; an unknown one is ignored. A count of
// 0 leaves the entry in place.
void setShipCount(OwnTroop& troop, int shipType, int count) {
    auto& ships = troop.stFM.vTroop;
    if (const auto entry = std::ranges::find(ships, shipType, &proto::FMItem::nExlID); entry != ships.end())
        entry->nCount = count;
}

} // namespace

void ChangeDispatcher::apply(const proto::SCPlayerInfoChange& message, const SyncTable& table) {
    // A dispatcher lives for one message, so its collected slots, flags and ids start empty and
    // need no reset.
    ChangeDispatcher dispatcher(table);
    dispatcher.applyValues(message);

    for (const auto& item : message.vCDs)
        dispatcher.applyCountdown(item);

    // The item list a second time: what points at a countdown changes only after the countdowns have.
    for (const auto& item : message.vItems)
        dispatcher.applyToCity(changeOf(item));
    // Waits for the whole item list, so that listeners see all of the city's changes and not just
    // those before their own.
    dispatcher.announceCity();

    for (const auto& item : message.vForce)
        dispatcher.applyForce(item);
    if (dispatcher._hasInjuryChanged)
        eventMgr().sendMessage(event::INJURY_CHANGE);

    for (const auto& item : message.vTroop)
        dispatcher.applyTroop(item);
    // The set holds each id once: a troop whose state, total time and current time all change gets
    // one event here, after all three are stored.
    for (const int id : dispatcher._troopsToAnnounce)
        eventMgr().sendMessage(event::UPDATE_TROOP_STATE, id);
}

bool ChangeDispatcher::actionChange(const ChangeItem& item) const {
    equipMgr().actionChange(item);
    skinMgr().actionChange(item);
    benefitMgr().actionChange(item);
    return _table.apply(item);
}

void ChangeDispatcher::applyValues(const proto::SCPlayerInfoChange& message) const {
    // Set if any online, level or item entry may have touched resources. Strings and workshop
    // items do not count, as their results are dropped below.
    bool mayHaveChangedResources = false;
    // `|=` evaluates its right side even when the flag is already true. With a short-circuiting
    // `||`, the items after the first hit would never be applied.
    for (const auto& item : message.vOnlines)
        mayHaveChangedResources |= actionChange({.nType = item.nType, .nChangeTo = item.nChangeTo});
    for (const auto& item : message.vLevelDatas)
        mayHaveChangedResources |=
            actionChange({.nType = item.nType, .nID = item.nLevelType, .nChangeTo = item.nChangeTo});
    for (const auto& item : message.vItems) {
        // The union's buildings see an item only if its action answered false. A code without an
        // action answers true, so it counts as a possible resource change and does not reach them.
        if (actionChange(changeOf(item)))
            mayHaveChangedResources = true;
        else
            unionMgr().buildings().infoChangeMyUnionBuilding(changeOf(item));
    }
    for (const auto& item : message.vStrs) {
        const ChangeItem change = {.nType = item.nType, .nID = item.nId, .sChangeTo = item.sChangeTo};
        emailMgr().actionChange(change);
        unionMgr().infochange(change);
        if (item.nType == PlayInfoChange_strIcon) {
            playerinfoMgr().basic().stIcon.strIcon = item.sChangeTo;
            eventMgr().sendMessage(event::REFRESH_PLAYER_ICON);
        }
        actionChange(change);
    }
    for (const auto& item : message.vWorkshop)
        actionChange({.nType = item.nType, .nID = item.nID, .nChangeTo = item.nChangeTo, .nItemID = item.nItemID});

    // However many items set the flag, the city and resource displays refresh once, after all
    // values are in.
    if (mayHaveChangedResources) {
        eventMgr().sendMessage(event::REFRESH_MAINCITY_INFO);
        eventMgr().sendMessage(event::UPDATE_RES);
        buildingMgr().checkBuildCanLvUp();
    }
}

void ChangeDispatcher::applyCountdown(const proto::CDChangeItem& item) const {
    cdMgr().infoChange(item);
    // Looked up after the change, so the comparison below sees the new time. Training is over when
    // the two are equal, such as 300 of 300.
    const auto countdown = cdMgr().find(item.nID);
    if (countdown && item.nType == CD_CHANGE_CRUTIME && countdown->kind() == CDFUN_TYPE_TRAIN &&
        countdown->nCurFinTime == countdown->nAllTime)
        eventMgr().sendMessage(event::PRODUCE_END, guideConfig::clickBuildMenuEnd);
}

void ChangeDispatcher::applyToCity(const ChangeItem& item) {
    // Relies on the numeric order of the protocol constants: every code from the first to the last
    // goes to the buildings and never reaches the switch. A building code that is numbered outside
    // these bounds would be missed.
    if (item.nType >= BUILDING_CGN_STATE && item.nType <= BUILDING_REPAIR_CDID) {
        // The entry is made even if no slot comes back, so `announceCity` can tell that the code
        // occurred at all. Its list may then be empty.
        std::vector<int>& slots = _slotsByCode[item.nType];
        if (const auto slot = buildingMgr().infoChange(item))
            slots.push_back(*slot);
        return;
    }
    PlayerinfoMgr& player = playerinfoMgr();
    switch (item.nType) {
    case BUILDPOS_BASECD_ID:
        builder(item.nID).nBaseCD = item.nChangeTo;
        if (item.nID != kFirstBuilder)
            eventMgr().sendMessage(event::BUILDPOS_BASECD_ID_CHANGE, item.nChangeTo);
        break;
    case BUILDPOS_FUNCD_ID:
        builder(item.nID).nFunCD = item.nChangeTo;
        break;
    case TECH_LEVEL_CHANGE:
        player.nTechData[item.nID] = item.nChangeTo;
        // Each level is stored, but only the last unit is remembered. Levels for units 3, 8 and 5
        // lead to one rebuild of the technology data and one event, for unit 5.
        _lastResearchedUnit = item.nID;
        break;
    case CITYBUF_ADD:
        player.nCityBuff[item.nID] = {.nID = item.nID, .nCdID = item.nChangeTo};
        break;
    case CITYBUF_DEL:
        player.nCityBuff.erase(item.nID);
        break;
    }
}

void ChangeDispatcher::announceCity() const {
    if (_lastResearchedUnit) {
        playerinfoMgr().initTechData(buildingMgr().getBuildingMaxLevelPos(buildingType::kAcademy));
        eventMgr().sendMessage(event::CHANGE_TECH_STATE, *_lastResearchedUnit);
    }
    // Null if the message had no level change. The maximum levels and building states are
    // refreshed before the event, because its listeners run at once and may read them.
    const auto* levelled = findValue(_slotsByCode, BUILDING_CGN_LEVEL);
    if (levelled) {
        buildingMgr().refreshMaxLevel();
        buildingMgr().refreshbuildState();
        eventMgr().sendMessage(event::BUILDING_LEVEL_CHANGE, *levelled);
    }
    // Sends one event per recorded slot, in message order; a slot recorded twice is announced
    // twice. A code that did not occur sends nothing.
    const auto announceEachSlot = [&](int code, const Event<int>& announcement) {
        if (const auto* slots = findValue(_slotsByCode, code))
            for (const int slot : *slots)
                eventMgr().sendMessage(announcement, slot);
    };
    announceEachSlot(BUILDING_RES_PdCDID, event::RES_BUILDING_CHANGE);
    announceEachSlot(BUILDING_PRODU_PdCDID, event::PRO_BUILDING_CHANGE);
    announceEachSlot(BUILDING_REPAIR_CDID, event::REPAIR_CD_CHANGE);
    // Level and state changes share this one check, which runs after the slot events.
    if (levelled || _slotsByCode.contains(BUILDING_CGN_STATE))
        buildingMgr().checkBuildCanLvUp();
}

void ChangeDispatcher::applyForce(const proto::ForceChangeItem& item) {
    const FleetCount count = {.id = item.nExlID, .num = item.nChangeTo};
    if (item.nType == TRAP_CNT_CHANGE) {
        playerinfoMgr().nTrapData[count.id] = {.nID = count.id, .nCnt = count.num};
        eventMgr().sendMessage(event::REFRESH_FLEET_NUM, count);
        return;
    }
    proto::ForceUnit& force = playerinfoMgr().nForceData[count.id];
    // Written on each change, so that an entry first made by the lookup above carries its id too.
    force.nExlID = count.id;
    if (item.nType == FORCE_CHANGE_ALIVE) {
        force.nAlive = count.num;
        eventMgr().sendMessage(event::REFRESH_FLEET_NUM, count);
    } else if (item.nType == FORCE_CHANGE_INJURYED) {
        force.nInjured = count.num;
        // Only noted here: `INJURY_CHANGE` goes out once after the whole force list, whereas the
        // fleet refresh below is sent for each item and carries no count.
        _hasInjuryChanged = true;
        eventMgr().sendMessage(event::REFRESH_FLEET_NUM);
    }
}

void ChangeDispatcher::applyTroop(const proto::TroopChangeItem& item) {
    // Handled before the lookup because it needs no record. The troop is erased first, so
    // listeners of `DEL_TROOP` no longer find it.
    if (item.nType == TROOP_CHANGE_DEL) {
        playerinfoMgr().nTroopdata.erase(item.nID);
        eventMgr().sendMessage(event::DEL_TROOP, item.nID);
        toastFleet(uiConfig::armyGoHomeIcon, getText("armyGoHome"));
        return;
    }
    // Stands before the lookup, so the notice does not depend on the troop's being in the player's
    // data.
    if (item.nType == TROOP_CHANGE_STATE && isArrival(item.nChangeTo))
        toastFleet(uiConfig::armyDaoDaIcon, getText("armyDaoDa"));

    OwnTroop* troop = playerinfoMgr().findTroop(item.nID);
    if (!troop)
        return;
    switch (item.nType) {
    case TROOP_CHANGE_STATE:
        troop->nState = item.nChangeTo;
        _troopsToAnnounce.insert(item.nID);
        // Goes out at once, when later items of this message, such as new times, are not applied
        // yet. `UPDATE_TROOP_STATE` is the one that waits for them.
        eventMgr().sendMessage(event::REFRESH_TROOP_STATE, item.nID);
        break;
    case TROOP_CHANGE_AllTime:
        troop->nAllTime = item.nChangeTo;
        _troopsToAnnounce.insert(item.nID);
        break;
    case TROOP_CHANGE_CurTime:
        troop->nCurTime = item.nChangeTo;
        _troopsToAnnounce.insert(item.nID);
        break;
    case TROOP_CHANGE_COUNT:
        setShipCount(*troop, item.nIndex, item.nChangeTo);
        break;
    case TROOP_CHANGE_LineID:
        troop->nLineID = item.nChangeTo;
        break;
    case TROOP_CHANGE_TargetPos:
        troop->nTargetPos = item.nChangeTo;
        break;
    }
}

} // namespace brim
