#pragma once

#include "framework/EventMgr.h"

namespace brim::route {

/// The benefit centre.
struct MainBenefit {};

/// The events that run and those to come.
struct ActivityCenterLayer {};

} // namespace brim::route

namespace brim::event {

/// With the sheet that has changed.
BRIM_EVENT(REFRESH_BENEFIT, int);

} // namespace brim::event
