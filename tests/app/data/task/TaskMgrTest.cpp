/*
 * Takes the task manager through its two kinds of work: main tasks, which are claimed and
 * replaced, and daily missions, whose points fill a score with reward boxes. The fixture logs in
 * with two missions and eight boxes, then delivers main task 1002 unfinished, and every test
 * starts from there. Changes and answers come in as server messages, and results are read from the
 * manager, the sent requests, the events heard and the layers opened.
 */
#include "app/data/task/TaskMgr.h"

#include <gtest/gtest.h>

#include "app/routes/pve.h"
#include "app/routes/task.h"
#include "protocol/ProtocolConst.h"
#include "tables/task_task.h"
#include "tests/app/support/PlayerRun.h"

namespace brim {
namespace {

using namespace ProtocolConst;
using namespace proto;

class TaskMgrTest : public testing::Test, public test::PlayerRun {
protected:
    TaskMgrTest() {
        auto login = test::plainLogin();
        // Mission 11 gives 3 points each time, and mission 17 is never shown.
        login.stData.stDaily.taskInfo.vTask = {{.nExlID = 11, .nCur = 3, .nMax = 5},
                                               {.nExlID = 17, .nCur = 1, .nMax = 1}};
        for (int box = 1; box <= 8; ++box)
            login.stData.stDaily.taskRewardInfo.vRewardState.push_back({.nExlID = box});
        logIn(login);
        net.receive(SCPlayerTaskStatusResp{.taskStatusLst = {{{.nCurrentTaskId = 1002, .nTaskType = 1}}}});
    }
};

TEST_F(TaskMgrTest, TheMainTaskIsDoneClaimedAndReplaced) {
    watch(event::TASK_COMPELETE, event::REFRESH_TASK, event::REFRESH_TASK_TIPS);
    // A claim while 1002 is unfinished sends nothing, and progress for 4711, a task the player
    // doesn't hold, raises no event.
    taskMgr().getRecommdReward();
    change(STATE_TASK_PROGRESS_CHANGED, 4711, 1);
    EXPECT_TRUE(net.sent<CSPlayerGetRewardRep>().empty());
    EXPECT_TRUE(heard.empty());

    change(STATE_TASK_STATUS_CHANGED, 1002, 1);
    taskMgr().getRecommdReward();
    EXPECT_EQ(net.sent<CSPlayerGetRewardRep>().at(0).nTaskId, 1002);

    // The answer removes the claimed 1002 and brings two tasks: 1003, still to do, and 20002,
    // which arrives with status 1, already complete.
    net.receive(SCPlayerGetRewardResp{.delQueue = {{1002}},
                                      .newTaskLst = {{{.nCurrentTaskId = 1003, .nTaskType = 1},
                                                      {.nCurrentTaskId = 20002, .nTaskStatus = 1, .nTaskType = 2}}}});
    EXPECT_EQ(taskMgr().getRecommondTask()->nCurrentTaskId, 1003);
    EXPECT_EQ(taskMgr().getNewTask().size(), 1u);
    // Reading the new tasks also empties the list, so a second call finds none.
    EXPECT_TRUE(taskMgr().getNewTask().empty());
    // The queue holds the claimed task first and then the one that arrived complete.
    EXPECT_EQ(taskMgr().mainCompleteListAnimation(), (std::deque{1002, 20002}));
    // The whole sequence is compared, so an extra, missing or reordered event fails the test.
    EXPECT_EQ(heard, (std::vector<std::string>{"REFRESH_TASK_TIPS", "TASK_COMPELETE", "TASK_COMPELETE", "REFRESH_TASK",
                                               "REFRESH_TASK_TIPS"}));
}

TEST_F(TaskMgrTest, ACompleteMissionScoresOnlyAfterItsAnimation) {
    // Mission 11 stands at 3 of 5, and 3 times 3 points is 9. The hidden mission 17 is complete
    // but adds nothing.
    EXPECT_EQ(taskMgr().getDailyScoreInfo().shown, 9);
    EXPECT_EQ(taskMgr().getDailyScoreInfo().boxTotal, 1940);
    EXPECT_FALSE(taskMgr().getDailyScoreInfo().isAnimationPending);

    change(DAILY_TASK_TASK_NUMS_CHANGE, 11, 5);
    net.receive(SCPlayDailyMoveResp{.nExcelId = 11, .nOk = 0});
    // Once complete, the mission's points are held back whole, so the score shows 0 and not the
    // earlier 9. An answer with nOk 0 leaves them held; nOk 1 releases 5 times 3, which is 15.
    EXPECT_EQ(taskMgr().getDailyScoreInfo().shown, 0);
    EXPECT_TRUE(taskMgr().getDailyScoreInfo().isAnimationPending);

    net.receive(SCPlayDailyMoveResp{.nExcelId = 11, .nOk = 1});
    EXPECT_EQ(taskMgr().getDailyScoreInfo().shown, 15);
}

TEST_F(TaskMgrTest, ABoxChangesThoughNoMissionHasItsId) {
    // The id 1 names a box here. The login's missions are 11 and 17, so a lookup among missions
    // would find nothing.
    change(DAILY_TASK_REWARD_STATE_CHANGE, 1, DailyBox::kReady);
    EXPECT_TRUE(taskMgr().isHaveDailyReward());
    EXPECT_EQ(taskMgr().getAwardList(1).at(0).nCnt, 9700);
}

TEST_F(TaskMgrTest, TheWayLeadsToTheBuildingOrTheLevel) {
    EXPECT_EQ(taskMgr().getRecommndTaskPos(1002)->slot, 1);
    EXPECT_FALSE(taskMgr().getRecommndTaskPos(1001)) << "every crystal mine stands already";

    const auto* task = table::task_task::findBy(&table::task_task::Type, TaskType::kPassLevel);
    ASSERT_TRUE(task);
    // No position comes back for a level task; the call opens the chapter and level layers
    // instead.
    EXPECT_FALSE(taskMgr().getRecommndTaskPos(task->id()));
    // The chapter is the middle pair of digits of the level's id: 110304 / 100 is 1103, and 1103 %
    // 100 is 3.
    EXPECT_EQ(ui.all<route::ChapterSelectLayer>().at(0).chapter, task->X() / 100 % 100);
    EXPECT_EQ(ui.all<route::LevelSelectLayer>().at(0).level, task->X());
}

} // namespace
} // namespace brim
