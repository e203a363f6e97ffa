/*
 * Checks that the guide's scripted answers agree with one another and with the task table. For
 * each claim it follows one task through three records: the list shown before the claim, the
 * answer that removes the task, and the reward that is paid. A record edited alone, or a changed
 * table row, therefore breaks the match.
 */
#include <gmock/gmock.h>

#include "app/data/guide/GuideNetData.h"
#include "app/rules/tasks.h"
#include "protocol/item.h"
#include "protocol/task.h"
#include "tables/task_task.h"
#include "tests/app/support/PlayerRun.h"

namespace brim {
namespace {

using proto::PlayerOnlineTaskStatus;
using Name = GuideMessage;

class ScriptedTasksTest : public testing::Test, public test::PlayerRun {
protected:
    // Finds the first task of type 1, the one on the strip. The result refers into the list passed
    // in, so that list has to outlive it; the callers pass lists held by the scripted records, not
    // temporaries.
    const PlayerOnlineTaskStatus& mainOf(const std::vector<PlayerOnlineTaskStatus>& tasks) {
        const auto main = std::ranges::find(tasks, 1, &PlayerOnlineTaskStatus::nTaskType);
        EXPECT_NE(main, tasks.end());
        return *main;
    }

    const std::vector<PlayerOnlineTaskStatus>& listOf(GuideMessage name) {
        return guideNetData().get(name).get<proto::SCPlayerTaskStatusResp>().taskStatusLst.vPlayerTask;
    }
};

// Each claim of the guide takes the task that the strip shows done, pays what the task table gives for it, and
// hands the next one over to the strip; the last leaves a task that the guide's base has not done.
TEST_F(ScriptedTasksTest, EachClaimTakesTheDoneTaskOnTheStripAndPaysWhatItsRowGives) {
    // Each row belongs together: the list seen just before a claim, the answer to that claim, and
    // the message that pays for it.
    const struct {
        GuideMessage listBefore, answer, reward;
    } claims[] = {{Name::SCPlayerTaskStatusRespStep4, Name::SCTaskGet1, Name::SCTaskGet1ReWard},
                  {Name::SCPlayerTaskStatusRespStep10, Name::CSTASK2GetRewardRes, Name::CSTASK2UseItem},
                  {Name::SCPlayerTaskStatusRespStep11, Name::CSTask3GetRewardResp, Name::CSTask3Post}};
    for (const auto& [listBefore, answer, reward] : claims) {
        SCOPED_TRACE(static_cast<int>(answer));
        const PlayerOnlineTaskStatus& shown = mainOf(listOf(listBefore));
        EXPECT_EQ(shown.nTaskStatus, 1);
        const auto& claim = guideNetData().get(answer).get<proto::SCPlayerGetRewardResp>();
        // Exactly the shown task may leave the queue; a second id would fail as well as a wrong
        // one.
        EXPECT_THAT(claim.delQueue.vTaskQueue, testing::ElementsAre(shown.nCurrentTaskId));

        std::vector<std::pair<int, int>> paid;
        for (const proto::itemData& item : guideNetData().get(reward).get<proto::SCUseItemResp>().vItems)
            paid.emplace_back(item.nItemID, item.nCnt);
        // Item ids, counts and their order must all equal what the table row gives.
        EXPECT_EQ(paid, rules::taskRewards(table::task_task::get(shown.nCurrentTaskId)));
    }
    const PlayerOnlineTaskStatus& last = mainOf(
        guideNetData().get(Name::CSTask3GetRewardResp).get<proto::SCPlayerGetRewardResp>().newTaskLst.vPlayerTask);
    // Status 0 is a task not yet done, against 1 for the three claimed ones. The list of step 20
    // must show this same task, or the strip would change without a claim.
    EXPECT_EQ(last.nTaskStatus, 0);
    EXPECT_EQ(mainOf(listOf(Name::SCPlayerTaskStatusRespStep20)).nCurrentTaskId, last.nCurrentTaskId);
}

} // namespace
} // namespace brim
