/*
 * Turns the account of one fight into the report that either side reads, and delivers it by mail.
 * The account holds losses but no kills, so each side's kills are shared out from what the other
 * side lost. fleetInFight and withLosses set the losses on which these sums rest. A report is made
 * for its reader by swapping attack and defence, and the delivery also enters the outcome in the
 * reader's statistics.
 */
#include "devserver/features/fightReports.h"
#include "devserver/features/production.h"

#include <chrono>
#include <numeric>

#include "devserver/features/mailbox.h"
#include "devserver/features/research.h"
#include "protocol/ProtocolConst.h"
#include "tables/battle_report_Sheet1.h"
#include <fmt/core.h>

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// A turret fires as hard as this many ships for each of its levels.
constexpr int kTurretWeight = 50;

// Counts ships only; lost traps are left out here but do weigh in powerLostBy.
int lostBy(const FightSide& side) {
    int lost = 0;
    for (const FleetInFight& fleet : side.fleets)
        for (const ShipsInFight& ships : fleet.ships)
            lost += ships.lost;
    return lost;
}

// The power of the ships that were lost, not of the whole group.
int64_t powerOf(const ShipsInFight& ships) {
    return powerOfShips(ships.type, ships.lost);
}

int64_t powerLostBy(const FightSide& side) {
    int64_t power = 0;
    for (const FleetInFight& fleet : side.fleets)
        for (const ShipsInFight& ships : fleet.ships)
            power += powerOf(ships);
    for (const ShipsInFight& traps : side.traps)
        power += powerOf(traps);
    return power;
}

/// Shares out what a side destroyed among its ships and turrets by their weight, the rest of the rounding going to
/// the first. Answers one share for each ship type of each fleet in order, then one for each turret.
std::vector<int> killsOf(const FightSide& side, int destroyed) {
    // Ships weigh by their survivors, so a group that was wiped out gets no share by weight. The
    // order, ships first and turrets after, is the one in which formationsOf takes the shares.
    std::vector<int> weights;
    for (const FleetInFight& fleet : side.fleets)
        for (const ShipsInFight& ships : fleet.ships)
            weights.push_back(ships.count - ships.lost);
    for (const TurretInFight& turret : side.turrets)
        weights.push_back(kTurretWeight * turret.level);
    const int64_t total = std::reduce(weights.begin(), weights.end(), int64_t{0});
    std::vector<int> kills(weights.size());
    // With no survivors and no turrets there is nobody to credit, and all the kills stay 0 even if
    // the other side had losses.
    if (total <= 0 || kills.empty())
        return kills;
    int given = 0;
    // Each share is rounded down, in 64 bits so that the product cannot overflow. With 10
    // destroyed and weights of 100, 100 and 150 (a turret of level 3), the shares are 2, 2 and 4;
    // the 2 left over make the first 4, and the sum is 10 again.
    for (size_t each = 0; each < weights.size(); ++each)
        given += kills[each] = static_cast<int>(int64_t{destroyed} * weights[each] / total);
    kills.front() += destroyed - given;
    return kills;
}

BattleSideInfo sideInfo(const FightSide& side, const FightSide& other) {
    int ships = 0, lost = 0;
    for (const FleetInFight& fleet : side.fleets)
        for (const ShipsInFight& each : fleet.ships) {
            ships += each.count;
            lost += each.lost;
        }
    // Kept apart from the ships: traps raise neither the losses nor the survivors, but their power
    // is part of powerLoss, which is given as a negative number.
    int trapsLost = 0;
    for (const ShipsInFight& traps : side.traps)
        trapsLost += traps.lost;
    return {.name = side.name,
            .gStName = side.tag,
            .nPos = side.pos,
            .stIcon = side.icon,
            .killNum = lostBy(other),
            .lossNum = lost,
            .lossTrapNum = trapsLost,
            .surviveNum = ships - lost,
            .powerLoss = static_cast<int>(-powerLostBy(side))};
}

AllFightFormations formationsOf(const FightSide& side, const FightSide& other) {
    const std::vector<int> kills = killsOf(side, lostBy(other));
    AllFightFormations all;
    // Runs on through the ships and then the turrets without starting over, since killsOf answers
    // one flat list in that order.
    size_t share = 0;
    for (const FleetInFight& fleet : side.fleets) {
        FightFormation formation{.name = fleet.name, .nPid = fleet.pid};
        for (const ShipsInFight& ships : fleet.ships)
            formation.vFormationUnit.push_back({.id = ships.type,
                                                .t = ships.count,
                                                .k = kills[share++],
                                                .s = ships.count - ships.lost,
                                                .l = ships.lost});
        all.vFormation.push_back(std::move(formation));
    }
    // The turrets stand with the base's own fleet; a turret's level takes the place of its losses, and it adds
    // nothing to the fleet's total, which counts ships.
    if (!side.turrets.empty()) {
        // A base without any fleet still needs a formation to hold its turrets, so one is made
        // under the side's name.
        if (all.vFormation.empty())
            all.vFormation.push_back({.name = side.name});
        for (const TurretInFight& turret : side.turrets)
            all.vFormation.front().vFormationUnit.push_back(
                {.id = turret.type, .t = 0, .k = kills[share++], .l = turret.level});
    }
    return all;
}

} // namespace

