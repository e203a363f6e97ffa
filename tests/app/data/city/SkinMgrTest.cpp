/*
 * Sends skin change codes to a logged-in player and checks the owned skins, their countdowns, the
 * item counts and the current skin. The fixture starts listening only after the login, so just the
 * events of the test itself are counted.
 */
#include "app/data/city/SkinMgr.h"

#include <gtest/gtest.h>

#include "app/routes/city.h"
#include "protocol/ProtocolConst.h"
#include "tests/app/support/PlayerRun.h"

namespace brim {
namespace {

using namespace ProtocolConst;

class SkinMgrTest : public testing::Test, public test::PlayerRun {
protected:
    SkinMgrTest() {
        logIn();
        watch(event::SKIN_REFRESH);
    }
};

TEST_F(SkinMgrTest, FollowsTheChangesOfSkinsAndTheirItems) {
    skinMgr().initData({.stItems = {.vItems = {{16001, 2}}}, .nCurAvatarID = 100, .vAvatar = {{100, 0}, {101, 7}}});
    EXPECT_TRUE(heard.empty()) << "filling announces nothing";

    change(AVATAR_CDID, 102, 9);
    EXPECT_FALSE(skinMgr().skinList().contains(102)) << "a skin that is not owned gets no countdown";
    // Owning the skin must come first: the same countdown that was dropped above is stored now.
    change(AVATAR_SHOW, 102, 0);
    change(AVATAR_CDID, 102, 9);
    EXPECT_EQ(skinMgr().skinList().at(102).nCDID, 9);
    change(AVATAR_HIDE, 101, 0);
    EXPECT_FALSE(skinMgr().skinList().contains(101));
    change(AVATAR_ITEM_COUNT, 16002, 3);
    change(PlayInfoChange_nCurAvatarID, 0, 102);
    EXPECT_EQ(skinMgr().getSkinItemCount(16001), 2);
    EXPECT_EQ(skinMgr().getSkinItemCount(16002), 3);
    EXPECT_EQ(skinMgr().getSkinItemCount(16003), 0);
    EXPECT_EQ(skinMgr().curSkinId(), 102);
    // Six changes give six events, including the countdown that stored nothing.
    EXPECT_EQ(heard.size(), 6u);
}

} // namespace
} // namespace brim
