/*
 * Computes a rally's progress, its ship counts and the actions that a player may take, from the
 * arguments alone.
 */
#include "app/rules/rallies.h"

#include <algorithm>

namespace brim::rules {

double phaseDone(double start, double end, double now) {
    const double total = end - start;
    // Negated so that a NaN length also counts as done, and the division below never meets a zero.
    if (!(total > 0))
        return 1;
    return std::clamp((total - (end - now)) / total, 0.0, 1.0);
}

int64_t shipsIn(const proto::SAttShip& fleet) {
    int64_t sum = 0;
    for (const proto::SAttUint& unit : fleet.vAttInfo)
        sum += unit.nCnt;
    return sum;
}

bool hasShipRoom(int shipsIn, int shipRoom) {
    return shipRoom <= 0 || shipsIn < shipRoom;
}

// Speed-up and send-back differ only in whether the member has arrived, so they are never allowed
// together. With member 0, a leader with a nonzero id would pass the troop test, so callers have
// to name a real member for those two.
bool rallyAllows(RallyAction action, int viewer, int leader, int member, const RallyPhase& phase) {
    const bool isLeader = viewer == leader;
    // The leader looks after the others' troops, and everybody else after his own.
    const bool isTroopInHand = isLeader ? member != viewer : member == viewer;
    switch (action) {
    case RallyAction::disband:
        return isLeader && phase.hasTimeLeft && !phase.isSetOut;
    case RallyAction::join:
        return !isLeader && !phase.isSetOut;
    case RallyAction::speedUp:
        return isTroopInHand && !phase.isSetOut && !phase.isMemberArrived;
    case RallyAction::sendBack:
        return isTroopInHand && !phase.isSetOut && phase.isMemberArrived;
    case RallyAction::reinforce:
        return !isLeader && phase.isDefending;
    }
    return false;
}

} // namespace brim::rules
