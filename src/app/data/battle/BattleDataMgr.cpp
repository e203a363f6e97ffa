/*
 * Keeps the battles and the stationed reinforcements in maps by id, and sends events when they
 * change. Whole lists come in through initData, single changes through actionChange, and changes
 * to the units of a rally through onStatus, which the constructor subscribes. _containers holds
 * the battles and _addedIds the ids that still count as new; remove takes an id out of both. The
 * lists handed out hold pointers into _containers, so an erased battle leaves them dangling.
 * Asking for a union battle list uses up the new marks, so the order of such calls matters.
 */
#include "app/data/battle/BattleDataMgr.h"

#include "app/data/FieldsByCode.h"
#include "app/routes/battle.h"
#include "framework/Audio.h"
#include "platform/base/Log.h"
#include "platform/base/containers.h"
#include "protocol/ProtocolConst.h"

namespace brim {

using namespace ProtocolConst;
using namespace proto;

namespace {

// The values of nChangeType that changeSide acts on. With another value it takes over the ship
// counts and leaves the units alone.
constexpr int kMemberAdded = 1;
constexpr int kMemberRemoved = 2;
constexpr int kMemberChanged = 3;

constexpr FieldByCode<BattleListBasic> kPhaseFields[] = {
    {RallyChange_State, &BattleListBasic::nState},
    {BattleRallyCDStartTime, &BattleListBasic::nStartTime},
    {BattleRallyCDEndTime, &BattleListBasic::nEndTime},
};

void soundSiren() {
    audio().playSound("sound/city_underattack.wav");
}

void changeSide(BattleRallySide& side, const PushRallyCellChange& push) {
    // The push carries the new totals, so they are assigned and not added to the old ones.
    side.nCurShipNum = push.nCurShipNum;
    side.nMaxShipNum = push.nMaxShipNum;

    const auto isNamed = [&](const RallyIngUnit& member) { return member.nTpID == push.nTpID; };
    // A change or removal that names an unknown member does nothing: replace_if finds no match,
    // and the removal tests for end() first, because erasing end() is undefined.
    if (push.nChangeType == kMemberAdded)
        side.vUnit.push_back(push.stInfo);
    else if (push.nChangeType == kMemberChanged)
        std::ranges::replace_if(side.vUnit, isNamed, push.stInfo);
    else if (const auto member = std::ranges::find_if(side.vUnit, isNamed);
             push.nChangeType == kMemberRemoved && member != side.vUnit.end())
        side.vUnit.erase(member);
}

} // namespace

BattleDataMgr::BattleDataMgr() {
    listen<PushRallyCellChange>([this](const auto& push) { onStatus(push); });
}

// Listed battles are added or replaced one by one; a battle that is held but not listed stays.
void BattleDataMgr::initData(const SCBatIngListResp& list) {
    bool isRedAlert = false;
    for (const BattleIngRallyItem& battle : list.stInfo.vRally) {
        _containers[battle._id] = {battle};
        // A battle that was held before counts as new again once it is listed.
        _addedIds.insert(battle._id);
        isRedAlert |= battle.stBasic.bRedAlert == 1;
    }
    // Sounded after the loop, so that several red alerts in one list give one siren.
    if (isRedAlert)
        soundSiren();
    eventMgr().sendMessage(event::REFRESH_ATTACKLIST);
    eventMgr().sendMessage(event::REFRESH_RALLY);
}

void BattleDataMgr::onStatus(const PushRallyCellChange& push) {
    Battle* battle = findValue(_containers, push.nRallyID);
    if (!battle)
        return logInfo("not found rallyID = {}", push.nRallyID);
    // 1 stands for the attacker's side and 0 for the defender's. Another value changes neither
    // side, but the refresh below is still sent.
    if (push.bAttk == 0 || push.bAttk == 1)
        changeSide(push.bAttk == 1 ? battle->stAttk : battle->stDef, push);
    eventMgr().sendMessage(event::REFRESH_RALLY, push.nRallyID);
}

void BattleDataMgr::addReinforcements(const ReinforcementInfo& stationed) {
    storeBy(_reinfoceList, stationed.vAliances, &ReinforcementInfoItem::nTroopId);
}

void BattleDataMgr::actionChange(const ChangeItem& change) {
    switch (change.nType) {
    case BattleIngInfo_DEL:
        return deleteBattle(change);
    case BattleRallyInfo_DEL:
        remove(change.nID);
        // Sent without an id, as the battle can no longer be looked up.
        return eventMgr().sendMessage(event::REFRESH_RALLY);
    case REINFORCEMENT_DEL:
        // Here the troop's id comes in nChangeTo and not in nID. It is the nTroopId under which
        // addReinforcements filed the entry.
        _reinfoceList.erase(change.nChangeTo);
        return;
    default:
        return changePhase(change);
    }
}

void BattleDataMgr::deleteBattle(const ChangeItem& change) {
    remove(change.nID);
    eventMgr().sendMessage(event::DELETE_ATTACKLIST);
}

void BattleDataMgr::changePhase(const ChangeItem& change) {
    Battle* battle = findValue(_containers, change.nID);
    if (!battle)
        logInfo("not found rallyId = {}", change.nID);
    else if (applyChange(&battle->stBasic, kPhaseFields, change))
        eventMgr().sendMessage(event::REFRESH_RALLY, change.nID);
}

void BattleDataMgr::remove(int id) {
    _containers.erase(id);
    _addedIds.erase(id);
}

void BattleDataMgr::clearUnionBattle() {
    // valuesOf gives a separate list of pointers, so erasing from the map does not upset this
    // loop. A map's erase leaves pointers to its other entries valid.
    for (const Battle* battle : valuesOf(_containers))
        if (battle->stBasic.nType == BATTLE_TYPE_Rally)
            remove(battle->_id);
}

void BattleDataMgr::GuideAttack(bool isOn) {
    if (!isOn) {
        _containers.clear();
        _addedIds.clear();
        return;
    }
    Battle staged{{._id = 1, .stBasic = {.nType = BATTLE_TYPE_MONS, .bRedAlert = 1}}};
    staged.isStaged = true;
    // Takes the first free id from 1 upwards, so the staged attack never overwrites a battle that
    // is held: with 1 and 2 taken it becomes 3.
    while (_containers.contains(staged._id))
        ++staged._id;
    _containers[staged._id] = staged;
    soundSiren();
}

void BattleDataMgr::ignore(int id) {
    if (Battle* battle = findValue(_containers, id))
        battle->isIgnore = true;
}

void BattleDataMgr::checkAll() {
    for (auto& [id, battle] : _containers)
        battle.checked = true;
}

const Battle* BattleDataMgr::find(int id) const {
    return findValue(_containers, id);
}

// The guide's staged attack counts here, so this can be true while getBeAttackingData(true) is
// empty.
bool BattleDataMgr::isBeAttacking() const {
    return countValues(_containers, std::mem_fn(&Battle::raisesAlarm)) > 0;
}

BattleDataMgr::Battles BattleDataMgr::getBeAttackingData(bool all) {
    // Asking for all goes past getUnionBattleList and so leaves the new marks as they are. That
    // way also lets the staged battle through, which is why the filter below tests for it.
    Battles attacks = all ? valuesOf(_containers) : getUnionBattleList(false);
    std::erase_if(attacks, [](const Battle* battle) { return !battle->raisesAlarm() || battle->isStaged; });
    return attacks;
}

BattleDataMgr::Battles BattleDataMgr::getUnionBattleList(bool all) {
    // Empties _addedIds and keeps its old content for the filter below, which needs it to tell the
    // new battles.
    const auto added = std::exchange(_addedIds, {});
    return valuesOf(_containers,
                    [&](const Battle& battle) { return !battle.isStaged && (all || added.contains(battle._id)); });
}

Reinforcements BattleDataMgr::getTotalReinfoceList() const {
    Reinforcements sum;
    for (const auto& [troopId, troop] : _reinfoceList) {
        for (const TroopForces& ships : troop.forrcesInfo.vTroopForces) {
            sum.total += ships.nCount;
            // Indexing the map would create an entry even for a count of 0. With 5 and 3 ships of
            // type 7 and none of type 8, the total is 8 and byShipType holds type 7 alone.
            if (ships.nCount > 0)
                sum.byShipType[ships.nExcelId] += ships.nCount;
        }
    }
    return sum;
}

// Only asks: the battle stays in _containers until a change item removes it.
void BattleDataMgr::cancelRally(int id) const {
    networkManager().send2Socket(CSRallyQuitReq{.nRallyID = id});
}

void BattleDataMgr::getBattleHistory(int skip, int count) const {
    networkManager().send2Socket(CSGetGBattleHistoryInfoReq{.nSkip = skip, .nCnt = count});
}

} // namespace brim
