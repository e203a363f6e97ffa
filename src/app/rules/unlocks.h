#pragma once

#include <map>
#include <optional>
#include <string>

/// Which building levels bring new ships and radar details.
namespace brim::rules {

struct LevelUnlock {
    int unLockLevel = 0;
    /// For a dock or the defence centre: a row of ship_ship.
    int unlockShip = 0;
    /// For the radar: what it tells from then on.
    std::string unlockDes;
};

/// The nearest level, from `level` up, at which a building of this type unlocks something.
std::optional<LevelUnlock> nextUnlock(int type, int level);

struct ShipUnlock {
    int unLockType = 0;
    int unLockLevel = 0;
};

/// The building type and its lowest level that unlock each ship. A ship without an entry stays locked.
std::map<int, ShipUnlock> shipUnlocks();

} // namespace brim::rules
