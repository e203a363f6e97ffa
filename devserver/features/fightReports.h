#pragma once

// The battle report of a fight between fleets at a base, written for either side from one account of the fight.

#include <string>
#include <vector>

#include "devserver/core/Player.h"
#include "protocol/mail.h"

namespace brim::server {

/// Ships of one type in a fight: how many came and how many of them were lost.
struct ShipsInFight {
    int type = 0;
    int count = 0;
    int lost = 0;
};

/// One player's fleet in a fight.
struct FleetInFight {
    std::string name;
    int pid = 0;
    std::vector<ShipsInFight> ships;
};

/// A defence of the base: one of the two turret kinds, and its level.
struct TurretInFight {
    int type = 0;
    int level = 0;
};

/// Who fought on one side, and with what.
struct FightSide {
    std::string name;
    /// The alliance's tag; empty for none.
    std::string tag;
    int pos = 0;
    proto::SIcon icon;
    /// The first is the leader's, or the base's own.
    std::vector<FleetInFight> fleets;
    std::vector<TurretInFight> turrets;
    /// The base's defence facilities, by type, and how many of them were lost.
    std::vector<ShipsInFight> traps;
    /// Bonuses that applied to the side's forces, by row of the report's attribute texts.
    std::vector<proto::TroopForcesAttrItem> attributes;
};

/// A resource that the attackers took from the base, out of what they could have taken.
struct TakenInFight {
    int kind = 0;
    int64_t amount = 0;
    int64_t within = 0;
};

/// What happened in one fight, the same for both sides.
struct FightAccount {
    std::string battleId;
    FightSide attack;
    FightSide defence;
    bool attackWon = false;
    std::vector<TakenInFight> taken;
    /// The base's fire and its defence after the fight; no fire leaves the report without its burn section.
    int burnSeconds = 0;
    int defenceLeft = 0;
    int defenceMax = 0;
};

/// The attribute row that gives the size of a side's fleet, a plain number.
inline constexpr int kFleetSizeAttribute = 1000;

/// A side's fleet, by ship type and count: half of each type lost when it lost, none when it won.
FleetInFight fleetInFight(std::string name, int pid, const std::vector<std::pair<int, int>>& ships, bool isLost);
/// The same fleet as it came out of the fight.
FleetInFight withLosses(FleetInFight fleet, bool isLost);

/// The report as the attacker or as the defender reads it.
proto::CFightResultInfo reportOf(const FightAccount& fight, bool isDefender);

/// A battle id for the report: the day and a number of the fight's own.
std::string battleId(int64_t when, int number);

/// The bonuses that the player's research, buffs and skin give his forces, headed by the size of his fleet.
std::vector<proto::TroopForcesAttrItem> attributesOf(const Player& player, int fleetSize);

/// Counts the fight in the player's record of battles, as the commander's figures show it, then files the report as
/// the attacker or as the defender reads it in the mailbox and brings it as a new mail comes.
void deliverBattleReport(Player& player, const FightAccount& fight, bool isDefender);

} // namespace brim::server
