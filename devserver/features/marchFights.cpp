// A march's fight at its target: against a base (its garrison, turrets and defences, what a won fight takes from its
// stores, and the battle report), against an alien or an event monster; and what a scout sees at a base, in the same
// figures.

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "app/rules/fleetSelection.h"
#include "app/rules/marches.h"
#include "app/rules/monsters.h"
#include "app/util/tiles.h"
#include "devserver/features/activities.h"
#include "devserver/features/alliance.h"
#include "devserver/features/daily.h"
#include "devserver/features/items.h"
#include "devserver/features/kingdom.h"
#include "devserver/features/mail.h"
#include "devserver/features/marchSteps.h"
#include "devserver/features/monsters.h"
#include "devserver/features/production.h"
#include "devserver/features/tasks.h"
#include "devserver/features/throne.h"
#include "protocol/ProtocolConst.h"
#include "protocol/battle.h"
#include "protocol/change.h"
#include "tables/map_monster_map_monster.h"
#include "tables/ship_ship.h"

namespace brim::server::marching {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// Experience that a won attack on an event monster brings, by its level.
constexpr int kEventMonsterExperience = 170;
/// The kinds of what a scout report lists: a base, the ships in it and its turrets.
constexpr int kScoutedBase = 401;
constexpr int kScoutedFleet = 6;
constexpr int kScoutedTurrets = 9;
/// The ship table's rows of a base's two turret kinds.
constexpr int kTorpedoBattery = 90000009;
constexpr int kLaserTurret = 90000019;
/// A base that falls burns as long as the player's own does, with a fifth of its defence gone.
constexpr int kFallenBaseFireSeconds = 1800;

/// A base's stores, which grow with its level: what it holds and what its mines have not yet brought in.
struct Store {
    int kind = 0;
    int had = 0;
    int unCollected = 0;
};

std::array<Store, 4> storesOf(int level) {
    return {{{GAME_RESOURCE_TYPE_CRYSTAL, 24000 * level, 300 * level},
             {GAME_RESOURCE_TYPE_ELEC, 21000 * level, 250 * level},
             {GAME_RESOURCE_TYPE_GAS, 3000 * level, 40 * level},
             {GAME_RESOURCE_TYPE_ANTIMASTER, 240 * level, 5 * level}}};
}

int levelOf(const RMap_Ship* base) {
    return base ? std::max<int>(1, base->nLevel) : 1;
}

/// The ships that a base keeps at home: a few types of its two highest tiers, fewer of the higher.
std::vector<std::pair<int, int>> garrisonOf(int level) {
    std::vector<std::pair<int, int>> ships;
    const int highest = std::clamp(level / 4, 1, 7);
    for (const auto& row : table::ship_ship::rows())
        if (row.Job() >= 1 && row.Job() <= 4 && row.ship_tier() <= highest && row.ship_tier() >= highest - 1 &&
            ships.size() < 4)
            ships.emplace_back(row.id(), 120 * level / row.ship_tier());
    return ships;
}

/// A base's two turrets, the torpedo battery and the laser turret, whose levels grow with the base's.
std::vector<TurretInFight> turretsOf(int level) {
    return {{.type = kTorpedoBattery, .level = 1 + level / 8}, {.type = kLaserTurret, .level = 1 + level / 6}};
}

/// The defence facilities of a base that stands whole: two types of its highest tiers, fewer of the higher. A base that
/// burns has lost half of them when it fell.
std::vector<std::pair<int, int>> defencesOf(const RMap_Ship& base) {
    const int level = levelOf(&base);
    const bool isBurning = base.nStatus % 10 != 0;
    std::vector<std::pair<int, int>> traps;
    const int highest = std::clamp(level / 4, 1, 7);
    for (const auto& row : table::ship_ship::rows())
        if (row.Job() >= 5 && row.Job() <= 8 && row.ship_tier() <= highest && traps.size() < 2) {
            const int whole = 40 * level / row.ship_tier();
            traps.emplace_back(row.id(), isBurning ? whole - whole / 2 : whole);
        }
    return traps;
}

int baseDefenceOf(int level) {
    return 5000 * level;
}

/// The icons of a fleet that lost half of each class; the lead stays.
int halved(int digits) {
    int result = digits % 1000;
    for (int place = 1000; place < LINE_TROOPFLAG_WAYOUT; place *= 10)
        result += (rules::digitAt(digits, place) + 1) / 2 * place;
    return result;
}

/// Losses of a lost fight: half of each type.
/// Halves the fleet. Answers the ships lost and the power that went with them.
std::pair<int, int64_t> loseShips(Player& player, const March& march) {
    Troop* troop = troopOf(player, march.troopId);
    if (!troop)
        return {};
    SCPlayerInfoChange changes;
    int ships = 0;
    int64_t power = 0;
    for (FMItem& item : troop->stFM.vTroop) {
        const int lost = item.nCount / 2;
        ships += lost;
        power += powerOfShips(item.nExlID, lost);
        item.nCount -= lost;
        player.force(item.nExlID).nAlive -= lost;
        changes.vTroop.push_back(
            {.nID = troop->nID, .nType = TROOP_CHANGE_COUNT, .nIndex = item.nExlID, .nChangeTo = item.nCount});
    }
    player.send(std::move(changes));
    return {ships, power};
}

int shipsOf(Player& player, const March& march) {
    const Troop* troop = troopOf(player, march.troopId);
    int ships = 0;
    for (const FMItem& item : troop ? troop->stFM.vTroop : std::vector<FMItem>{})
        ships += item.nCount;
    return ships;
}

/// What a won fight takes from a base: a quarter of each of its stores, as much of it as half the fleet's load holds
/// (the load that the fleet screen shows for a base), each store giving the same share.
void plunder(Player& player, March& march) {
    const RMap_Ship* base = baseAt(player, march.target);
    const Troop* troop = troopOf(player, march.troopId);
    if (!base || !troop)
        return;
    double load = 0;
    for (const FMItem& item : troop->stFM.vTroop)
        if (const auto* ship = table::ship_ship::find(item.nExlID))
            load += item.nCount * rules::shipLoad(ship->ResWeight(), player.basic().nResWeightPara);
    load /= 2;
    const auto stores = storesOf(levelOf(base));
    double wanted = 0;
    for (const Store& store : stores)
        wanted += store.had / 4 * rules::resourceWeight(store.kind);
    const double share = wanted > load ? load / wanted : 1;
    for (const Store& store : stores)
        if (const auto taken = static_cast<int64_t>(std::floor(store.had / 4 * share)); taken > 0)
            march.plunder.emplace_back(store.kind, taken);
}

/// A rally's fleet, which flew out at the rally's pace, flies home at its slowest ship's, as an attack of its own
/// would come back.
int rallyHomeSeconds(Player& player, const March& march) {
    int slowest = 0;
    if (const Troop* troop = troopOf(player, march.troopId))
        for (const FMItem& item : troop->stFM.vTroop)
            if (const auto* ship = table::ship_ship::find(item.nExlID))
                slowest = slowest == 0 ? ship->MoveSpeed() : std::min(slowest, ship->MoveSpeed());
    const auto seconds =
        rules::travelSeconds(rules::marchDistance(march.target, march.home), slowest, rules::DispatchKind::other);
    return seconds ? std::max(1, static_cast<int>(std::lround(*seconds))) : travelSeconds(march.target, march.home);
}

std::vector<std::pair<int, int>> shipsByType(Player& player, const March& march) {
    std::vector<std::pair<int, int>> ships;
    if (const Troop* troop = troopOf(player, march.troopId))
        for (const FMItem& item : troop->stFM.vTroop)
            ships.emplace_back(item.nExlID, item.nCount);
    return ships;
}

/// The battle report of a fight against a base, for the player who attacked it alone or with a rally.
void reportAttack(Player& player, const March& march, const std::vector<std::pair<int, int>>& fleet, bool isWon) {
    const RMap_Ship* base = baseAt(player, march.target);
    if (!base)
        return;
    const PlayerBasicInfo& basic = player.basic();
    const int level = levelOf(base);
    FightAccount fight{.battleId = battleId(player.now(), march.line.nID), .attackWon = isWon};
    FleetInFight own = fleetInFight(basic.strName, basic.pid, fleet, !isWon);
    if (march.rally) {
        fight.attack = *march.rally;
        for (FleetInFight& member : fight.attack.fleets)
            member = member.pid == basic.pid ? own : withLosses(member, !isWon);
    } else {
        fight.attack = {.name = basic.strName,
                        .tag = ownAllianceTag(player),
                        .pos = basic.nBasePos,
                        .icon = basic.stIcon,
                        .fleets = {own}};
    }
    int shipsSent = 0;
    for (const FleetInFight& each : fight.attack.fleets)
        for (const ShipsInFight& ships : each.ships)
            shipsSent += ships.count;
    fight.attack.attributes = attributesOf(player, shipsSent);
    const std::vector<std::pair<int, int>> garrison = garrisonOf(level);
    int defenders = 0;
    for (const auto& [type, count] : garrison)
        defenders += count;
    fight.defence = {.name = base->sName,
                     .tag = base->sGangName,
                     .pos = base->nPos,
                     .icon = iconOf(*base),
                     .fleets = {fleetInFight(base->sName, base->nID, garrison, isWon)},
                     .turrets = turretsOf(level),
                     .attributes = {{.nExclID = kFleetSizeAttribute, .nValue = defenders}}};
    for (const auto& [type, count] : defencesOf(*base))
        fight.defence.traps.push_back({.type = type, .count = count, .lost = isWon ? count / 2 : 0});
    if (isWon) {
        fight.burnSeconds = kFallenBaseFireSeconds;
        fight.defenceMax = baseDefenceOf(level);
        fight.defenceLeft = fight.defenceMax - fight.defenceMax / 5;
    }
    const auto stores = storesOf(level);
    for (const auto& [kind, amount] : march.plunder) {
        const auto store = std::ranges::find(stores, kind, &Store::kind);
        fight.taken.push_back(
            {.kind = kind, .amount = amount, .within = store == stores.end() ? amount : store->had / 4});
    }
    deliverBattleReport(player, fight, false);
    if (isWon)
        changeBase(player, base->nPos, [](RMap_Ship& fallen) { fallen.nStatus = fallen.nStatus / 10 * 10 + 1; });
}

/// An event monster stays until its hit points run out: a won attack takes its share, and every attack is reported.
void strikeEventMonster(Player& player, March& march, const RMap_Monster& monster,
                        const table::map_monster_map_monster& row, bool isWon, int64_t at) {
    const int factor = rules::eventMonsterCost(row.map_monsterlv()).factor;
    const EventMonsterHit hit = hitEventMonster(player, monster.nPos, factor, march.isBoosted);
    const int lost = isWon ? std::min<int>(hit.damage, monster.nHpPct) : 0;
    EventMonsterFight report{.tileId = monster.nPos,
                             .monsterId = monster.nID,
                             .multiple = march.isBoosted ? factor / 10 : 100,
                             .hpLeft = monster.nHpPct - lost,
                             .hpLost = lost,
                             .attacks = hit.attacks,
                             .bonus = hit.bonus,
                             .experience = isWon ? row.map_monsterlv() * kEventMonsterExperience : 0};
    if (isWon && row.map_eventmonsteraward() > 0)
        march.found.push_back(drawDrop(player, row.map_eventmonsteraward()));
    if (report.hpLeft <= 0) {
        if (row.map_monster_drop1() > 0)
            march.found.emplace_back(row.map_monster_drop1(), 1);
        march.killedAlien = march.target;
        march.alienLeaves = at + battleSeconds();
    } else if (lost > 0) {
        changeAlien(player, monster.nPos,
                    [left = report.hpLeft](RMap_Monster& alien) { alien.nHpPct = static_cast<int16_t>(left); });
    }
    if (report.experience > 0)
        player.grant(rewardId::kExperience, report.experience);
    report.drops = march.found;
    deliverEventMonsterReport(player, report);
}

} // namespace

