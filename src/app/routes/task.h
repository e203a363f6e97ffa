#pragma once

#include "framework/EventMgr.h"
#include "platform/base/Geometry.h"
#include "protocol/records/itemData.h"

namespace brim {

struct TaskRewardShown {
    int itemID = 0;
    /// Where its icon stands on the screen.
    Vec2 scrPos;
    int count = 0;
};

} // namespace brim

namespace brim::route {

/// The main task and the side tasks.
struct TaskLayer {};

/// The day's missions.
struct DailyTaskLayer {};

/// A daily mission, with the way to where it is done.
struct DailyTaskInfo {
    int missionId = 0;
};

/// Shows a task's rewards one by one.
struct TaskResult {
    std::vector<proto::itemData> vItems;
};

} // namespace brim::route

namespace brim::event {

/// A resource from a task is to fly to the city's top bar.
BRIM_EVENT(ADD_TASK_REWARD, TaskRewardShown);
/// A claim's row of rewards has come up (true) or gone (false).
BRIM_EVENT(TASK_REWARDS_SHOWN, bool);
BRIM_EVENT(REFRESH_TASK);
/// The city's task bar should redraw.
BRIM_EVENT(REFRESH_TASK_TIPS);
/// With the task's id.
BRIM_EVENT(TASK_COMPELETE, int);
BRIM_EVENT(REFRESH_DAILY_TASK);
/// A task's experience or energy has flown to the commander's portrait.
BRIM_EVENT(TASK_FLY_ITEM);

} // namespace brim::event