// Types with no ships are left out. A losing fleet loses half of each type, rounded down: 7 ships
// lose 3 and a single ship loses none. A winning fleet loses nothing.
FleetInFight fleetInFight(std::string name, int pid, const std::vector<std::pair<int, int>>& ships, bool isLost) {
    FleetInFight fleet{.name = std::move(name), .pid = pid};
    for (const auto& [type, count] : ships)
        if (count > 0)
            fleet.ships.push_back({.type = type, .count = count, .lost = isLost ? count / 2 : 0});
    return fleet;
}

// Works on its own copy and sets every loss anew by the rule of fleetInFight, so losses already in
// the fleet are replaced, not added to.
FleetInFight withLosses(FleetInFight fleet, bool isLost) {
    for (ShipsInFight& ships : fleet.ships)
        ships.lost = isLost ? ships.count / 2 : 0;
    return fleet;
}

CFightResultInfo reportOf(const FightAccount& fight, bool isDefender) {
    const FightSide& mine = isDefender ? fight.defence : fight.attack;
    const FightSide& theirs = isDefender ? fight.attack : fight.defence;
    // The reader has won when exactly one of the two holds: the attack won, or he is the defender.
    // Own and enemy information follow the reader, but battleDetail is the attacker's formation
    // and defenseDetail the defender's in both reports. The defence values stay 0 unless the fight
    // set a fire.
    CFightResultInfo report{.subType = EMAIL_SUB_TYPE_FIGHT,
                            .sBatUid = fight.battleId,
                            .isWin = fight.attackWon != isDefender ? 1 : 0,
                            .isDefense = isDefender ? 1 : 0,
                            .mineInfo = sideInfo(mine, theirs),
                            .enemyInfo = sideInfo(theirs, mine),
                            .battleDetail = formationsOf(fight.attack, fight.defence),
                            .defenseDetail = formationsOf(fight.defence, fight.attack),
                            .nBrTime = fight.burnSeconds,
                            .nCurDef = fight.burnSeconds > 0 ? fight.defenceLeft : 0,
                            .nMaxDef = fight.burnSeconds > 0 ? fight.defenceMax : 0};
    // What the attackers took is a gain in their report and a loss in the defender's.
    for (const TakenInFight& taken : fight.taken)
        if (taken.amount > 0)
            report.mineResInfo.vGainInfo.push_back(
                {.id = taken.kind,
                 .plunderNum = static_cast<int>(isDefender ? -taken.amount : taken.amount),
                 .bNum = static_cast<int>(std::max(taken.within, taken.amount))});
    // The report's screen shows the bonuses of the reader's own side from the record of the other's.
    report.enemyForcesAttr.vAttr = mine.attributes;
    report.mineForcesAttr.vAttr = theirs.attributes;
    return report;
}

std::string battleId(int64_t when, int number) {
    using namespace std::chrono;
    // The day is taken in UTC. Only the last four digits of the number are used, filled up with
    // zeros: 12345 ends the id in 2345, and 7 in 0007.
    const year_month_day day{floor<days>(sys_seconds(seconds(when)))};
    return fmt::format("B-{}-{:02}{:02}-{:04}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                       static_cast<unsigned>(day.day()), number % 10000);
}

std::vector<TroopForcesAttrItem> attributesOf(const Player& player, int fleetSize) {
    // The fleet's size comes from the caller and stands first; the loop passes over its row so
    // that it does not appear twice, and leaves out bonuses of 0.
    std::vector<TroopForcesAttrItem> attributes{{.nExclID = kFleetSizeAttribute, .nValue = fleetSize}};
    const rules::Effects effects = effectsOf(player);
    for (const auto& row : table::battle_report_Sheet1::rows())
        if (row.id() != kFleetSizeAttribute && effects[row.id()] != 0)
            attributes.push_back({.nExclID = row.id(), .nValue = effects[row.id()]});
    return attributes;
}

void deliverBattleReport(Player& player, const FightAccount& fight, bool isDefender) {
    const FightSide& mine = isDefender ? fight.defence : fight.attack;
    const FightSide& theirs = isDefender ? fight.attack : fight.defence;
    const bool isWon = fight.attackWon != isDefender;
    PlayerBasicInfo& record = player.basic();
    // An attack counts as a victory or a failure; of the defences only the victories are counted.
    if (!isDefender)
        ++(isWon ? record.nStatAttackVictory : record.nStatAttackFailed);
    else if (isWon)
        ++record.nStatDefenseVictory;
    // Takes in everything the other side's fleets lost, even where allies of the reader did the
    // fighting.
    record.nKillEnemy += lostBy(theirs);
    // Losses, unlike kills, are the reader's own: fleets of others on his side are told apart by
    // their pid and left out.
    for (const FleetInFight& fleet : mine.fleets)
        if (fleet.pid == record.pid)
            for (const ShipsInFight& ships : fleet.ships)
                record.nStatFleetLosses += ships.lost;

    mails::Postman post(player);
    post.deliver(post.report(mails::Kind::Fight, SCFightResultEMail{.text = reportOf(fight, isDefender)}, 0));
}

} // namespace brim::server
