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

/// The points rules of `activity_config_points` that the stand-in counts: activity * 100 + line.
namespace pointRule {
/// For each 10 crystal or electricity, 10 gas, 10 antimatter and each credit brought home from gathering.
inline constexpr int kGatherCrystal = 20101, kGatherGas = 20102, kGatherAntimatter = 20103, kGatherCredits = 20104;
/// Plus the level of a defeated alien.
inline constexpr int kAlienOfLevel = 20200;
/// For each point of power from buildings, in the trial and in the contest.
inline constexpr int kBuildingPower = 20401, kContestBuildingPower = 30001;
/// Plus the tier of a trained ship or a built defence facility.
inline constexpr int kShipOfTier = 20500, kTrapOfTier = 20510;
/// For each point of power from ships and from defence facilities, in the contest.
inline constexpr int kContestShipPower = 30021, kContestTrapPower = 30031;
} // namespace pointRule

/// A player did what a points rule of `activity_config_points` counts, `times` times: the points go to each running
/// activity that has that rule, and to its main activity.
void earnActivityPoints(Player& player, int rule, int64_t times = 1);

} // namespace brim::server
