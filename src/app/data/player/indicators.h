#pragma once

// What the marks on the city's buttons stand for. Both are false while the guide runs.
namespace brim::utils {

/// The VIP time is running, and today's reward has not been taken.
bool isCanGetVIPDailyReward();
/// Despite its name: the second builder is hired, or the bag holds an item that hires it.
bool isNoHaveSecondRobot();

} // namespace brim::utils
