/*
 * Passes the player's current name to the help desk, except on desktop or where the host lacks the
 * call.
 */
#pragma once

#include "app/data/player/PlayerinfoMgr.h"
#include "platform/base/Bridge.h"

namespace brim {

inline void tellHelpDeskPlayerName() {
    if (!bridge().isDesktop() && bridge().offers(HostCall::SetHelpDeskUser))
        bridge().call(HostCall::SetHelpDeskUser, Json::object({{"name", playerinfoMgr().basic().strName}}));
}

} // namespace brim
