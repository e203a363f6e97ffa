/*
 * Mirrors what the server reports about the alliance's buildings, alarms, flags and super mines. A
 * full push fills all four stores, later messages insert or replace single entries, and change
 * items alter single fields through the code tables. Buildings are keyed by table row but alarms
 * and mines by tile, so the meaning of a change item's `nID` depends on its code. Screens learn of
 * many of these changes through events and then read the stores again.
 */
#include "app/data/alliance/UnionBuildings.h"

#include "app/data/FieldsByCode.h"
#include "app/routes/territory.h"
#include "platform/base/containers.h"
#include "protocol/ProtocolConst.h"

namespace brim {

using namespace ProtocolConst;
using namespace proto;

namespace {

// These fields lie in a building's `stBasic`, not in the building itself.
constexpr FieldByCode<GangBDBasic> kBuildingFields[] = {
    {GB_ChangeBD_nCurDur, &GangBDBasic::nCurDur},
    {GB_ChangeBD_nMaxDur, &GangBDBasic::nMaxDur},
    {GB_ChangeBD_nState, &GangBDBasic::nState},
    {GB_ChangeBD_nWFBTime, &GangBDBasic::nWFBTime},
};

constexpr FieldByCode<GangBDStatusItem> kAlarmFields[] = {
    {GB_ChangeSt_nState, &GangBDStatusItem::nState},
    {GB_ChangeSt_nFireLfTime, &GangBDStatusItem::nFireLfTime},
};

constexpr FieldByCode<EliteMineItem> kMineFields[] = {
    {GB_GangMine_CurRes, &EliteMineItem::nCurRes},
    {GB_GangMine_PlayerCnt, &EliteMineItem::nPlayerCnt},
    {GB_GangMine_nSyncTime, &EliteMineItem::nSyncTime},
    {GB_GangMine_nState, &EliteMineItem::nState},
};

} // namespace

UnionBuildings::UnionBuildings() {
    listen<SCPushGangBd>([this](const auto& push) { initMyBuildingData(push.stBd); });
    listen<SCAddGangBdItem>([this](const auto& push) { addMyBuildingData(push.stAdd); });
    listen<SCAddGangBdStatus>([this](const auto& push) { updateMyBdStatus(push.stAdd); });
    // Replaces the mine on the same tile, if there is one. Neither this handler nor the next sends
    // an event.
    listen<SCAddGangBdMine>([this](const auto& push) { _gangSuperMine[push.stAdd.nPos] = push.stAdd; });
    listen<SCUpdateGangFlagPhb>([this](const auto& push) { _gangFlagdata = push.stUpdate; });
}

void UnionBuildings::initMyBuildingData(const GangBuilding& all) {
    // Each list is keyed by the member named last, which must be the key that the change items use
    // later.
    storeBy(_gangbuildingdata, all.stList.vBd, &GangBDItem::nExlID);
    _gangFlagdata = all.stPhb;
    storeBy(_gangFlagStatusdata, all.stStatus.vStatus, &GangBDStatusItem::nPos);
    storeBy(_gangSuperMine, all.stMine.vMines, &EliteMineItem::nPos);
}

void UnionBuildings::addMyBuildingData(const GangBDItem& building) {
    // A building that is already known is overwritten, so the same message serves for additions
    // and updates.
    _gangbuildingdata[building.nExlID] = building;
    eventMgr().sendMessage(event::REFRESH_UNION_BUILDING, building.nExlID);
}

void UnionBuildings::updateMyBdStatus(const GangBDStatusItem& alarm) {
    _gangFlagStatusdata[alarm.nPos] = alarm;
    eventMgr().sendMessage(event::REFESH_STATUS_BUILDING);
}

void UnionBuildings::infoChangeMyUnionBuilding(const ChangeItem& change) {
    // The id is tried as a table row first and as an alarm's tile afterwards. The check comes
    // before `stBasic` is reached, since most alarm changes match no building.
    if (GangBDItem* building = findValue(_gangbuildingdata, change.nID))
        applyChange(&building->stBasic, kBuildingFields, change);
    applyChange(findValue(_gangFlagStatusdata, change.nID), kAlarmFields, change);
    // `erase` returns the number of entries removed, so deleting an unknown alarm sends no event.
    if (change.nType == GB_ChangeSt_Del && _gangFlagStatusdata.erase(change.nID))
        eventMgr().sendMessage(event::REFESH_STATUS_BUILDING);
}

void UnionBuildings::changeSuperMine(const ChangeItem& change) {
    // Both branches tell whether something changed: a deletion by the number erased, any other
    // code by the result of `applyChange`.
    const bool hasChanged = change.nType == GB_GangMine_Del
                                ? _gangSuperMine.erase(change.nID) > 0
                                : applyChange(findValue(_gangSuperMine, change.nID), kMineFields, change);
    if (hasChanged)
        eventMgr().sendMessage(event::CHANGE_SUPER_MINE);
}

void UnionBuildings::clearData() {
    _gangbuildingdata.clear();
    _gangFlagdata = {};
    _gangFlagStatusdata.clear();
    _gangSuperMine.clear();
}

bool UnionBuildings::canbuildAllicanceBuilding() const {
    const GangBDItem* castle = findValue(_gangbuildingdata, kCastleId);
    // Knowing the castle's row is not enough: with `nPos` at 0 the answer is still false.
    return castle && castle->stBasic.nPos > 0;
}

} // namespace brim
