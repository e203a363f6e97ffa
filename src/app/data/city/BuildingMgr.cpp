/*
 * Keeps a record for each building slot on top of the player data, where levels and states are
 * stored, and works out what can be built, upgraded or unlocked. init matches the slots with their
 * table rows and then derives the highest slot of a type, the slot states and the upgrade arrows.
 * infoChange writes a single change into the player data but does not itself derive these again,
 * so the refresh methods have to follow a change of level. The queries compare the highest levels
 * with the game's rules, and the last methods send the player's orders to the server.
 */
#include "app/data/city/BuildingMgr.h"

#include <algorithm>

#include "app/config/guide/guideConfig.h"
#include "app/data/equip/EquipMgr.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/city.h"
#include "app/routes/equip.h"
#include "app/routes/guide.h"
#include "app/util/AnalyticsManager.h"
#include "framework/Audio.h"
#include "protocol/ProtocolConst.h"
#include "protocol/city.h"

namespace brim {
namespace {

using namespace ProtocolConst;

// A reference to the one copy that playerinfoMgr owns: what is written through it is seen by
// whoever else reads the player data.
proto::PlayerData& record() {
    return playerinfoMgr().playerData;
}

/// The server has a second number for an upgrade.
int storedState(int state) {
    constexpr int kAlsoUpgrading = 101;
    return state == kAlsoUpgrading ? BUILIDSTATE_UPING : state;
}

// The pointer leads into the vector itself, so it holds only until the vector is refilled or
// grows. Null if the slot has no entry.
template <class Entry>
Entry* atSlot(std::vector<Entry>& entries, int slot) {
    const auto found = std::ranges::find(entries, slot, &Entry::nPos);
    return found != entries.end() ? &*found : nullptr;
}

/// Answers whether there was an entry to change.
template <class Entry>
bool store(Entry* entry, int Entry::*field, int value) {
    if (entry)
        entry->*field = value;
    return entry != nullptr;
}

rules::UpgradeObstacle obstacleOf(const BuildingRecord& building, const rules::BuildingLevels& levels) {
    const rules::LevelRow* target = building.nextLvbuildingData();
    // Without a next level, or with one that costs no items, the item count below is simply 0. The
    // rules still get the building's state and level to judge by.
    const auto items = target ? rules::upgradeItems(*target) : std::nullopt;
    const rules::UpgradeMeans means{levels, Resources::of(record().stResouce),
                                    items ? itemMgr().getItemCountByID(items->itemId) : 0};
    return rules::upgradeObstacle(building.posData, building.level(), building.netData().nState, means);
}

// The order of the tests matters: target is null when there is no next level, so it is tested
// before it is read. A next level that names no required building shows no arrow either.
bool showsArrow(const BuildingRecord& building, const rules::BuildingLevels& levels) {
    const rules::LevelRow* target = building.nextLvbuildingData();
    return building.nbuildState == buildIngUpState::builded && !rules::standsWhileLocked(building.npos) && target &&
           target->upgrade_requestbuilding() > 0 && obstacleOf(building, levels) == rules::UpgradeObstacle::None;
}

} // namespace

void BuildingMgr::init() {
    auto& slots = record().stBuilding.vItem;
    // Slot ids start at 1 and end one below the size of the list: with 5 entries, 1 to 4 are
    // listed and 0 is not.
    const auto isListed = [&](int slot) { return slot >= 1 && slot < std::ssize(slots); };
    std::erase_if(_buildingMap, [&](const auto& entry) { return !isListed(entry.first); });
    // try_emplace keeps a record that exists, so pointers to it stay valid when init runs again.
    // canLevelUp is set to true on purpose before the check at the end: that check announces
    // differences, so the slots without an arrow are the ones it reports.
    for (const rules::SlotRow& slot : rules::SlotRow::rows())
        if (isListed(slot.id()))
            _buildingMap.try_emplace(slot.id(), slot).first->second.canLevelUp = true;
    // Done before anything is derived, so the steps below meet a single number for an upgrade.
    for (proto::BuildingItem& slot : slots)
        slot.nState = storedState(slot.nState);
    _shipUnlocks = rules::shipUnlocks();

    // The order counts. The other steps take the highest levels from _highestSlots, which this one
    // fills, and checkBuildCanLvUp also reads the nbuildState that refreshbuildState sets.
    refreshMaxLevel();
    refreshbuildState();
    equipMgr().refreshWorkShopState();
    checkBuildCanLvUp();
}

// Returns the slot after a change of level, or of the nPdCDID or nRepCDID of an entry that exists.
// No value does not mean that nothing happened: a new state, speed or limit is stored and still
// gives none, just as an unknown slot or code does.
std::optional<int> BuildingMgr::infoChange(const ChangeItem& change) {
    using proto::ProductBuItem, proto::ResBuItem;
    const int slot = change.nID, value = change.nChangeTo;
    const BuildingRecord* building = getBuildingDataByPos(slot);
    if (!building)
        return std::nullopt;
    const auto slotIf = [slot](bool changed) { return changed ? std::optional(slot) : std::nullopt; };

    switch (change.nType) {
    case BUILDING_CGN_STATE:
        building->netData().nState = storedState(value > BUILIDSTATE_GAIN ? BUILIDSTATE_PROD : value);
        eventMgr().sendMessage(event::BUILDING_STATE_CHANGE, slot);
        break;
    case BUILDING_CGN_CDID:
        building->netData().nCDID = value;
        break;
    case BUILDING_CGN_LEVEL:
        changeLevel(*building, value);
        return slot;
    case BUILDING_RES_PdCDID:
        return slotIf(store(getResBuildingData(slot), &ResBuItem::nPdCDID, value));
    case BUILDING_RES_PrdSpeed:
        store(getResBuildingData(slot), &ResBuItem::nResSpeed, value);
        break;
    case BUILDING_RES_ResMax:
        store(getResBuildingData(slot), &ResBuItem::nResMax, value);
        break;
    case BUILDING_PRODU_PdCDID:
        return slotIf(store(getProBuildingData(slot), &ProductBuItem::nPdCDID, value));
    case BUILDING_PRODU_PdExlID:
        // store runs first, so the new nPdExlID is in place when START_FORGE is heard. A slot
        // without a production entry sends nothing.
        if (store(getProBuildingData(slot), &ProductBuItem::nPdExlID, value) && slot == buildingSlot::kArmory)
            eventMgr().sendMessage(event::START_FORGE);
        break;
    case BUILDING_PRODU_nPdNum:
        store(getProBuildingData(slot), &ProductBuItem::nPdNum, value);
        break;
    case BUILDING_PRODU_nPdMax:
        store(getProBuildingData(slot), &ProductBuItem::nPdMax, value);
        break;
    case BUILDING_REPAIR_CDID:
        return slotIf(store(getRepairBuildingData(slot), &proto::RepairBuItem::nRepCDID, value));
    }
    return std::nullopt;
}

void BuildingMgr::changeLevel(const BuildingRecord& building, int level) {
    // Written before the event, so that its listeners read the new level. The record is const, but
    // netData leads to the player data, which can be changed.
    building.netData().nLevel = level;
    eventMgr().sendMessage(event::UP_LEVEL_CHANGE, {building.npos, level});
    if (const GuideList& steps = guideConfig::BuildBuildingEnd(building.npos); !steps.empty())
        eventMgr().sendMessage(event::GUIDE_END, steps);
    // The technology data depends on the academy's level and is set up again with the new one.
    if (building.npos == buildingSlot::kAcademy)
        playerinfoMgr().initTechData(level);
    if (building.npos == buildingSlot::kCommandCenter)
        AnalyticsManager::setLevel(level);
}

void BuildingMgr::refreshMaxLevel() {
    // The present holder gives way only to a strictly higher level. If slots 4 and 7 are both at
    // level 3 and 4 holds the place, it stays until 7 reaches level 4. A holder whose slot is gone
    // reads as null and is replaced by the next building of its type.
    for (const auto& [slot, building] : _buildingMap)
        if (const BuildingRecord* holder = buildTypeMaxLevel(building.bType);
            !holder || building.level() > holder->level())
            _highestSlots[building.bType] = slot;
}

void BuildingMgr::refreshbuildState() {
    // One set of levels serves the whole pass, so all slots are judged alike and it is built once.
    const rules::BuildingLevels highest = levels();
    for (auto& [slot, building] : _buildingMap) {
        building.nbuildState = rules::slotState(building.posData, building.level(), highest);
        building.isUnlock = rules::standsWhileLocked(slot) && rules::isSlotUnlocked(building.posData, highest);
    }
}

void BuildingMgr::checkBuildCanLvUp() {
    const rules::BuildingLevels highest = levels();
    std::vector<UpgradeArrowChange> changes;
    // exchange stores the new flag and gives back the old one, so only slots whose arrow appears
    // or disappears are noted.
    for (auto& [slot, building] : _buildingMap)
        if (const bool shows = showsArrow(building, highest); std::exchange(building.canLevelUp, shows) != shows)
            changes.push_back({slot, shows});
    // Sent after the loop, when all flags are up to date and the map is no longer being walked, so
    // a listener may query or refresh this manager.
    for (const UpgradeArrowChange& change : changes)
        eventMgr().sendMessage(event::CHANGE_UP_FLAG, change);
}

const BuildingRecord* BuildingMgr::getBuildingDataByPos(int slot) const {
    const auto found = _buildingMap.find(slot);
    return found != _buildingMap.end() ? &found->second : nullptr;
}

const BuildingRecord* BuildingMgr::buildTypeMaxLevel(int type) const {
    const auto found = _highestSlots.find(type);
    return found != _highestSlots.end() ? getBuildingDataByPos(found->second) : nullptr;
}

// Gives a level and not a slot, and 0 if the type has no building. getBuildingSecondMaxLevelPos,
// by contrast, gives a slot.
int BuildingMgr::getBuildingMaxLevelPos(int type) const {
    const BuildingRecord* holder = buildTypeMaxLevel(type);
    return holder ? holder->level() : 0;
}

std::optional<int> BuildingMgr::getBuildingSecondMaxLevelPos(int type) const {
    std::vector<const BuildingRecord*> ofType;
    for (const auto& [slot, building] : _buildingMap)
        if (building.bType == type)
            ofType.push_back(&building);
    // Stable, so equal levels stay in slot order. With levels 5, 8 and 8 in slots 2, 3 and 6, the
    // order becomes 3, 6, 2 and the answer is 6.
    std::ranges::stable_sort(ofType, std::greater(), &BuildingRecord::level);
    return ofType.size() >= 2 ? std::optional(ofType[1]->npos) : std::nullopt;
}

std::optional<int> BuildingMgr::getNewBuildingPosByType(int type) const {
    // The lowest slot of the type at level 0. Only the level is looked at, so the slot may still
    // be locked.
    for (const auto& [slot, building] : _buildingMap)
        if (building.bType == type && building.level() == 0)
            return slot;
    return std::nullopt;
}

// Built anew on each call, but from _highestSlots, so a building that has overtaken the holder
// counts only after refreshMaxLevel.
rules::BuildingLevels BuildingMgr::levels() const {
    rules::BuildingLevels highest;
    for (const auto& [type, slot] : _highestSlots)
        highest.note(type, getBuildingMaxLevelPos(type));
    return highest;
}

rules::UpgradeObstacle BuildingMgr::upgradeObstacle(const BuildingRecord& building) const {
    return obstacleOf(building, levels());
}

BuildingMgr::Prerequisite BuildingMgr::levelUpBuilding(const BuildingRecord& building) const {
    const rules::LevelRow* target = building.nextLvbuildingData();
    // A required type of 0 or less means that the next level asks for no building. The empty
    // answer covers that case, a building at its last level, and one without a row for its present
    // level.
    if (!building.buildingData() || !target || target->upgrade_requestbuilding() <= 0)
        return {};
    return {rules::isPrerequisiteMet(*target, levels()), target->upgrade_requestbuildinglv(),
            buildTypeMaxLevel(target->upgrade_requestbuilding())};
}

proto::ResBuItem* BuildingMgr::getResBuildingData(int slot) const {
    return atSlot(record().stBuInfo.stRes.vItem, slot);
}

proto::ProductBuItem* BuildingMgr::getProBuildingData(int slot) const {
    return atSlot(record().stBuInfo.stProd.vItem, slot);
}

proto::RepairBuItem* BuildingMgr::getRepairBuildingData(int slot) const {
    return atSlot(record().stBuInfo.stRepair.vItem, slot);
}

proto::ProductBuItem BuildingMgr::getProStateByPos(int slot) const {
    const proto::ProductBuItem* production = getProBuildingData(slot);
    // Gives a copy, or an otherwise default entry that carries the slot number, so callers need no
    // null test. Changes to the result do not reach the player data.
    return production ? *production : proto::ProductBuItem{.nPos = slot};
}

proto::SWorkshopBu& BuildingMgr::workShopData() const {
    return record().stBuInfo.stWorkshop;
}

int BuildingMgr::getEnemyCount() const {
    return record().stBasic.nFMUnitLimit;
}

// Adds up one column, chosen by the caller, over the buildings of a type at their present levels.
// Two repair stations with 100 and 150 in the column give 250; a building without a row for its
// level adds nothing.
int BuildingMgr::sumOver(int type, int (rules::LevelRow::*column)() const) const {
    int sum = 0;
    for (const auto& [slot, building] : _buildingMap)
        if (const rules::LevelRow* row = building.bType == type ? building.buildingData() : nullptr)
            sum += (row->*column)();
    return sum;
}

int BuildingMgr::getRepairCount() const {
    return sumOver(buildingType::kRepairStation, &rules::LevelRow::building_para1);
}

BuildingMgr::ProduceBonus BuildingMgr::getProduceCountAdd() const {
    return {sumOver(buildingType::kDockAddOn, &rules::LevelRow::building_para1),
            sumOver(buildingType::kDockAddOn, &rules::LevelRow::building_para2)};
}

bool BuildingMgr::isShipUnlocked(int shipId) const {
    const auto found = _shipUnlocks.find(shipId);
    // Reaching the level is enough: a ship that needs level 4 is unlocked when the highest
    // building of its type is at 4. A ship missing from the table stays locked, and
    // shipUnLockLevel gives kUnreachableLevel for it.
    return found != _shipUnlocks.end() && getBuildingMaxLevelPos(found->second.unLockType) >= found->second.unLockLevel;
}

int BuildingMgr::shipUnLockLevel(int shipId) const {
    const auto found = _shipUnlocks.find(shipId);
    return found != _shipUnlocks.end() ? found->second.unLockLevel : kUnreachableLevel;
}

void BuildingMgr::getProduceResult(int slot) const {
    // The sound and the guide's step follow at once and do not wait for the server's answer. The
    // production entry is not touched here; infoChange updates it.
    networkManager().send2Socket(proto::CSBdRejoinReq{.nPos = slot});
    audio().playSound("sound/city_collectship.mp3");
    eventMgr().sendMessage(event::GUIDE_END, guideConfig::clickGetShipEnd);
}

void BuildingMgr::repairShip(std::vector<proto::RepairItem> ships, bool atOnce) const {
    const proto::SRepairInfo info{.vShip = std::move(ships)};
    if (atOnce)
        networkManager().send2Socket(proto::CSRepairDirectReq{.stInfo = info});
    else
        networkManager().send2Socket(proto::CSRepairReq{.stInfo = info});
}

void BuildingMgr::produceShip(int slot, int shipType, int count) const {
    networkManager().send2Socket(proto::CSBdProduceReq{.nPos = slot, .nForceType = shipType, .nProdValue = count});
}

} // namespace brim
