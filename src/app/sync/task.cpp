// Tasks and daily missions.
#include "app/routes/task.h"
#include "app/data/task/TaskMgr.h"
#include "app/sync/SyncTable.h"

namespace brim {
namespace {

using namespace ProtocolConst;

void syncTasks(SyncTable& sync) {
    // The item is passed on whole, so the task manager tells the four codes apart.
    for (const int code : {STATE_TASK_STATUS_CHANGED, STATE_TASK_PROGRESS_CHANGED, DAILY_TASK_TASK_NUMS_CHANGE,
                           DAILY_TASK_REWARD_STATE_CHANGE})
        sync.on(code, [](const ChangeItem& item) { taskMgr().actionChange(item); });
    sync.store(PlayInfoChange_nTaskFin, &proto::PlayerLoginInfo::nTaskFin, event::REFRESH_TASK_TIPS);
    // Stored without a message, unlike the score below: a new flush time alone does not announce a
    // refresh.
    sync.on(DAILY_TASK_FLASH_TIME_CHANGE,
            [](const ChangeItem& item) { playerinfoMgr().playerData.stDaily.nFlushTime = item.nChangeTo; });
    // The score is written before the message, so that a listener reading stDaily finds the new
    // value.
    sync.on(DAILY_TASK_SCORE_CHANGE, [](const ChangeItem& item) {
        playerinfoMgr().playerData.stDaily.nScore = item.nChangeTo;
        eventMgr().sendMessage(event::REFRESH_DAILY_TASK);
    });

    // Registered with onEarlyPush, unlike the pushes of the campaign and the shops.
    sync.onEarlyPush<proto::SCPlayerTaskStatusResp>([](const auto& list) { taskMgr().initData(list); });
    sync.onEarlyPush<proto::SCPlayerGetRewardResp>([](const auto& answer) { taskMgr().deleteTask(answer); });
}
REGISTER_SYNC(syncTasks);

} // namespace
} // namespace brim
