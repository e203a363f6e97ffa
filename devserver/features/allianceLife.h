#pragma once

#include "devserver/core/Player.h"
#include "protocol/records/GangGroupInfo.h"

namespace brim::server {

/// What the alliance's details say of its technologies, its research and the member's donation cooldown.
void fillAllianceDetails(Player& player, proto::GangGroupInfo& details);

/// The alliance's open requests for help, as a member's login brings them.
void sendHelpList(Player& player);

} // namespace brim::server
