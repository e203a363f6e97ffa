#pragma once

#include "platform/base/Clock.h"
#include "protocol/records/Troop.h"

namespace brim {

/// One of the player's troops on the world map: the server's record, with a timer that runs between messages.
struct OwnTroop {
    int nID = 0;
    /// One of the TROOP_STATE constants.
    int nState = 0;
    /// The seconds that this state lasts, and those of them that have passed.
    int nAllTime = 0;
    double nCurTime = 0;
    int nMoveSpeed = 0;
    int nTargetPos = 0;
    proto::Formation stFM;
    int nLineID = 0;

    double leftTime = 0;
    /// Set whenever the whole seconds left change; the map's troop bar clears it when it has drawn them.
    bool updateFlag = false;

    static OwnTroop from(const proto::Troop& troop);
    void advance(Seconds dt);
};

} // namespace brim
