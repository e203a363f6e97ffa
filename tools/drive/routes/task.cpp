/*
 * Marks the task screens as openable, daily ones and results included.
 */
#include "app/routes/task.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(DailyTaskInfo);
OPENABLE(DailyTaskLayer);
OPENABLE(TaskLayer);
OPENABLE(TaskResult);

} // namespace brim::drive
