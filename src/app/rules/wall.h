#pragma once

#include "protocol/records/CWallStatusInfo.h"

namespace brim::rules {

/// What can be said of the wall at one moment.
struct WallStatus {
    /// Of its defence. A wall without a maximum is intact.
    double fraction = 1;
    bool isDamaged = false;
    bool isBurning = false;
    /// Seconds until the next repair; 0 once it is allowed.
    double cooldown = 0;
    bool canRepair = false;
};

WallStatus wallStatus(const proto::CWallStatusInfo& wall, double now);

/// The defence that one repair restores.
int wallRepairStep();
/// In credits.
int fireFightingPrice();

} // namespace brim::rules
