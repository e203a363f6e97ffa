// What follows from the buildings, the fleet and the research, and their change items.

#include "devserver/features/base.h"

#include "app/rules/effects.h"
#include "app/rules/equipment.h"
#include "devserver/core/Feature.h"
#include "devserver/core/presets.h"
#include "devserver/features/mines.h"
#include "devserver/features/research.h"
#include "tables/commander_lv_Sheet1.h"
#include "tables/equipment_equip.h"
#include "tables/ship_ship.h"
#include "tables/technology_data.h"

namespace brim::server {

using namespace proto;
using namespace ProtocolConst;
using rules::LevelRow;
using rules::SlotRow;

// Works out the figures that follow from building levels, ships, research and worn equipment, and
// reports what changed between two states of a player. The derive functions write production,
// limits, wall and power back into the player's data, and the track functions compare the state
// before with the state after and emit change items. Building figures go through levelRow, which
// looks up the row for a slot's type at its present level plus levelsUp. It can yield null, and
// figure turns that into 0. The commands at the end change levels and counts, the inputs of the
// derived values.
const LevelRow* levelRow(const Player& player, int slot, int levelsUp) {
    const int level = player.building(slot).nLevel + levelsUp;
    return rules::levelRow(SlotRow::get(slot).building_type(), level);
}

// The resource is the remainder of the building type. If there were 5 resources, types 11 and 16
// would both give resource 1.
int resourceOfMine(int slot) {
    return SlotRow::get(slot).building_type() % GAME_RESOURCE_TYPE_NUM;
}

// Adds the power up afresh from the player's state, by source, without changing anything. equipOn
// calls it before and after a change to find the gain.
PowerParts powerPartsOf(const Player& player) {
    const PlayerData& data = player.data();
    // A ship's and a defence's power are in thousandths.
    const auto powerOf = [](int ship, int count) { return int64_t{table::ship_ship::get(ship).Pow()} * count; };
    PowerParts parts;
    // Counts the ships that are alive; injured ones add no power.
    for (const ForceUnit& ships : data.stForce.vForce)
        parts.fleet += powerOf(ships.nExlID, ships.nAlive);
    // Divided once, after the sum, so that small stacks are not lost to rounding: three stacks of
    // 600 thousandths make 1, where dividing each would make 0.
    parts.fleet /= 1000;
    for (const TrapItem& traps : data.stTrap.vTrap)
        parts.defence += powerOf(traps.nID, traps.nCnt);
    parts.defence /= 1000;
    parts.commander =
        table::commander_lv_Sheet1::get(data.stLevelup.vItem.at(LEVEUP_TYPE_LEVEL).nLevel).commanderlv_pow();
    // The new-player guide counts its commander's power its own way, and what it showed at its end stays his.
    parts.commander += player.account().notes[kGuideBonusNote].asInt64();
    // A slot with no row for its level adds nothing.
    for (const auto& slot : SlotRow::rows())
        if (const LevelRow* row = levelRow(player, slot.id()))
            parts.buildings += row->building_power();
    // The table's key is the unit times 100 plus the level: unit 12 at level 3 is row 1203. A
    // level of 100 or more would run into the next unit's keys.
    for (const TechItem& tech : data.stTech.vTech)
        if (const auto* row = table::technology_data::find(tech.nUnit * 100 + tech.nLevel))
            parts.research += row->Power();
    // What the commander wears, by each piece's quality.
    const auto& pieces = player.user().stEquip.vEqp;
    for (const EqpSlot& slot : player.user().stEquippedItems.vSlot) {
        const auto piece = std::ranges::find(pieces, slot.nEqpID, &eqpData::nID);
        // Skips empty slots, and slots whose ID matches no owned piece.
        if (slot.nEqpID == 0 || piece == pieces.end())
            continue;
        const auto* row = table::equipment_equip::find(rules::rowIdOf(piece->nExclID));
        if (!row)
            continue;
        // One column per quality, in order, so quality 1 reads index 0. The range check below
        // keeps an odd item ID from reading outside the array.
        const int byQuality[] = {row->power1(), row->power2(), row->power3(),
                                 row->power4(), row->power5(), row->power6()};
        const int quality = rules::qualityOf(piece->nExclID);
        if (quality >= 1 && quality <= rules::kQualityCount)
            parts.equipment += byQuality[quality - 1];
    }
    return parts;
}

namespace {

// Used for both a mine's capacity and the length of its countdown, so the two must change
// together: the countdown ends just when the mine is full.
constexpr int kHoursOfStorage = 10;
// Rates are in thousandths, and 1000 leaves a value as it is.
constexpr int kNormalRate = 1000;
constexpr int kDockAddOns = 4;
constexpr const char* kMineFills = "mine-fills";
/// Each ten levels of the command center let one more fleet out.
constexpr int kLevelsPerTroop = 10;

/// 0 while the slot is not built on.
int figure(const Player& player, int slot, int (LevelRow::*column)() const = &LevelRow::building_para1) {
    const LevelRow* row = levelRow(player, slot);
    return row ? (row->*column)() : 0;
}

/// Research and a running boost add their bonus to what a mine's level makes, and the base makes what its mines do.
void deriveMines(Player& player) {
    const rules::Effects effects = effectsOf(player);
    // Cleared first because the loop below adds to it; otherwise each run would pile another total
    // on the last.
    for (ResItem& resource : player.data().stResouce.vRes)
        resource.nBasePdu = 0;
    for (ResBuItem& mine : player.data().stBuInfo.stRes.vItem) {
        const int resource = resourceOfMine(mine.nPos);
        mine.nResSpeed = figure(player, mine.nPos);
        mine.nResBnsSpeed = rules::mineBonus(mine.nResSpeed, resource, effects, boostOf(player, mine));
        // With a speed of 100 and a bonus of 20 an hour, the mine holds (100 + 20) * 10 = 1200.
        mine.nResMax = (mine.nResSpeed + mine.nResBnsSpeed) * kHoursOfStorage;
        player.data().stResouce.vRes.at(resource).nBasePdu += mine.nResSpeed + mine.nResBnsSpeed;
        // A mine that makes nothing needs no countdown. One that works gets a countdown if it has
        // none, and a running one is left alone, so deriving again does not start the filling
        // over.
        if (mine.nResSpeed == 0)
            player.removeCountdown(mine.nPdCDID);
        else if (mine.nPdCDID == 0)
            mine.nPdCDID = player.startCountdown(kMineFills, kHoursOfStorage * 3600, 0, mine.nPos);
    }
}

void deriveDocks(Player& player) {
    using namespace rules::effect;
    const rules::Effects effects = effectsOf(player);
    int extraShips = 0, extraSpeed = 0;
    // Sums the add-on slots, which lie next to each other; those not built on add 0. Every dock
    // gets the full sum.
    for (int slot = buildingSlot::kFirstDockAddOn; slot < buildingSlot::kFirstDockAddOn + kDockAddOns; ++slot) {
        extraShips += figure(player, slot);
        extraSpeed += figure(player, slot, &LevelRow::building_para2);
    }
    for (ProductBuItem& line : player.data().stBuInfo.stProd.vItem) {
        // The offset from the first dock also picks the effect for that dock's ship class, so the
        // docks' slots and the class effects must keep the same order.
        const int dock = line.nPos - buildingSlot::kInterceptorDock;
        const bool isDock = dock >= 0 && line.nPos <= buildingSlot::kDestroyerDock;
        const int batch = figure(player, line.nPos, &LevelRow::building_para2) + (isDock ? extraShips : 0);
        const int speed = kNormalRate + (isDock ? extraSpeed : 0);
        if (isDock) {
            line.nPdMax = static_cast<int>(effects.applied(batch, {kShipsPerBatch}));
            // Both terms include the normal 1000, so one is taken off again. With 50 from the
            // add-ons and a rate of 1100 the speed is 1050 + 1100 - 1000 = 1150.
            line.nPdSpd = speed + effects.rate({kTrainingSpeed, kClassTrainingSpeed + dock}) - kNormalRate;
            line.nPdCost = effects.rate({kTrainingCost, kClassCost + dock});
        } else if (line.nPos == buildingSlot::kDefenseCenter) {
            // Shares the batch column with the docks but takes nothing from the add-ons, and has
            // effects of its own.
            line.nPdMax = static_cast<int>(effects.applied(batch, {kDefensesPerBatch}));
            line.nPdSpd = effects.rate({kDefenseBuildingSpeed});
            line.nPdCost = effects.rate({kDefenseCost});
        } else {
            line.nPdMax = batch;
            // Of the remaining lines, the armory alone has a speed effect; the others run at the
            // normal rate.
            line.nPdSpd = line.nPos == buildingSlot::kArmory ? effects.rate({kForgingSpeed}) : kNormalRate;
        }
    }
}

void deriveLimits(Player& player) {
    using namespace rules::effect;
    const rules::Effects effects = effectsOf(player);
    // Inside the lambda, figure is the number passed in and hides the function of that name; the
    // calls below use the function for their arguments.
    const auto raised = [&](int figure, std::initializer_list<int> kinds) {
        return static_cast<int>(effects.applied(figure, kinds));
    };
    PlayerBasicInfo& basic = player.basic();
    basic.nFMUnitLimit =
        raised(figure(player, buildingSlot::kSupplyCenter), {kFleetSize, kFleetSizeBonus, kFleetSizeBoost});
    basic.nTrapCapicy = raised(figure(player, buildingSlot::kWall, &LevelRow::building_para2), {kDefenseCapacity});
    // Whole-number division: levels 0 to 9 give 1 fleet, level 10 gives 2 and level 25 gives 3,
    // before the effects apply.
    basic.nTroopOutNum =
        raised(1 + player.building(buildingSlot::kCommandCenter).nLevel / kLevelsPerTroop, {kMarchingFleets});
    basic.nResGiveMax = figure(player, buildingSlot::kTradeCenter);
    basic.nResTax = figure(player, buildingSlot::kTradeCenter, &LevelRow::building_para2);
    basic.nRallyShipMax = figure(player, buildingSlot::kWarHall);
    basic.nYuanjunMax = figure(player, buildingSlot::kEmbassy, &LevelRow::building_para3);

    // A wall that grows keeps its damage.
    CWallStatusInfo& wall = player.data().stWallStatusInfo;
    // Must be taken before the maximum is overwritten. A wall at 800 of 1000 has 200 damage, and
    // when the maximum rises to 1500 it stands at 1300.
    const int damage = wall.nMaxDefValue - wall.nDefValue;
    wall.nMaxDefValue = raised(figure(player, buildingSlot::kWall), {kBaseDefense});
    // If the maximum drops below the damage, the wall stands at 0 and not below.
    wall.nDefValue = std::max(wall.nMaxDefValue - damage, 0);
}

void derivePower(Player& player) {
    Json& notes = player.account().notes;
    // Runs once for each guide figure: the note is erased and the difference kept as a lasting
    // bonus. With 5000 shown and 4200 counted the bonus is 800, and a figure below the count gives
    // 0.
    if (const Json shown = notes[kGuidePowerNote]; !shown.isNull()) {
        notes.erase(kGuidePowerNote);
        notes.set(kGuideBonusNote, std::max<int64_t>(shown.asInt64() - powerPartsOf(player).total(), 0));
    }
    // Summed again, so that a bonus set just above already counts. The total is 64 bits wide and
    // is capped at the largest int.
    player.basic().nFP =
        static_cast<int>(std::min<int64_t>(powerPartsOf(player).total(), std::numeric_limits<int>::max()));
}

template <class Record>
using Codes = std::initializer_list<std::pair<int, int Record::*>>;

/// For a list of records that each belong to a slot.
template <class Record>
void trackSlots(Changes& changes, const std::vector<Record>& before, const std::vector<Record>& after,
                Codes<Record> codes) {
    // Pairs the records by slot and sends each record's fields in the order in which the caller
    // lists the codes.
    pairUp(before, after, &Record::nPos, [&](const Record& old, const Record& now) {
        for (const auto& [code, field] : codes)
            changes.item(code, now.nPos, both(old, now, field));
    });
}

/// A slot's state comes last, because the city redraws the building when it hears that.
void trackBuildings(Changes& changes) {
    const PlayerData &before = changes.before.user.stData, &after = changes.after.user.stData;
    trackSlots(changes, before.stBuInfo.stRes.vItem, after.stBuInfo.stRes.vItem,
               {{BUILDING_RES_PrdSpeed, &ResBuItem::nResSpeed},
                {CHANGE_ResBldnPrdBonus, &ResBuItem::nResBnsSpeed},
                {BUILDING_RES_ResMax, &ResBuItem::nResMax},
                {CHANGE_ResBldnBoostCDID, &ResBuItem::nBoostCDID},
                {BUILDING_RES_PdCDID, &ResBuItem::nPdCDID}});
    trackSlots(changes, before.stBuInfo.stProd.vItem, after.stBuInfo.stProd.vItem,
               {{BUILDING_PRODU_nPdMax, &ProductBuItem::nPdMax},
                {BUILDING_PRODU_nPdSpd, &ProductBuItem::nPdSpd},
                {BUILDING_PRODU_nPdCost, &ProductBuItem::nPdCost},
                {BUILDING_PRODU_nPdNum, &ProductBuItem::nPdNum},
                {BUILDING_PRODU_PdCDID, &ProductBuItem::nPdCDID},
                {BUILDING_PRODU_PdExlID, &ProductBuItem::nPdExlID}});
    trackSlots(changes, before.stBuInfo.stRepair.vItem, after.stBuInfo.stRepair.vItem,
               {{BUILDING_REPAIR_CDID, &RepairBuItem::nRepCDID}});

    // Builders are numbered from 1. The first item of each round raises the number and the second
    // uses it again, so their order matters.
    int builder = 0;
    for (const auto field : {&PlayerBasicInfo::stBuildPos1, &PlayerBasicInfo::stBuildPos2}) {
        changes.item(BUILDPOS_BASECD_ID, ++builder,
                     both(before.stBasic.*field, after.stBasic.*field, &BuildPos::nBaseCD));
        changes.item(BUILDPOS_FUNCD_ID, builder, both(before.stBasic.*field, after.stBasic.*field, &BuildPos::nFunCD));
    }
    for (const auto& slot : SlotRow::rows()) {
        // The building list is indexed by slot ID, so it must reach as far as the highest slot in
        // the table.
        const BuildingItem &old = before.stBuilding.vItem.at(slot.id()), &now = after.stBuilding.vItem.at(slot.id());
        changes.item(BUILDING_CGN_CDID, slot.id(), both(old, now, &BuildingItem::nCDID));
        changes.item(BUILDING_CGN_LEVEL, slot.id(), both(old, now, &BuildingItem::nLevel));
        changes.item(BUILDING_CGN_STATE, slot.id(), both(old, now, &BuildingItem::nState));
    }
}

void trackWall(Changes& changes) {
    const auto [old, now] = changes.of([](const PlayerData& data) { return data.stWallStatusInfo; });
    changes.online(STATE_WALL_DEFENCE_MAX_VALUE_CHANGED, both(old, now, &CWallStatusInfo::nMaxDefValue));
    changes.online(STATE_WALL_DEFENCE_VALUE_CHANGED, both(old, now, &CWallStatusInfo::nDefValue));
    changes.online(STATE_WALL_REPAIR_TIME_CHANGED, both(old, now, &CWallStatusInfo::nPreRepairTimes));
    changes.online(STATE_WALL_CDID_CHANGED, both(old, now, &CWallStatusInfo::nCDID));
}

void trackResearchAndBuffs(Changes& changes) {
    const PlayerData &before = changes.before.user.stData, &after = changes.after.user.stData;
    changes.online(CUR_TECH_UNIT_ID, both(before.stTech, after.stTech, &TechInfo::nCurUnit));
    pairUp(before.stTech.vTech, after.stTech.vTech, &TechItem::nUnit, [&](const auto& old, const auto& now) {
        changes.item(TECH_LEVEL_CHANGE, now.nUnit, both(old, now, &TechItem::nLevel));
    });
    pairUp(before.stCityBuf.vBuf, after.stCityBuf.vBuf, &CityBuffItem::nID, [&](const auto& old, const auto& now) {
        // A buff whose countdown is now 0 is reported as removed, any other as added; the code is
        // chosen by the new state alone.
        changes.item(now.nCdID == 0 ? CITYBUF_DEL : CITYBUF_ADD, now.nID, both(old, now, &CityBuffItem::nCdID));
    });
}

void trackFleet(Changes& changes) {
    const PlayerData &before = changes.before.user.stData, &after = changes.after.user.stData;
    const auto add = [&](int code, int type, std::pair<int, int> count) {
        // Entries go straight into the message, so unchanged counts are dropped here. The new
        // total is sent, not the difference: from 120 to 100 sends 100.
        if (count.first != count.second)
            changes.message.vForce.push_back({type, code, count.second});
    };
    pairUp(before.stForce.vForce, after.stForce.vForce, &ForceUnit::nExlID, [&](const auto& old, const auto& now) {
        add(FORCE_CHANGE_ALIVE, now.nExlID, both(old, now, &ForceUnit::nAlive));
        add(FORCE_CHANGE_INJURYED, now.nExlID, both(old, now, &ForceUnit::nInjured));
    });
    // Defences travel in the same list as the ships and are told apart by their code.
    pairUp(before.stTrap.vTrap, after.stTrap.vTrap, &TrapItem::nID,
           [&](const auto& old, const auto& now) { add(TRAP_CNT_CHANGE, now.nID, both(old, now, &TrapItem::nCnt)); });
}

void base(Features& features) {
    for (const auto update : {deriveMines, deriveDocks, deriveLimits, derivePower})
        features.derive(update);
    for (const auto compare : {trackBuildings, trackWall, trackResearchAndBuffs, trackFleet})
        features.track(compare);
    // A full mine's countdown stays listed until the harvest.
    features.onCountdownEnd(kMineFills, [](Player&, const Countdown&) {});

    // Sets the level and nothing else; the figures that depend on it come from the derive
    // functions registered above.
    features.command("level SLOT LEVEL", [](Player& player, Arguments& args) {
        BuildingItem& building = player.building(args.integer());
        building.nLevel = args.integer();
    });
    features.command("ships TYPE COUNT [DAMAGED]", [](Player& player, Arguments& args) {
        ForceUnit& ships = player.force(args.integer());
        ships.nAlive = args.integer();
        // Leaving out the last argument clears the damaged ships; it does not keep the old count.
        ships.nInjured = args.isEmpty() ? 0 : args.integer();
    });
    features.command("traps TYPE COUNT", [](Player& player, Arguments& args) {
        TrapItem& traps = player.trap(args.integer());
        traps.nCnt = args.integer();
    });
    features.command("tech UNIT LEVEL", [](Player& player, Arguments& args) {
        TechItem& tech = player.tech(args.integer());
        tech.nLevel = args.integer();
    });
}

REGISTER_FEATURE(base);

} // namespace
} // namespace brim::server
