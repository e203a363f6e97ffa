#include "devserver/core/presets.h"

#include "app/rules/buildings.h"
#include "app/rules/guideEnd.h"
#include "app/rules/unlocks.h"
#include "app/util/parameters.h"
#include "app/util/tiles.h"
#include "tables/items_Item.h"
#include "tables/technology_data.h"
#include "tables/technology_index.h"

namespace brim::server {
namespace {

using namespace ProtocolConst;
using rules::SlotRow;

constexpr Preset kPresets[] = {
    // The base that a skip of the new-player guide leaves: the buildings of the whole guide, without its other gains.
    {kNewcomerBase, 2, 2, 1, 300, 20'000, 610, 0, 0},
    // The same base as the guide's last step leaves it.
    {"guided", 2, 2, 1, 300, 20'000, 610, 0, 0, kNewcomerBase, false, true},
    {"veteran", 15, 18, 3, 20'000, 6'000'000, 1'200, 5, 0},
    {"max", kTopBuildingLevel, 99, 99, 1'000'000, 200'000'000, 20'000, 200, 30},
    // The first login of a new install: the story and the guide are still to come, and decide what the base becomes.
    {"fresh", 2, 2, 1, 300, 20'000, 610, 0, 0, kNewcomerBase, true},
};

constexpr int kNormalRate = 1000;
constexpr int kFreeBuildSeconds = 300;
constexpr int kEnergyCapParameter = 78;
constexpr int kPermanentBuilder = -1;
constexpr int kWorkshopQueueLength = 5;
constexpr int kFirstWorkshopPlaces = 2;
/// The ids below belong to resources and currencies.
constexpr int kFirstItem = 1000;
/// What the guide has the player build, beside what stands from the start: the crystal mine, the two power plants,
/// the dock, the supply center, the radar and the defense center.
constexpr int kGuideSlots[] = {1,
                               6,
                               7,
                               buildingSlot::kInterceptorDock,
                               buildingSlot::kSupplyCenter,
                               buildingSlot::kRadar,
                               buildingSlot::kDefenseCenter};

void fillProfile(Player& player, const Preset& preset) {
    auto& basic = player.basic();
    basic.strName = fmt::format("Commander{}", basic.pid);
    basic.country = "US";
    basic.stIcon = {.nType = ICON_TYPE_System, .nIconID = 1, .pid = basic.pid};
    basic.nGender = 1;
    basic.nBasePos = Tile{480 + basic.pid % 10 * 3, 520 + basic.pid / 10 % 10 * 3}.id();
    basic.nGuideID1 = kStoryOver;
    basic.nGuideID2 = kGuideOver;
    basic.nRMB = preset.credits;
    basic.nTili = basic.nTiliMax = utils::getParaValue(kEnergyCapParameter);
    basic.stBuildPos1.nBaseCD = kPermanentBuilder;
    basic.nFreeBuildTime = kFreeBuildSeconds;
    basic.nMaxLevelMonsterKilled = preset.alienLevel;
    // Marching fleets, speeds and costs follow from the base, its research and its buffs; this rate does not.
    basic.nWarehousePercentPara = kNormalRate;
    player.data().stLInfo.nCreateTimes = player.now();
    player.data().stLInfo.nConLoginDay = 1;

    // Antimatter, crystal, electricity and gas.
    for (const int share : {24, 1, 1, 6})
        player.data().stResouce.vRes.push_back({.nValue = preset.resources / share});
}

/// A preset's levels come without the rewards of reaching them: its bag is its own.
void raiseTrack(Player& player, int track, int pointsId, int level) {
    const proto::ItemInfo bag = player.user().stItem;
    auto& item = player.data().stLevelup.vItem.emplace_back();
    item = {.nMax = pointsToNextLevel(track, 1).value(), .nLevel = 1};
    while (item.nLevel < level && pointsToNextLevel(track, item.nLevel))
        player.grant(pointsId, item.nMax);
    player.grant(pointsId, item.nMax / 3);
    player.user().stItem = bag;
}

/// Below the top, the base is uneven, so that there is always something to build and something to upgrade.
int presetLevel(const SlotRow& slot, const Preset& preset) {
    const int type = slot.building_type(), center = preset.commandCenter;
    const bool standsAtStart = slot.build_startlv() == 1;
    if (type == buildingType::kCommandCenter)
        return center;
    if (type == buildingType::kPrison || type == buildingType::kCloneCenter)
        return 0;
    if (!rules::levelRow(type, 2))
        return standsAtStart;
    if (center == kTopBuildingLevel)
        return center;
    if (preset.isNewcomer())
        return type == buildingType::kWall ? center : standsAtStart || std::ranges::count(kGuideSlots, slot.id()) > 0;
    if (slot.unlock_requestbuilding() == buildingType::kCommandCenter && slot.unlock_requestbuilding_lv() > center)
        return 0;
    if (slot.id() == buildingSlot::kFirstRepairStation + 4 || slot.id() == buildingSlot::kFirstDockAddOn + 3)
        return 0;
    return type == buildingType::kWall ? center : center - 1 - slot.id() % 3;
}

void fillBase(Player& player, const Preset& preset) {
    auto& sides = player.data().stBuInfo;
    player.data().stBuilding.vItem.resize(buildingSlot::kWorkshop + 1);
    for (const auto& slot : SlotRow::rows()) {
        const int type = slot.building_type();
        player.building(slot.id()).nLevel = presetLevel(slot, preset);
        if (buildingType::isMine(type))
            sides.stRes.vItem.push_back({.nPos = slot.id()});
        if (buildingType::buildsShips(type) || type == buildingType::kAcademy || type == buildingType::kArmory)
            sides.stProd.vItem.push_back({.nPos = slot.id(), .nPdCost = kNormalRate});
        if (type == buildingType::kRepairStation)
            sides.stRepair.vItem.push_back({.nPos = slot.id()});
    }
    sides.stWorkshop.nType = 1;
    for (int place = 0; place < kWorkshopQueueLength; ++place)
        sides.stWorkshop.vItems.push_back({.nUnlocked = place < kFirstWorkshopPlaces});
}

void fillFleet(Player& player, const Preset& preset) {
    if (preset.isNewcomer()) {
        // What the guide has the player train at the dock and produce at the defense center.
        player.force(rules::kGuideEnd.shipType).nAlive = rules::kGuideEnd.ships;
        player.trap(rules::kGuideEnd.defenceType).nCnt = rules::kGuideEnd.defences;
        return;
    }
    for (const auto& [ship, unlock] : rules::shipUnlocks()) {
        if (player.buildingLevel(unlock.unLockType) < unlock.unLockLevel)
            continue;
        if (unlock.unLockType == buildingType::kDefenseCenter)
            player.trap(ship).nCnt = preset.ships / 20;
        else
            player.force(ship).nAlive = preset.ships;
    }
}

/// All that an academy of half the level allows, or with the top academy everything.
void fillResearch(Player& player) {
    const int academy = player.buildingLevel(buildingType::kAcademy);
    const int reach = academy == kTopBuildingLevel ? academy : academy / 2;
    for (const auto& level : table::technology_data::rows()) {
        const auto& unit = table::technology_index::get(level.id() / 100);
        const auto isKnown = [&](int former) {
            return former <= 0 || findBy(player.data().stTech.vTech, &proto::TechItem::nUnit, former);
        };
        const std::array formers{unit.former1(), unit.former2(), unit.former3(), unit.former4()};
        if (reach > 0 && level.DependLvevl() <= reach && std::ranges::all_of(formers, isKnown))
            player.tech(unit.id()).nLevel = level.Level();
    }
}

void fillBag(Player& player, const Preset& preset) {
    for (const auto& item : table::items_Item::rows())
        if (item.id() >= kFirstItem && preset.items > 0)
            player.user().stItem.vItems.push_back(
                {.nItemID = item.id(), .nCnt = preset.items, .nUpdateTime = player.now()});
}

} // namespace

const Preset& Preset::named(std::string_view name) {
    const auto* found = std::ranges::find(kPresets, name, &Preset::name);
    if (name == "new")
        failWith("the new base is guided (the guide played to its end) or skipped (the guide skipped)");
    if (found == std::end(kPresets))
        failWith("a preset is guided, skipped, veteran, max or fresh, not {}", name);
    return *found;
}

bool Preset::isNewcomer() const {
    return filled().name == kNewcomerBase;
}

void giveGuideGains(Player& player) {
    const rules::GuideEnd& end = rules::kGuideEnd;
    auto& resources = player.data().stResouce.vRes;
    resources.at(GAME_RESOURCE_TYPE_CRYSTAL).nValue = end.crystal;
    resources.at(GAME_RESOURCE_TYPE_ELEC).nValue = end.electricity;
    auto& basic = player.basic();
    basic.nRMB = end.credits;
    basic.nTili = end.energy;
    basic.nTiliMax = end.energyMax;
    // Its energy comes back from now on, not from the time the guide began.
    player.account().notes.erase(kEnergyClockNote);
    player.force(end.shipType).nAlive = end.ships;
    player.trap(end.defenceType).nCnt = end.defences;
    for (const auto& [item, count] : end.bag)
        if (const int missing = count - player.countOf(item); missing > 0)
            player.grant(item, missing);

    // The level-up brings its rewards as the game gives them, which the guide showed as collected.
    const proto::LevelupItem& level = player.data().stLevelup.vItem.at(LEVEUP_TYPE_LEVEL);
    int64_t points = end.experience - level.nValue;
    for (int reached = level.nLevel; reached < end.commanderLevel; ++reached)
        points += pointsToNextLevel(LEVEUP_TYPE_LEVEL, reached).value_or(0);
    if (level.nLevel <= end.commanderLevel)
        player.grant(rewardId::kExperience, points);
    player.account().notes.set(kGuidePowerNote, end.power);
}

void fillFromPreset(Player& player, const Preset& chosen) {
    const Preset& preset = chosen.filled();
    fillProfile(player, preset);
    if (chosen.startsInStory)
        player.basic().nGuideID1 = player.basic().nGuideID2 = 1;
    raiseTrack(player, LEVEUP_TYPE_LEVEL, rewardId::kExperience, preset.commanderLevel);
    raiseTrack(player, LEVEUP_TYPE_VIP, rewardId::kVipPoints, preset.vipLevel);
    fillBase(player, preset);
    fillFleet(player, preset);
    fillResearch(player);
    fillBag(player, preset);
}

} // namespace brim::server
