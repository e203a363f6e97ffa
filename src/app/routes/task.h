#pragma once

#include "framework/EventMgr.h"

namespace brim::event {

BRIM_EVENT(REFRESH_TASK);
/// The city's task bar should redraw.
BRIM_EVENT(REFRESH_TASK_TIPS);
/// With the task's id.
BRIM_EVENT(TASK_COMPELETE, int);
BRIM_EVENT(REFRESH_DAILY_TASK);

} // namespace brim::event
