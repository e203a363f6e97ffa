#pragma once

#include "protocol/player.h"

namespace brim {

/// The countdowns in which the guide's three mines fill.
struct MineCountdowns {
    proto::CDItem crystalMine;
    proto::CDItem firstPlant;
    proto::CDItem secondPlant;
};

/// Brings the guide's opening record to where the base stands at a saved step. Throws if the record lacks a slot.
void advanceScriptedBase(proto::SCUserData& login, MineCountdowns& mines, int step);

} // namespace brim
