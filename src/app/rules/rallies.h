#pragma once

#include <cstdint>

#include "protocol/records/SAttShip.h"

namespace brim::rules {

/// How much of a phase from `start` to `end` has run at `now`, from 0 to 1. A phase of no length has run its course.
double phaseDone(double start, double end, double now);

/// The ships of a fleet, of every type.
int64_t shipsIn(const proto::SAttShip& fleet);

/// Whether a side of a rally has room for more ships: one whose ships fill its room takes nobody more, whatever
/// places it has left. A side that tells no room has room.
bool hasShipRoom(int shipsIn, int shipRoom);

/// What a player can do on a rally's screen.
enum class RallyAction { disband, join, speedUp, sendBack, reinforce };

/// Where a rally stands, as far as the rights on its screen go.
struct RallyPhase {
    /// The whole rally has left for its target.
    bool isSetOut = false;
    /// Of the waiting before it sets out.
    bool hasTimeLeft = false;
    /// The member whose troop the action is about has reached the rally point.
    bool isMemberArrived = false;
    /// The side on the screen is the one that is attacked.
    bool isDefending = false;
};

/// Whether `viewer` may do that, on a side that `leader` leads. `member` is the player whose troop a speed-up or a
/// send-back is about, and 0 for the other actions.
bool rallyAllows(RallyAction action, int viewer, int leader, int member, const RallyPhase& phase);

} // namespace brim::rules
