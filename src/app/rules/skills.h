#pragma once

#include <map>
#include <optional>
#include <span>

#include "protocol/records/SkillInfo.h"

namespace brim::table {
class commander_skill_active_skill;
class commander_skill_index;
} // namespace brim::table

namespace brim::rules {

/// How many levels an upgrade adds: one, or as many as the points and the top allow.
int skillLevelsGained(int level, int topLevel, int points, bool toTop);
/// A skill may be learned once each skill that it requires is at its top level. `levels` by skill id.
bool isSkillUnlocked(const table::commander_skill_index& skill, const std::map<int, int>& levels);

// Where the trees stand: tiers are `kTierGap` apart from the top, and a tier's skills spread across the width.
inline constexpr double kTierGap = 220;
inline constexpr double kTreeFoot = 40;
inline constexpr double kTreeTop = 105;
/// The height of a tree's content, never below the view's: `kTreeFoot` past the tiers' pitch, which leaves the last
/// tier's skills, names included, the room below their top that a skill's widget takes.
double treeHeight(int tiers, double viewHeight);
/// The height of a skill's top in tier `tier`, counted from 1.
double tierTop(int tier, double contentHeight);
/// The centre of skill `index` (from 1) of the `count` in a tier. Two stand below the skill that `under` places.
double tierX(int index, int count, double width, std::optional<double> under = {});

/// An active skill at one moment.
struct ActiveSkillState {
    bool isLocked = false;
    bool isLearned = false;
    /// Seconds until it may be used again; 0 once it may.
    double cooldown = 0;
    bool isRunning = false;
    /// Of the running effect, when it has a time.
    std::optional<double> effectLeft;
};

/// `countdownLeft` gives the seconds left of a listed countdown, or none for one that is not listed.
ActiveSkillState activeSkillState(const proto::SkillItem& skill, const proto::SkillInfo& effects, int activeType,
                                  double now, std::optional<double> (*countdownLeft)(int id));

} // namespace brim::rules
