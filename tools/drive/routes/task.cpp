#include "app/routes/task.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(TaskLayer);
OPENABLE(TaskResult);

} // namespace brim::drive
