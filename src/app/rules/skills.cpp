/*
 * Works out how far a skill can be raised, whether it is unlocked, where a tree places it and how
 * an active skill stands at a given moment. No state is kept: levels, records and the time come
 * from the caller, and only the prerequisites' top levels are looked up in the table.
 */
#include "app/rules/skills.h"

#include <algorithm>

#include "tables/commander_skill_index.h"

namespace brim::rules {
namespace {

constexpr int kShield = 2;
constexpr int kGathering = 8;
constexpr int kFirstAid = 4;
constexpr int kProtection = 7;
/// Two or three skills in a tier stand this much further out than quarters of the width.
constexpr double kOuterShift = 60;

} // namespace

// With level 3, top 10 and 4 points, this gives 4 to the top and 1 otherwise. Negative room or
// points count as 0.
int skillLevelsGained(int level, int topLevel, int points, bool toTop) {
    const int room = std::max(0, topLevel - level);
    return std::min({room, std::max(0, points), toTop ? room : 1});
}

// An unlearned prerequisite, or one without a row, keeps the skill locked; a skill without
// prerequisites is open.
bool isSkillUnlocked(const table::commander_skill_index& skill, const std::map<int, int>& levels) {
    return std::ranges::all_of(skill.skill_condition(), [&](int prerequisite) {
        const auto* row = table::commander_skill_index::find(prerequisite);
        const auto level = levels.find(prerequisite);
        return row && level != levels.end() && level->second >= row->skill_maxlv();
    });
}

double treeHeight(int tiers, double viewHeight) {
    return std::max(viewHeight, std::max(tiers, 0) * kTierGap + kTreeFoot);
}

// Heights count up from the content's bottom, so later tiers get smaller values: at a height of
// 1000, tier 1 is at 895 and tier 2 at 675.
double tierTop(int tier, double contentHeight) {
    return contentHeight - (tier - 1) * kTierGap - kTreeTop;
}

double tierX(int index, int count, double width, std::optional<double> under) {
    switch (count) {
    case 1:
        return width / 2;
    case 2:
        if (under)
            return *under;
        // At a width of 640 the two stand at 100 and 540.
        return index == 1 ? width / 4 - kOuterShift : 3 * width / 4 + kOuterShift;
    case 3:
        return index == 1 ? width / 4 - kOuterShift : index == 2 ? width / 2 : 3 * width / 4 + kOuterShift;
    default:
        return index * width / (count + 1);
    }
}

ActiveSkillState activeSkillState(const proto::SkillItem& skill, const proto::SkillInfo& effects, int activeType,
                                  double now, std::optional<double> (*countdownLeft)(int id)) {
    ActiveSkillState state{.isLocked = skill.nUnlocked == 0, .isLearned = skill.nLevel > 0};
    if (state.isLearned)
        state.cooldown = std::max(0.0, skill.nUnlockTime - now);
    switch (activeType) {
    case kShield:
    case kGathering:
        // A countdown that is not listed leaves the skill not running, without a time.
        if (const auto left = countdownLeft(activeType == kShield ? effects.nKB_CDID : effects.nGSCJ_CDID)) {
            state.isRunning = true;
            state.effectLeft = std::max(0.0, *left);
        }
        break;
    case kFirstAid:
        state.isRunning = effects.nJijiu == 1;
        break;
    case kProtection:
        if (effects.nResProtectTime > now) {
            state.isRunning = true;
            state.effectLeft = effects.nResProtectTime - now;
        }
        break;
    default:
        break;
    }
    return state;
}

} // namespace brim::rules
