/*
 * Checks how skills are arranged into a tree by their prerequisites, and what a reset takes back.
 * The fixture logs in with skills in falling id order plus one id outside the tree, 4711, so
 * neither the order nor the stray entry may show in the tiers. Changes then edit the same records
 * that the login supplied.
 */
#include "app/data/commander/SkillMgr.h"

#include <gtest/gtest.h>

#include "protocol/ProtocolConst.h"
#include "protocol/commander.h"
#include "tests/app/support/PlayerRun.h"

namespace brim {
namespace {

using namespace ProtocolConst;
using namespace proto;

class SkillMgrTest : public testing::Test, public test::PlayerRun {
protected:
    static constexpr int kActiveSkill = 106;

    SkillMgrTest() {
        auto login = test::plainLogin();
        for (const int id : {107, 106, 105, 104, 103, 102, 101, 4711})
            login.stData.stSkill.vSkill.push_back({.nSkillID = id, .nUnlocked = 1});
        logIn(login);
    }
};

TEST_F(SkillMgrTest, TiersFollowFromThePrerequisites) {
    std::vector<std::vector<int>> tiers;
    for (const auto& tier : skillMgr().getSkillTree(SkillMgr::kWarTree)) {
        tiers.emplace_back();
        for (const Skill* skill : tier)
            tiers.back().push_back(skill->state.nSkillID);
    }
    EXPECT_EQ(tiers, (std::vector<std::vector<int>>{{101}, {102, 103}, {104, 105}, {106}, {107}}));
}

TEST_F(SkillMgrTest, AResetUndoesLevelsButNotCooldownsOrPoints) {
    change(PLAYER_SKILL_LEVEL_CHANGED, 101, 4);
    change(PLAYER_SKILL_LEVEL_CHANGED, kActiveSkill, 1);
    change(PLAYER_SKILL_nUnlockTime, kActiveSkill, 900);
    change(PLAYER_SKILL_POINTS_CHANGED, 0, 2);
    change(ActiveSkill_nResProtectTime, 0, 77);
    // A refused reset changes nothing: the levels 4 and 1 still add up to 5 points.
    net.receive(SCResetSkillResp{.nOK = 0});
    EXPECT_EQ(skillMgr().getTotalPointsByType(SkillMgr::kWarTree), 5);
    EXPECT_TRUE(skillMgr().HasActiveSkill());

    net.receive(SCResetSkillResp{.nOK = 1});
    const SkillInfo& record = playerinfoMgr().playerData.stSkill;
    EXPECT_FALSE(skillMgr().HasActiveSkill());
    // Skill 101 opens the tree and stays unlocked, while 106, at index 1 of the login order, is
    // locked again but keeps its unlock time.
    EXPECT_EQ(skillMgr().find(101)->state.nUnlocked, 1);
    EXPECT_EQ(record.vSkill[1].nUnlocked, 0);
    EXPECT_EQ(record.vSkill[1].nUnlockTime, 900);
    EXPECT_EQ(record.nResProtectTime, 77);
    EXPECT_EQ(skillMgr().getLeftSkillPoints(), 2);
}

} // namespace
} // namespace brim
