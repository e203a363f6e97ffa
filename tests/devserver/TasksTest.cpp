#include <gmock/gmock.h>

#include "app/config/buildingIds.h"
#include "protocol/change.h"
#include "protocol/city.h"
#include "protocol/connection.h"
#include "protocol/item.h"
#include "protocol/task.h"
#include "tables/building_data_building_order.h"
#include "tables/task_task.h"
#include "tests/devserver/WorldFixture.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// The stand-in runs the chains of the task table: what an account has reached counts as claimed, a task is done when
/// its goal is, and a claim pays and opens what follows.
class TasksTest : public WorldFixture {
protected:
    // The preset is also part of the folder's name, so the accounts of different presets are
    // stored apart.
    explicit TasksTest(const std::string& preset = "veteran") : WorldFixture("task-accounts-" + preset, preset) {}

    // Forgets earlier messages, logs in again and returns the last task list sent, or an empty
    // list if none came. A repeated login is therefore how a test reads the present state of the
    // tasks.
    std::vector<PlayerOnlineTaskStatus> atLogin() {
        sent.clear();
        world->logIn(*account);
        const auto lists = take<SCPlayerTaskStatusResp>();
        return lists.empty() ? std::vector<PlayerOnlineTaskStatus>{} : lists.back().taskStatusLst.vPlayerTask;
    }

    // Finds the first task of type 1. The result refers into the list passed in, so a caller that
    // passes a temporary has to copy it within the same statement, as the tests below do.
    const PlayerOnlineTaskStatus& mainTask(const std::vector<PlayerOnlineTaskStatus>& tasks) {
        const auto found = std::ranges::find(tasks, 1, &PlayerOnlineTaskStatus::nTaskType);
        EXPECT_NE(found, tasks.end());
        return *found;
    }

    /// The slot of the highest crystal mine.
    int crystalMine() {
        // Starting at -1 lets a mine of level 0 be chosen, and the strict comparison keeps the
        // first of several equal mines.
        int slot = 0, level = -1;
        world->act(*account, [&](Player& player) {
            for (const auto& order : table::building_data_building_order::rows())
                if (order.building_type() == buildingType::kCrystalMine && player.building(order.id()).nLevel > level) {
                    slot = order.id();
                    level = player.building(order.id()).nLevel;
                }
        });
        return slot;
    }
};

TEST_F(TasksTest, ALoginListsOneMainTaskAndOnlyTasksThatAreStillToDo) {
    const auto tasks = atLogin();
    EXPECT_EQ(std::ranges::count(tasks, 1, &PlayerOnlineTaskStatus::nTaskType), 1);
    EXPECT_GT(tasks.size(), 20u);
    for (const auto& task : tasks) {
        // The table's Y is the goal: a listed veteran task carries it as its end value, has status
        // 0 and stands below it.
        const auto& row = table::task_task::get(task.nCurrentTaskId);
        EXPECT_EQ(task.nEndValue, row.Y()) << task.nCurrentTaskId;
        EXPECT_EQ(task.nTaskStatus, 0) << task.nCurrentTaskId;
        EXPECT_LT(task.nCurrentValue, task.nEndValue) << task.nCurrentTaskId;
    }
}

TEST_F(TasksTest, ReachingTheGoalSendsTheStatusBeforeTheProgressAndTheClaimPaysAndOpensTheNextMainTask) {
    const PlayerOnlineTaskStatus main = mainTask(atLogin());
    const auto& row = table::task_task::get(main.nCurrentTaskId);
    // The slot is looked up before the record is cleared because the lookup itself goes through
    // act; what is sent from here on belongs to the level change.
    const int slot = crystalMine();
    sent.clear();
    // Sets the mine exactly to the goal, so the progress reported below must equal Y.
    world->act(*account, [&](Player& player) { player.building(slot).nLevel = row.Y(); });
    std::vector<ItemChangeItem> items;
    for (const auto& change : take<SCPlayerInfoChange>())
        for (const auto& item : change.vItems)
            if (item.nID == static_cast<uint32_t>(row.id()))
                items.push_back(item);
    // One change of the base yields two items under the task's id: status to 1 first, then the
    // progress.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].nType, STATE_TASK_STATUS_CHANGED);
    EXPECT_EQ(items[0].nChangeTo, 1u);
    EXPECT_EQ(items[1].nType, STATE_TASK_PROGRESS_CHANGED);
    EXPECT_EQ(items[1].nChangeTo, static_cast<uint32_t>(row.Y()));

    int crystalBefore = 0;
    // The crystal is counted just before and just after the claim, so the difference is the reward
    // alone.
    world->act(*account, [&](Player& player) { crystalBefore = player.countOf(1); });
    world->handle(*account, CSPlayerGetRewardRep{.nTaskId = row.id()});
    const auto granted = received<SCUseItemResp>();
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0].nType, REWARD_TYPE_TASK);
    const auto answers = take<SCPlayerGetRewardResp>();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_THAT(answers[0].delQueue.vTaskQueue, testing::ElementsAre(row.id()));
    // The answer removes the claimed id and brings its successor, whose id is one higher; the next
    // login must agree with both.
    EXPECT_EQ(mainTask(answers[0].newTaskLst.vPlayerTask).nCurrentTaskId, row.id() + 1);
    int crystalAfter = 0;
    world->act(*account, [&](Player& player) { crystalAfter = player.countOf(1); });
    EXPECT_EQ(crystalAfter - crystalBefore, row.RewardQuantity2());

    const auto tasks = atLogin();
    EXPECT_EQ(mainTask(tasks).nCurrentTaskId, row.id() + 1);
    EXPECT_FALSE(std::ranges::count(tasks, row.id(), &PlayerOnlineTaskStatus::nCurrentTaskId));
}

