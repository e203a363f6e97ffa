/*
 * Checks the commander's skills: spending points, unlocking, laying out the tree and the state of
 * active skills. The layout functions work together, as treeHeight gives the height that tierTop
 * measures from. activeSkillState combines the skill's record, the player's status, the skill's
 * number, the current time and a lookup passed in by the caller.
 */
#include <gtest/gtest.h>

#include "app/config/tables/TableStore.h"
#include "app/rules/skills.h"
#include "tables/commander_skill_index.h"

namespace brim::rules {
namespace {

TEST(SkillUpgrades, OneLevelOrAsFarAsThePointsGo) {
    // Each level costs one point. From 3 to the top of 10 there are 7 levels to gain, so 5 points
    // give 5 and 50 points still give 7.
    EXPECT_EQ(skillLevelsGained(3, 10, 5, false), 1);
    EXPECT_EQ(skillLevelsGained(3, 10, 5, true), 5);
    EXPECT_EQ(skillLevelsGained(3, 10, 50, true), 7);
    EXPECT_EQ(skillLevelsGained(10, 10, 50, true), 0);
    EXPECT_EQ(skillLevelsGained(3, 10, 0, false), 0);
}

TEST(SkillUpgrades, ASkillOpensOnceAllItNeedsAreAtTheirTop) {
    TableStore tables;
    const auto& recall = table::commander_skill_index::get(106); // needs 104 and 105
    EXPECT_FALSE(isSkillUnlocked(recall, {{104, 10}, {105, 9}}));
    EXPECT_TRUE(isSkillUnlocked(recall, {{104, 10}, {105, 10}}));
    EXPECT_TRUE(isSkillUnlocked(table::commander_skill_index::get(101), {}));
}

TEST(SkillTrees, TiersSpreadAcrossTheWidthAndStackFromTheTop) {
    // Two or three skills reach to 90 from either edge of the 600. With four, the second stands at
    // 240, two fifths of the width.
    EXPECT_DOUBLE_EQ(tierX(1, 1, 600), 300);
    EXPECT_DOUBLE_EQ(tierX(1, 2, 600), 90);
    EXPECT_DOUBLE_EQ(tierX(2, 2, 600), 510);
    EXPECT_DOUBLE_EQ(tierX(2, 2, 600, 90), 90);
    EXPECT_DOUBLE_EQ(tierX(3, 3, 600), 510);
    EXPECT_DOUBLE_EQ(tierX(2, 4, 600), 240);
    EXPECT_DOUBLE_EQ(treeHeight(2, 800), 800);
    // Ten tiers of 220 and a foot of 40: the last tier's skills have 155 below their top.
    EXPECT_DOUBLE_EQ(treeHeight(10, 800), 2240);
    // Heights count upwards from the bottom, so later tiers have smaller values. The first sits
    // 105 below the top, and each further one 220 lower: 2240 - 105 - 9 * 220 = 155.
    EXPECT_DOUBLE_EQ(tierTop(10, 2240), 155);
    EXPECT_DOUBLE_EQ(treeHeight(0, 800), 800);
    EXPECT_DOUBLE_EQ(tierTop(1, 800), 695);
    EXPECT_DOUBLE_EQ(tierTop(2, 800), 475);
}

// Serves as the lookup of remaining time and knows id 7 alone.
std::optional<double> listedFor(int id) {
    return id == 7 ? std::optional<double>(30) : std::nullopt;
}

TEST(ActiveSkills, CooldownsAndEffectsFollowTheClock) {
    const proto::SkillItem ready{.nLevel = 1, .nUnlocked = 1, .nUnlockTime = 100};
    EXPECT_DOUBLE_EQ(activeSkillState(ready, {}, 1, 100, listedFor).cooldown, 0);
    EXPECT_DOUBLE_EQ(activeSkillState(ready, {}, 1, 40, listedFor).cooldown, 60);
    EXPECT_TRUE(activeSkillState({.nUnlocked = 0}, {}, 1, 0, listedFor).isLocked);

    // How an effect is recognized depends on the skill. Skill 2 runs while the lookup knows its
    // id, and takes the time left from there; skill 4 runs on a flag and has no time left to show;
    // skill 7 runs until its end time, so 201 is still running at 200 but 200 is not.
    const auto shield = activeSkillState(ready, {.nKB_CDID = 7}, 2, 200, listedFor);
    EXPECT_TRUE(shield.isRunning);
    EXPECT_EQ(shield.effectLeft, 30);
    EXPECT_FALSE(activeSkillState(ready, {.nKB_CDID = 8}, 2, 200, listedFor).isRunning);
    const auto aid = activeSkillState(ready, {.nJijiu = 1}, 4, 200, listedFor);
    EXPECT_TRUE(aid.isRunning);
    EXPECT_FALSE(aid.effectLeft);
    EXPECT_TRUE(activeSkillState(ready, {.nResProtectTime = 201}, 7, 200, listedFor).isRunning);
    EXPECT_FALSE(activeSkillState(ready, {.nResProtectTime = 200}, 7, 200, listedFor).isRunning);
}

} // namespace
} // namespace brim::rules
