#pragma once

#include "framework/EventMgr.h"

namespace brim::event {

/// With the sheet that has changed.
BRIM_EVENT(REFRESH_BENEFIT, int);

} // namespace brim::event
