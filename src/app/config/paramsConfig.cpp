/*
 * Chooses which speed-up items fit a timer and which menu buttons belong to a task, each by a
 * plain case distinction.
 */
#include "app/config/paramsConfig.h"

namespace brim::paramsConfig {

std::vector<int> accerateType(accerateEnum timer) {
    switch (timer) {
    case accerateEnum::build_speedup:
        return {itemType::common_speedup, itemType::build_speedup};
    case accerateEnum::training_Speedup:
        return {itemType::common_speedup, itemType::training_Speedup};
    case accerateEnum::tech_Research_Speedup:
        return {itemType::common_speedup, itemType::tech_Research_Speedup};
    case accerateEnum::repair_speedup:
        return {itemType::common_speedup, itemType::repair_speedup};
    case accerateEnum::Defence_Building_Speedup:
        return {itemType::common_speedup, itemType::Defence_Building_Speedup};
    // forge_speedUp and teleport_speedUp land here and take the general items alone.
    default:
        return {itemType::common_speedup};
    }
}

std::vector<uiConfig::MenuButton> taskMenuMap(int taskType) {
    using enum uiConfig::MenuButton;
    constexpr int kUpgradeTask = 1, kTrainTask = 3;
    if (taskType == kUpgradeTask)
        return {UPGRADE, BUILDING_ACC};
    // Both arms must be of one type, so the empty one is spelled out. Task type 2, for instance,
    // gets no buttons.
    return taskType == kTrainTask ? std::vector{TRAINING} : std::vector<uiConfig::MenuButton>();
}

} // namespace brim::paramsConfig
