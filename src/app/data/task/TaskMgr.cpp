/*
 * Holds the player's tasks and daily missions, each in a map by id, and keeps them in step with
 * the server. The first lists fill the maps, later changes alter single entries, and a claim's
 * answer removes tasks and adds new ones. Messages go out after the data is written, so that views
 * read the new state. Claims and finished animations are only requested here; their effect comes
 * with the server's answer. The pointers handed out lead into the maps and end with their entries.
 */
#include "app/data/task/TaskMgr.h"

#include "app/config/buildingIds.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/data/pve/LevelMgr.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/map.h"
#include "app/routes/pve.h"
#include "app/routes/task.h"
#include "platform/base/containers.h"
#include "protocol/ProtocolConst.h"
#include "tables/dailymission_dailymission.h"
#include "tables/dailymission_points.h"
#include "tables/reward_reward.h"
#include "tables/ship_ship.h"
#include "tables/task_task.h"

namespace brim {

using namespace ProtocolConst;

namespace {

constexpr int kMainTask = 1;
constexpr int kSideTask = 2;
/// The `UnlockLevel` of a mission that is never shown.
constexpr int kNeverUnlocked = 99;
/// A training task names a building type up to here, and a ship above.
constexpr int kHighestBuildingType = 100;

// Empty if the player has no building of this type.
std::optional<int> slotOfHighest(int type) {
    const BuildingRecord* building = buildingMgr().buildTypeMaxLevel(type);
    return building ? std::optional(building->npos) : std::nullopt;
}

std::optional<int> slotFor(const table::task_task& task) {
    switch (task.Type()) {
    case TaskType::kUpgrade:
        return slotOfHighest(task.X());
    case TaskType::kSecondBuilding:
        return buildingMgr().getBuildingSecondMaxLevelPos(task.X());
    case TaskType::kBuild:
        return buildingMgr().getNewBuildingPosByType(task.X());
    case TaskType::kTrain: {
        // A value of 100 or less is a building type as it stands. Above that, the ship's job picks
        // the dock, counted from 1: job 2 leads to the type after `kInterceptorDock`. A value
        // without a ship row is looked up as a building type.
        const auto* ship = task.X() > kHighestBuildingType ? table::ship_ship::find(task.X()) : nullptr;
        return slotOfHighest(ship ? buildingType::kInterceptorDock + ship->Job() - 1 : task.X());
    }
    default:
        return std::nullopt;
    }
}

} // namespace

TaskMgr::TaskMgr() {
    listen<proto::SCPlayDailyMoveResp>([this](const auto& answer) { onAnimationAcknowledged(answer); });
}

void TaskMgr::initData(const proto::SCPlayerTaskStatusResp& list) {
    // Tasks that are already done on arrival are not announced, unlike those that come with a
    // claim.
    storeBy(_containers, list.taskStatusLst.vPlayerTask, &Task::nCurrentTaskId);
    eventMgr().sendMessage(event::REFRESH_TASK_TIPS);
}

// Removal comes before insertion, so an id that is in both lists ends up with its new entry.
void TaskMgr::deleteTask(const proto::SCPlayerGetRewardResp& answer) {
    for (const int id : answer.delQueue.vTaskQueue)
        _containers.erase(id);
    for (const Task& task : answer.newTaskLst.vPlayerTask) {
        _containers[task.nCurrentTaskId] = task;
        _addedIds.push_back(task.nCurrentTaskId);
        // A new task can arrive already fulfilled. No status change would follow for it, so it is
        // announced here.
        if (isDone(task))
            announceCompletion(task.nCurrentTaskId);
    }
    eventMgr().sendMessage(event::REFRESH_TASK);
    eventMgr().sendMessage(event::REFRESH_TASK_TIPS);
}

// The id is queued before the message goes out, so a listener finds it in the queue.
void TaskMgr::announceCompletion(int taskId) {
    _mainCompleteListAnimation.push_back(taskId);
    eventMgr().sendMessage(event::TASK_COMPELETE, taskId);
}

// Entries without a table row are left out, which is what lets `config` be used without a null
// check. Missions with an `UnlockLevel` of 99 or more are dropped too.
void TaskMgr::initDailyData(const proto::DailyTask& daily) {
    for (const auto& mission : daily.taskInfo.vTask)
        if (const auto* row = table::dailymission_dailymission::find(mission.nExlID);
            row && row->UnlockLevel() < kNeverUnlocked)
            _dailyContainers[mission.nExlID] = {mission, row};
    for (const auto& box : daily.taskRewardInfo.vRewardState)
        if (const auto* row = table::dailymission_points::find(box.nExlID))
            _dailyAwardBoxs[box.nExlID] = {box, row};
}

// Both get every change. Each acts only if the id is in its own map and the type of change is one
// of its own, so an id used by a task and a mission does no harm.
void TaskMgr::actionChange(const ChangeItem& change) {
    changeTask(change);
    changeDaily(change);
}

void TaskMgr::changeTask(const ChangeItem& change) {
    Task* task = findValue(_containers, change.nID);
    if (task && change.nType == STATE_TASK_STATUS_CHANGED) {
        task->nTaskStatus = change.nChangeTo;
        // Read before the messages go out, so that nothing a listener does to the tasks can affect
        // the announcement below.
        const bool isNowDone = isDone(*task);
        eventMgr().sendMessage(event::REFRESH_TASK_TIPS);
        if (isNowDone)
            announceCompletion(change.nID);
    } else if (task && change.nType == STATE_TASK_PROGRESS_CHANGED) {
        task->nCurrentValue = change.nChangeTo;
        eventMgr().sendMessage(event::REFRESH_TASK_TIPS);
        eventMgr().sendMessage(event::REFRESH_TASK);
    }
}

void TaskMgr::changeDaily(const ChangeItem& change) {
    DailyMission* mission = findValue(_dailyContainers, change.nID);
    DailyBox* box = findValue(_dailyAwardBoxs, change.nID);
    if (mission && change.nType == DAILY_TASK_TASK_NUMS_CHANGE) {
        mission->nCur = change.nChangeTo;
        // Progress short of completion is stored without a message.
        if (mission->isComplete())
            eventMgr().sendMessage(event::REFRESH_DAILY_TASK);
    } else if (box && change.nType == DAILY_TASK_REWARD_STATE_CHANGE) {
        box->nState = change.nChangeTo;
        eventMgr().sendMessage(event::REFRESH_DAILY_TASK);
    }
}

void TaskMgr::onAnimationAcknowledged(const proto::SCPlayDailyMoveResp& answer) {
    // Setting `bPlay` ends `awaitsAnimation`, so from now on the mission's points count in
    // `shown`. An answer other than 1 leaves them held back.
    if (DailyMission* mission = findValue(_dailyContainers, answer.nExcelId); mission && answer.nOk == 1) {
        mission->bPlay = 1;
        eventMgr().sendMessage(event::REFRESH_DAILY_TASK);
    }
}

void TaskMgr::clearRask() {
    _containers.clear();
    _addedIds.clear();
    _dailyContainers.clear();
    _dailyAwardBoxs.clear();
}

const Task* TaskMgr::find(int id) const {
    return findValue(_containers, id);
}

void TaskMgr::capProgress(int id) {
    // This changes the stored task, not a copy: 12 of 10 becomes 10 for later readers as well.
    if (Task* task = findValue(_containers, id))
        task->nCurrentValue = std::min(task->nCurrentValue, task->nEndValue);
}

const Task* TaskMgr::getRecommondTask() const {
    // If there were several main tasks, the one with the lowest id would be chosen.
    for (const auto& [id, task] : _containers)
        if (task.nTaskType == kMainTask)
            return &task;
    return nullptr;
}

std::string TaskMgr::getRecommondTitle() const {
    const Task* task = getRecommondTask();
    const auto* row = task ? table::task_task::find(task->nCurrentTaskId) : nullptr;
    // A task without a table row gives an empty title too.
    return row ? row->Title() : "";
}

std::vector<const Task*> TaskMgr::getNormalTaskList() {
    // The full list shows the new tasks as well, so `getNewTask` must not bring them a second
    // time.
    _addedIds.clear();
    return valuesOf(_containers, [](const Task& task) { return task.nTaskType == kSideTask; });
}

std::vector<const Task*> TaskMgr::getNewTask() {
    // The ids are taken out whatever the filter keeps. Those of main tasks, and of tasks that have
    // left since, are thereby forgotten.
    const auto added = std::exchange(_addedIds, {});
    return valuesOf(_containers, [&](const Task& task) {
        return task.nTaskType == kSideTask && std::ranges::count(added, task.nCurrentTaskId) > 0;
    });
}

int TaskMgr::getTotalFinishNum() const {
    return playerinfoMgr().loginInfo().nTaskFin;
}

void TaskMgr::getRewardByID(int taskId) const {
    networkManager().send2Socket(proto::CSPlayerGetRewardRep{.nTaskId = taskId});
}

const Task* TaskMgr::getRecommdReward() const {
    const Task* task = getRecommondTask();
    // The claim changes nothing here yet, so the task that is answered is still the finished one
    // until `deleteTask` handles the reply.
    if (task && isDone(*task))
        getRewardByID(task->nCurrentTaskId);
    return task;
}

std::optional<TaskPlace> TaskMgr::getRecommndTaskPos(int taskId) const {
    const auto* task = table::task_task::find(taskId);
    if (!task)
        return std::nullopt;

    const int type = task->Type();
    if (type == TaskType::kAttack || type == TaskType::kVisitMap || type == TaskType::kGather) {
        UIMgr().pushView(route::ResMapLayer{.mainPos = utils::getPos(playerinfoMgr().basic().nBasePos)});
    } else if (type == TaskType::kPassLevel) {
        // A task's `X` is the level's id here, so 110203 gives chapter 2.
        const int chapter = LevelMgr::chapterOf(task->X());
        UIMgr().pushView(route::ChapterSelectLayer{.chapter = chapter});
        // Pushed second, so that the level's view comes on top of its chapter's.
        UIMgr().pushView(route::LevelSelectLayer{.chapter = chapter, .level = task->X()});
    } else if (const auto slot = slotFor(*task)) {
        return TaskPlace{.slot = *slot, .taskType = type};
    }
    return std::nullopt;
}

DailyScore TaskMgr::getDailyScoreInfo() const {
    DailyScore score{.serverScore = playerinfoMgr().playerData.stDaily.nScore};
    // Unfinished missions count for their progress: 3 steps at 10 points add 30. A finished one
    // whose animation is still to come adds nothing and sets the flag instead. The product is made
    // in 64 bits.
    for (const auto& [id, mission] : _dailyContainers) {
        if (mission.awaitsAnimation())
            score.isAnimationPending = true;
        else
            score.shown += int64_t{mission.nCur} * mission.config->integral();
    }
    for (const auto& [id, box] : _dailyAwardBoxs)
        score.boxTotal += box.config->Score();
    return score;
}

bool TaskMgr::isHaveDailyReward() const {
    // Boxes that are already opened have another state and do not count.
    return countValues(_dailyAwardBoxs, [](const DailyBox& box) { return box.nState == DailyBox::kReady; }) > 0;
}

// Box 2 at level 15 gives the key 100000 + 200 + 15 = 100215.
std::vector<proto::itemData> TaskMgr::getAwardList(int boxId) const {
    // The key reads 10BBLL: box and level, with two digits each.
    const int64_t key =
        100000 + int64_t{boxId} * 100 + buildingMgr().getBuildingMaxLevelPos(buildingType::kCommandCenter);
    std::vector<proto::itemData> awards;
    // A key without a row leaves the list empty. Items and counts belong together by index, so
    // reading stops at the end of the shorter column.
    if (const auto* group = table::reward_reward::find(key))
        for (size_t index = 0; index < std::min(group->dis().size(), group->num().size()); ++index)
            awards.push_back({.nItemID = group->dis()[index], .nCnt = group->num()[index]});
    return awards;
}

void TaskMgr::getBoxAward(int boxId) const {
    networkManager().send2Socket(proto::CSDailyTaskRewardReq{.nExcelId = boxId});
}

void TaskMgr::sendCompeteAnimation(int missionId) const {
    // The answer comes back to `onAnimationAcknowledged`, and until then the mission's points stay
    // out of `shown`.
    networkManager().send2Socket(proto::CSPlayDailyMoveReq{.nExcelId = missionId});
}

} // namespace brim
