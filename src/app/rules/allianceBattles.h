#pragma once

#include "protocol/records/BattleListBasic.h"

namespace brim::rules {

/// How the alliance's battle list shows a battle.
enum class BattleRow {
    /// Of no kind that the list shows.
    none,
    /// An attack on one of the alliance's castle and flags, alone or in a rally.
    building,
    /// One fleet against a player or a monster.
    single,
    /// A rally against anything but an alliance building.
    rally,
};

BattleRow battleRowOf(const proto::BattleListBasic& battle);

/// The player's side defends: its rows are red.
inline bool isDefending(const proto::BattleListBasic& battle) {
    return battle.bRedAlert == 1;
}

/// On its way to the target, rather than gathering for a rally.
bool isMarching(const proto::BattleListBasic& battle);

} // namespace brim::rules
