#pragma once

#include "framework/EventMgr.h"

namespace brim::event {

/// The player's post, or the alliance that won the throne, has changed.
BRIM_EVENT(THRONE_CHANGE_KING);

} // namespace brim::event
