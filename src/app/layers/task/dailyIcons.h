#pragma once

#include "app/data/task/TaskMgr.h"
#include "app/ui/WidgetsOf.h"

namespace brim {

/// A mission is locked below the command centre level at which it opens.
bool isLocked(const DailyMission& mission);
/// Its completions as a share of its target, in per cent: whole numbers without a point, others to a tenth.
std::string progressText(const DailyMission& mission);
/// The picture of a mission with the badge of its kind, its lock and, once it is complete, its tick.
void drawDailyIcon(const WidgetsOf& icon, const DailyMission& mission);

} // namespace brim
