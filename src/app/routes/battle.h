#pragma once

#include <optional>

#include "framework/EventMgr.h"

namespace brim::route {

/// The marches that are coming at the player.
struct BeAttackingListLayer {};

/// A rally, with a slot for each fleet in it: it closes once the battle is no longer held.
struct MassDetailLayer {
    int battleId = 0;
};

/// Speeds up a march with an item. The march is a line of the map, an own march, or a rally member's troop.
struct BattleSpeedUpLayer {
    /// The line of a march on the map; -1 for the others.
    int lineId = -1;
    /// An own march, by its troop id.
    int troopId = -1;
    /// A member's troop in a rally.
    int rallyId = -1;
    int memberTroopId = -1;
};

} // namespace brim::route

namespace brim::event {

BRIM_EVENT(REFRESH_ATTACKLIST);
BRIM_EVENT(DELETE_ATTACKLIST);
/// With the battle's id, when only one has changed.
BRIM_EVENT(REFRESH_RALLY, std::optional<int>);

} // namespace brim::event
