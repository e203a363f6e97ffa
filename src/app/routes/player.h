#pragma once

#include <optional>
#include <string>

#include "framework/EventMgr.h"

// What the player's record announces.
namespace brim {

struct FleetCount {
    /// A ship or trap type.
    int id = 0;
    int num = 0;
};

namespace proto {
struct Troop;
}

namespace event {

/// Credits or a resource changed.
BRIM_EVENT(REFRESH_DIAMOND);
/// These two follow almost every change message, before its countdowns, buildings, ships and troops are applied.
BRIM_EVENT(REFRESH_MAINCITY_INFO);
BRIM_EVENT(UPDATE_RES);
/// With the gain, if the server named one.
BRIM_EVENT(REFRESH_POWER, std::optional<int>);
BRIM_EVENT(REFRESH_POWER_REDUCE);
BRIM_EVENT(COMMANDER_LEVELUP);
BRIM_EVENT(REFRESH_PLAYER_ICON);
BRIM_EVENT(REFRESH_NICKNAME);
/// Whether a rewarded video can be offered may have changed.
BRIM_EVENT(REFRESH_AD);
/// The gathering speed that items give changed.
BRIM_EVENT(CHANGE_MINRATE_E);

/// Without data when only the number of injured ships changed.
BRIM_EVENT(REFRESH_FLEET_NUM, std::optional<FleetCount>);
BRIM_EVENT(INJURY_CHANGE);

/// Comes just before the troop enters `nTroopdata`.
BRIM_EVENT(ADD_TROOP, proto::Troop);
/// These three carry the troop's id. The first comes at once with a new state; the second once for each message that
/// changed the troop's state or times.
BRIM_EVENT(REFRESH_TROOP_STATE, int);
BRIM_EVENT(UPDATE_TROOP_STATE, int);
BRIM_EVENT(DEL_TROOP, int);

/// The recommended store pack was chosen again.
BRIM_EVENT(RMBSHOP_TUIJIANID);

} // namespace event

} // namespace brim
