#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devserver/core/World.h"
#include "protocol/records/PlayerSearchInfo.h"

namespace brim::server {

/// The throne war's phase, as the banners and the map's throne show it alike: one of `WangzuoTipState_*`, the server
/// second at which it ends, and the tag of the alliance that B2 and P2 name.
struct ThroneWarPhase {
    int state = 0;
    int64_t endsAt = 0;
    std::string allianceTag;
    /// The alliance that has taken the throne in this war, which wins the war when it ends; 0 while none has.
    int takenBy = 0;
};

/// The phase now. The kingdom starts between two wars (NotShow); a phase that has ended gives way to the next one as
/// the server's clock goes on (B1, B2, P1, P2, NotShow and round again), unless the map is held still.
const ThroneWarPhase& throneWarPhase(World& world);

/// A won attack on the throne while the war runs: the player's alliance takes it and guards it through P2, whose time
/// starts again, and wins the war if it still holds the throne when P2 ends.
void takeThrone(Player& player);

/// Whom the throne's screens offer before any name is typed (the player search's default list): the player and the
/// bases of the alliance that won the throne first, then the kingdom's other commanders, each by power.
std::vector<proto::PlayerSearchInfo> throneCandidates(Player& player);

} // namespace brim::server