EmailDetectPara reportOn(Player& player, int target) {
    const Tile tile = utils::getPos(target);
    const RMap_Ship* base = baseAt(player, target);
    const int level = levelOf(base);
    EmailDetectPara report{.subType = EMAIL_SUB_TYPE_DETECT,
                           .nSuc = 1,
                           .x = tile.x,
                           .y = tile.y,
                           .tarType = kScoutedBase,
                           .playerName = base ? base->sName : std::string(),
                           .nDetchName = player.basic().strName,
                           .stIcon =
                               base ? iconOf(*base) : SIcon{.nType = ICON_TYPE_System, .nIconID = 1 + level % 10}};
    for (const Store& store : storesOf(level))
        report.resData.vResUnit.push_back({.id = store.kind, .had = store.had, .unCollect = store.unCollected});
    std::vector<EMailUnit> ships;
    for (const auto& [type, count] : garrisonOf(level))
        ships.push_back({.nKey = type, .nValue = count});
    std::vector<EMailUnit> turrets;
    for (const TurretInFight& turret : turretsOf(level))
        turrets.push_back({.nValue = turret.level});
    report.vforces.vForces = {{.id = kScoutedFleet, .vTeam = std::move(ships)},
                              {.id = kScoutedTurrets, .vTeam = std::move(turrets)}};
    return report;
}

