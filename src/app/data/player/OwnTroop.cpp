/*
 * Copies a troop from the server's record and counts its state's time on locally between messages.
 */
#include "app/data/player/OwnTroop.h"

#include <cmath>

namespace brim {

OwnTroop OwnTroop::from(const proto::Troop& troop) {
    const double elapsed = troop.nCurTime;
    return {.nID = troop.nID,
            .nState = troop.nState,
            .nAllTime = troop.nAllTime,
            .nCurTime = elapsed,
            .nMoveSpeed = troop.nMoveSpeed,
            .nTargetPos = troop.nTargetPos,
            .stFM = troop.stFM,
            .nLineID = troop.nLineID,
            .leftTime = troop.nAllTime - elapsed};
}

void OwnTroop::advance(Seconds dt) {
    nCurTime = std::min<double>(nCurTime + dt.count(), nAllTime);
    const double left = nAllTime - nCurTime;
    // A drop from 10.2 to 9.9 seconds sets the flag, one from 9.9 to 9.5 doesn't; |= keeps a
    // change that isn't drawn yet.
    updateFlag |= std::ceil(left) != std::ceil(leftTime);
    leftTime = left;
}

} // namespace brim
