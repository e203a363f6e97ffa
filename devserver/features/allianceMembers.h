#pragma once

// The members of the kingdom's alliances.

#include <optional>
#include <vector>

#include "devserver/core/Player.h"
#include "protocol/records/GangMember.h"

namespace brim::server {

/// An alliance's members as the player sees them now, as many as its summary counts: its leader, its officers, the
/// bases on the map that fly its colours, and others drawn for it. The player's own alliance keeps what he has done to
/// them, and lists him too. None for an id that names no alliance.
std::vector<proto::GangMember> allianceMembers(Player& player, int gangID);

/// A member of an alliance, and the alliance.
struct FoundMember {
    int gangID = 0;
    proto::GangMember member;
};

/// A member by id, as the lists show him: of the player's own alliance, or of the alliance that drew him.
std::optional<FoundMember> findMember(Player& player, int pid);

/// A member's command centre level: the one of his base on the map, else one drawn for him.
int memberLevel(Player& player, int pid);

} // namespace brim::server