void fight(Player& player, March& march, int64_t at) {
    Marches& all = marches(player.world());
    RMap_Line& line = march.line;
    const int fleet = line.nTpFlag % LINE_TROOPFLAG_WAYOUT % LINE_TROOPFLAG_FIGHT;
    const int targetKind = march.line.nPointType % 10000;
    const RMap_Monster* alien = targetKind == RMAP_ITEM_TYPE_Monster ? alienAt(player, march.target) : nullptr;
    const RMap_Ship* base = targetKind == RMAP_ITEM_TYPE_Ship ? baseAt(player, march.target) : nullptr;
    // An alien that has left the map before the fleet came leaves nothing to fight, and so does a base that has left
    // its tile or raised its shield meanwhile: the fleet turns for home as it came.
    const bool isFought = targetKind == RMAP_ITEM_TYPE_Monster ? alien != nullptr
                          : targetKind == RMAP_ITEM_TYPE_Ship  ? base && base->nStatus / 10 == 0
                                                               : true;
    const bool isWon = isFought && all.nextWin.value_or(1);
    const int survivors = all.nextSurvivors.value_or(isWon || !isFought ? fleet : halved(fleet));
    all.nextWin.reset();
    all.nextSurvivors.reset();
    const int travel = march.home ? rallyHomeSeconds(player, march) : march.travel;
    BtResutInfo result{.nLnID = line.nID,
                       .nWin = isWon ? 1 : 0,
                       .nTpFlag = troopFlag(march.kind, survivors, false),
                       .nRetTime = travel + battleSeconds()};
    player.send(SCPushBatRelt{.stInfo = result});
    const std::vector<std::pair<int, int>> fleetBefore = shipsByType(player, march);
    const auto [shipsLost, powerLost] = isFought && !isWon ? loseShips(player, march) : std::pair<int, int64_t>{};
    const auto* alienRow = alien ? table::map_monster_map_monster::find(alien->nID) : nullptr;
    if (alienRow && alienRow->map_monster_type() == rules::kEventMonsterType) {
        strikeEventMonster(player, march, *alien, *alienRow, isWon, at);
    } else if (alien) {
        const auto* row = alienRow;
        const int level = row ? row->map_monsterlv() : 1;
        AlienFight report{.tileId = march.target,
                          .monsterId = alien->nID,
                          .level = level,
                          .isWon = isWon,
                          .isFirstKill = isWon && level > player.basic().nMaxLevelMonsterKilled,
                          .shipsLost = shipsLost,
                          .shipsLeft = shipsOf(player, march),
                          .powerChange = -powerLost};
        if (isWon) {
            player.basic().nMaxLevelMonsterKilled = std::max(player.basic().nMaxLevelMonsterKilled, level);
            countDaily(player, dailyKind::kAlienHunt);
            earnActivityPoints(player, pointRule::kAlienOfLevel + level);
            // What the alien leaves is drawn now, for the report, and comes home with the fleet.
            if (row) {
                march.found.push_back(drawDrop(player, row->map_monsteraward()));
                if (row->map_monster_drop1() > 0)
                    march.found.emplace_back(row->map_monster_drop1(), 1);
            }
            report.drops = march.found;
            march.killedAlien = march.target;
            march.alienLeaves = at + battleSeconds();
        }
        deliverMonsterReport(player, report);
    }
    if (isWon && base)
        plunder(player, march);
    if (isFought && base) {
        reportAttack(player, march, fleetBefore, isWon);
        countTask(player, taskKind::kAttack, 0, 1);
    }
    if (isWon && targetKind == RMAP_ITEM_TYPE_Throne)
        takeThrone(player);
    // The way home keeps the line's id, runs from the target back to the base, and carries the result.
    std::swap(line.nPos1, line.nPos2);
    if (march.home)
        line.nPos2 = march.home;
    line.nPointType = line.nPointType % 10000 * 10000 + line.nPointType / 10000;
    line.nTpFlag = troopFlag(march.kind, survivors, false);
    line.nAllTime = result.nRetTime;
    line.vResult = {result};
    march.phase = Phase::Home;
    march.legStart = at;
    march.next = at + result.nRetTime;
    setLeg(player, march, TROOP_STATE_BACK, result.nRetTime,
           static_cast<int>(std::clamp<int64_t>(player.now() - at, 0, result.nRetTime)));
}

} // namespace brim::server::marching

namespace brim::server {

proto::SIcon iconOf(const proto::RMap_Ship& base) {
    return {.nType = ProtocolConst::ICON_TYPE_System, .nIconID = 1 + marching::levelOf(&base) % 10, .pid = base.nID};
}

} // namespace brim::server