TEST_F(TasksTest, ATaskInProgressOrNotOpenIsNotClaimed) {
    const PlayerOnlineTaskStatus main = mainTask(atLogin());
    // Three claims and three errors: the first id is the main task just listed, whose goal is not
    // reached yet. No reward may be granted for any of them.
    for (const int id : {main.nCurrentTaskId, 1001, 99})
        world->handle(*account, CSPlayerGetRewardRep{.nTaskId = id});
    EXPECT_EQ(take<SCErrorMsg>().size(), 3u);
    EXPECT_TRUE(received<SCUseItemResp>().empty());
}

/// A new commander comes out of the guide, which has had him claim the tasks that its base finishes: the crystal mine,
/// the solar plant and the first interceptors.
class NewCommanderTasksTest : public TasksTest {
protected:
    NewCommanderTasksTest() : TasksTest("guided") {}
};

TEST_F(NewCommanderTasksTest, TheChainGoesOnFromTheGuidesClaimsAndWhatTheBaseReachesWaitsToBeClaimed) {
    const auto tasks = atLogin();
    // The mine stands at its first level: the main task asks for the second.
    EXPECT_EQ(mainTask(tasks).nCurrentTaskId, 1002);
    // A mine at level 1 gives progress 1 towards task 1002, so its status stays 0.
    EXPECT_EQ(mainTask(tasks).nTaskStatus, 0);
    EXPECT_EQ(mainTask(tasks).nCurrentValue, 1);
    for (const int claimed : {1001, 20201, 30101})
        EXPECT_FALSE(std::ranges::count(tasks, claimed, &PlayerOnlineTaskStatus::nCurrentTaskId)) << claimed;
    // The interceptors' chain goes on from the guide's.
    EXPECT_TRUE(std::ranges::count(tasks, 30102, &PlayerOnlineTaskStatus::nCurrentTaskId));
    // The command centre's second level is there from the start, and its task is listed done.
    const auto reached = std::ranges::find(tasks, 20002, &PlayerOnlineTaskStatus::nCurrentTaskId);
    // Stops the test if the task is not listed, since the lines after it read through the
    // iterator.
    ASSERT_NE(reached, tasks.end());
    EXPECT_EQ(reached->nTaskStatus, 1);
    world->handle(*account, CSPlayerGetRewardRep{.nTaskId = 20002});
    EXPECT_EQ(take<SCPlayerGetRewardResp>().size(), 1u);
}

TEST_F(NewCommanderTasksTest, TheOutputTasksFollowTheBasesOutputAnHourAndNotWhatIsHarvested) {
    constexpr int kFirstCrystalOutput = 40101, kFirstElectricityOutput = 40201;
    const auto progress = [](const std::vector<PlayerOnlineTaskStatus>& tasks, int id) {
        // An id that is not listed gives -1, which cannot be mistaken for an output of zero or
        // more.
        const auto found = std::ranges::find(tasks, id, &PlayerOnlineTaskStatus::nCurrentTaskId);
        return found == tasks.end() ? -1 : found->nCurrentValue;
    };
    const auto outputOf = [&](int resource) {
        int output = 0;
        // Reads the hourly figure from the player's record, so the task's progress is compared
        // with the live value and not with a fixed number.
        world->act(*account, [&](Player& player) { output = player.data().stResouce.vRes.at(resource).nBasePdu; });
        return output;
    };
    const auto before = atLogin();
    ASSERT_GT(outputOf(1), 0);
    // The output has to start below the goal: progress is capped there, and a base already past it
    // could not show progress equal to output.
    ASSERT_LT(outputOf(1), table::task_task::get(kFirstCrystalOutput).Y());
    EXPECT_EQ(progress(before, kFirstCrystalOutput), outputOf(1));
    EXPECT_EQ(progress(before, kFirstElectricityOutput), outputOf(2));

    // A harvest brings crystal in, and the base makes no more an hour for it.
    clock.advance(1h);
    // An hour on the clock gives the mine something to harvest; the progress afterwards must still
    // equal the unchanged output.
    world->handle(*account, CSHavestResReq{.nPos = crystalMine()});
    ASSERT_EQ(take<SCHavestResResp>().size(), 1u);
    EXPECT_EQ(progress(atLogin(), kFirstCrystalOutput), outputOf(1));

    // A higher mine makes more, up to the goal.
    const int slot = crystalMine();
    world->act(*account, [&](Player& player) { player.building(slot).nLevel = 3; });
    const auto after = atLogin();
    EXPECT_GT(outputOf(1), progress(before, kFirstCrystalOutput));
    // With a goal of 500, say, an output of 450 would show as 450 and one of 620 as 500.
    EXPECT_EQ(progress(after, kFirstCrystalOutput),
              std::min(outputOf(1), table::task_task::get(kFirstCrystalOutput).Y()));
    // Only the crystal mine was raised, so the electricity task must stand where it did.
    EXPECT_EQ(progress(after, kFirstElectricityOutput), progress(before, kFirstElectricityOutput));
}

} // namespace
} // namespace brim::server
