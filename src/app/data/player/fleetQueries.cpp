// What the record store answers about ships, traps and troops.

#include <algorithm>
#include <limits>

#include "app/data/player/PlayerinfoMgr.h"
#include "protocol/ProtocolConst.h"

namespace brim {
namespace {

/// The counts are the server's, so their sums must not overflow whatever they are.
void add(int& count, int64_t amount) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits and only then narrowed, so 2,000,000,000 plus 1,000,000,000 stops
    // at 2,147,483,647 instead of wrapping round.
    count = static_cast<int>(std::clamp<int64_t>(count + amount, Limits::min(), Limits::max()));
}

// Walks the map in the order of its keys and answers the first match, or null. The pointer leads
// into the map itself, so it must not be kept once that entry may have been erased.
const OwnTroop* findTroopIf(const std::map<int, OwnTroop>& troops, auto matches) {
    const auto found = std::ranges::find_if(troops, [&](const auto& entry) { return matches(entry.second); });
    return found != troops.end() ? &found->second : nullptr;
}

} // namespace

int PlayerinfoMgr::getForceCount(int shipType) const {
    const auto found = nForceData.find(shipType);
    return found != nForceData.end() ? found->second.nAlive : 0;
}

int PlayerinfoMgr::getMineCount(int trapType) const {
    const auto found = nTrapData.find(trapType);
    return found != nTrapData.end() ? found->second.nCnt : 0;
}

int64_t PlayerinfoMgr::getAllMineCount() const {
    int64_t count = 0;
    for (const auto& [type, trap] : nTrapData)
        count += trap.nCnt;
    return count;
}

// Starts from the living ships of each type and takes off those that troops carry: 50 alive with
// 20 and 10 under way leave 30 minus 10, that is 20. A type that only a troop names is skipped,
// and a type whose ships are all out stays listed with 0.
CountsByType PlayerinfoMgr::getForceData() const {
    CountsByType atHome;
    for (const auto& [type, force] : nForceData)
        atHome[type] = force.nAlive;
    for (const auto& [id, troop] : nTroopdata)
        for (const auto& [type, count] : troop.stFM.vTroop)
            if (atHome.contains(type))
                add(atHome[type], -int64_t(count));
    return atHome;
}

// The sums `alive` and `injured` take in ships that are out with troops, while the maps by type
// tell home and away apart.
ForceTotals PlayerinfoMgr::getForceTotalData() const {
    ForceTotals totals = {.trapCount = getAllMineCount()};
    for (const auto& [type, force] : nForceData) {
        totals.alive += force.nAlive;
        totals.injured += force.nInjured;
        if (force.nAlive > 0)
            totals.shipsAtHome[type] = force.nAlive;
        if (force.nInjured != 0)
            totals.shipsInjured[type] = force.nInjured;
    }
    for (const auto& [id, troop] : nTroopdata) {
        for (const auto& [type, count] : troop.stFM.vTroop) {
            // This check comes before the subscripts below, which would otherwise create an entry
            // for a type with no ships at home.
            if (!totals.shipsAtHome.contains(type))
                continue;
            add(totals.shipsOut[type], count);
            add(totals.shipsAtHome[type], -int64_t(count));
            // A type leaves the map as soon as nothing of it is left, so the map holds positive
            // counts only, unlike the result of `getForceData`.
            if (totals.shipsAtHome[type] <= 0)
                totals.shipsAtHome.erase(type);
        }
    }
    for (const auto& [type, trap] : nTrapData)
        totals.traps[type] = trap.nCnt;
    return totals;
}

OwnTroop* PlayerinfoMgr::findTroop(int id) {
    const auto found = nTroopdata.find(id);
    return found != nTroopdata.end() ? &found->second : nullptr;
}

const OwnTroop* PlayerinfoMgr::findTroopByPos(int tileId) const {
    return findTroopIf(nTroopdata, [&](const OwnTroop& troop) { return troop.nTargetPos == tileId; });
}

// A troop with this target in another state, such as `TROOP_STATE_BACK`, does not match.
const OwnTroop* PlayerinfoMgr::findForceGreed(int tileId) const {
    return findTroopIf(nTroopdata, [&](const OwnTroop& troop) {
        return troop.nTargetPos == tileId &&
               (troop.nState == ProtocolConst::TROOP_STATE_MOVE || troop.nState == ProtocolConst::TROOP_STATE_MINE);
    });
}

// Answers the `nID` of the troop on that line, or -1 if no troop has it.
int PlayerinfoMgr::findTrapByLineID(int lineId) const {
    const OwnTroop* found = findTroopIf(nTroopdata, [&](const OwnTroop& troop) { return troop.nLineID == lineId; });
    return found ? found->nID : -1;
}

} // namespace brim
