// The player's own troops as the server keeps them, for journeys that need a fleet in a given state: one sent out, a
// state changed, one come home. The marches that fly them are the marches' feature.

#include "devserver/core/Feature.h"
#include "protocol/change.h"
#include "protocol/march.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// The fleet takes up to this many of each of the first kinds at home.
constexpr int kShipsOfAKind = 20;
constexpr size_t kKinds = 3;

int stateArgument(Arguments& args) {
    static const std::map<std::string, int, std::less<>> kStates = {
        {"move", TROOP_STATE_MOVE},   {"back", TROOP_STATE_BACK},          {"mine", TROOP_STATE_MINE},
        {"fight", TROOP_STATE_FIGHT}, {"rally", TROOP_STATE_RallyWaiting}, {"reinforce", TROOP_STATE_GangGivenOver}};
    const auto found = kStates.find(args.word());
    require(found != kStates.end(), ErrorCode::NotPossibleNow);
    return found->second;
}

Formation someShips(const Player& player) {
    Formation fleet;
    for (const ForceUnit& force : player.data().stForce.vForce)
        if (force.nAlive > 0 && fleet.vTroop.size() < kKinds)
            fleet.vTroop.push_back({force.nExlID, std::min(force.nAlive, kShipsOfAKind)});
    return fleet;
}

Troop* findTroop(Player& player, int id) {
    auto& troops = player.data().stTroop.vTroop;
    const auto found = std::ranges::find(troops, id, &Troop::nID);
    return found != troops.end() ? &*found : nullptr;
}

void ownTroops(Features& features) {
    // A new troop at the target tile, SECONDS into its state of SECONDS in all.
    features.command("troop-out X,Y move|back|mine|fight|rally|reinforce SECONDS [ELAPSED]",
                     [](Player& player, Arguments& args) {
                         const int target = tileArgument(player, args);
                         const int state = stateArgument(args);
                         const int seconds = args.integer();
                         const int elapsed = args.isEmpty() ? 0 : args.integer();
                         require(seconds >= 0 && elapsed >= 0 && elapsed <= seconds, ErrorCode::NotPossibleNow);
                         auto& troops = player.data().stTroop.vTroop;
                         const int id = troops.empty() ? 1 : std::ranges::max(troops, {}, &Troop::nID).nID + 1;
                         const Troop troop{.nID = id,
                                           .nState = state,
                                           .nAllTime = seconds,
                                           .nCurTime = elapsed,
                                           .nTargetPos = target,
                                           .stFM = someShips(player)};
                         troops.push_back(troop);
                         player.send(SCPushAddTroop{.stTroop = troop});
                     });
    // The troop goes on in another state, from its start.
    features.command("troop-state ID move|back|mine|fight|rally|reinforce SECONDS",
                     [](Player& player, Arguments& args) {
                         Troop* troop = findTroop(player, args.integer());
                         require(troop != nullptr, ErrorCode::NotPossibleNow);
                         troop->nState = stateArgument(args);
                         troop->nAllTime = args.integer();
                         troop->nCurTime = 0;
                         const int id = troop->nID;
                         player.send(SCPlayerInfoChange{.vTroop = {{id, TROOP_CHANGE_STATE, 0, troop->nState},
                                                                   {id, TROOP_CHANGE_AllTime, 0, troop->nAllTime},
                                                                   {id, TROOP_CHANGE_CurTime, 0, 0}}});
                     });
    features.command("troop-home ID", [](Player& player, Arguments& args) {
        const int id = args.integer();
        require(findTroop(player, id) != nullptr, ErrorCode::NotPossibleNow);
        std::erase_if(player.data().stTroop.vTroop, [id](const Troop& troop) { return troop.nID == id; });
        player.send(SCPlayerInfoChange{.vTroop = {{id, TROOP_CHANGE_DEL, 0, 0}}});
    });
}

REGISTER_FEATURE(ownTroops);

} // namespace
} // namespace brim::server
