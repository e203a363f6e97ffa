#pragma once

#include <optional>
#include <vector>

#include "protocol/activity.h"

namespace brim::server {

class Player;
class World;

/// The row of the activity centre's calendar for that activity, as it stands now, or none for one the calendar
/// does not hold.
std::optional<proto::GActivtyItem> activityOf(World& world, int activity);
/// Whether that activity runs now.
bool isActivityRunning(World& world, int activity);

/// The event monsters' running phase: the families that it brings onto the map, and when it ends.
struct MonsterPhase {
    std::vector<int> families;
    int endsAt = 0;
};
std::optional<MonsterPhase> runningMonsterPhase(World& world);

/// A player did what a points rule of `activity_config_points` counts, `times` times: the points go to each running
/// activity that has that rule, and to its main activity.
void earnActivityPoints(Player& player, int rule, int64_t times = 1);

} // namespace brim::server
