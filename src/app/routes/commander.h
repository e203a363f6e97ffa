#pragma once

#include "framework/EventMgr.h"
#include "protocol/commander.h"

namespace brim::route {

/// The attributes of the player's own commander.
struct CommanderInfoLayer {
    proto::SCOtherCommanderInfoResp profile;
};

/// Another player's profile.
struct CommanderOtherLayer {
    proto::SCOtherCommanderInfoResp profile;
};

} // namespace brim::route

namespace brim::event {

BRIM_EVENT(REFRESH_SKILL_INFO);

} // namespace brim::event
