/*
 * Checks that a task's reward opens its result page exactly once while either main page stands in
 * the scene, and no more after that page has gone. Server responses are handed to the logged-in
 * player's run, and the routes it records are counted.
 */
#include <gtest/gtest.h>

#include "app/routes/task.h"
#include "platform/layout/Layouts.h"
#include "protocol/ProtocolConst.h"
#include "protocol/item.h"
#include "tests/app/support/PlayerRun.h"
#include "tests/support/SceneTest.h"

namespace brim {
namespace {

class TaskRewardsTest : public test::SceneTest {
protected:
    TaskRewardsTest() { run.logIn(); }

    test::PlayerRun run;
    Layouts _layouts;
};

TEST_F(TaskRewardsTest, ATaskItemOpensItsRewardsOnceOverTheBaseAndTheMapAndNotAfterLeaving) {
    for (const std::string_view page : {"ui/Layer/main", "ui/Layer/worldmap"}) {
        SCOPED_TRACE(page);
        Node& hud = scene().addChild(loadLayout(page));
        advanceFrames();
        // Otherwise the second page would start with the result that the first one opened.
        run.ui.pushed.clear();
        run.net.receive(proto::SCUseItemResp{.nType = proto::ProtocolConst::REWARD_TYPE_ITEM});
        EXPECT_TRUE(run.ui.all<route::TaskResult>().empty());
        // Two pieces of one item make a single entry, so the route carries one item, not two.
        run.net.receive(proto::SCUseItemResp{.nType = proto::ProtocolConst::REWARD_TYPE_TASK,
                                             .vItems = {{.nItemID = 1001, .nCnt = 2}}});
        const auto opened = run.ui.all<route::TaskResult>();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].vItems.size(), 1u);

        hud.removeFromParent();
        advanceFrames();
        // The count must stay at 1: with the page removed, this response opens nothing.
        run.net.receive(proto::SCUseItemResp{.nType = proto::ProtocolConst::REWARD_TYPE_TASK});
        EXPECT_EQ(run.ui.all<route::TaskResult>().size(), 1u);
    }
}

} // namespace
} // namespace brim
