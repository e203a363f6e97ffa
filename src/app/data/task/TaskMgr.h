#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/data/ChangeItem.h"
#include "app/net/Listening.h"
#include "platform/base/Current.h"
#include "protocol/records/itemData.h"
#include "protocol/task.h"

namespace brim {

namespace table {
class dailymission_dailymission;
class dailymission_points;
} // namespace table

/// The values of the task table's column `Type`.
namespace TaskType {

inline constexpr int kUpgrade = 1;
inline constexpr int kBuild = 2;
inline constexpr int kTrain = 3;
inline constexpr int kAttack = 4;
inline constexpr int kProduce = 5;
inline constexpr int kLevelUp = 6;
inline constexpr int kDefend = 7;
inline constexpr int kKillMonster = 8;
inline constexpr int kVisitMap = 9;
inline constexpr int kGather = 14;
inline constexpr int kSecondBuilding = 15;
inline constexpr int kResearch = 16;
inline constexpr int kPassLevel = 20;

} // namespace TaskType

using Task = proto::PlayerOnlineTaskStatus;

/// Its reward is waiting.
inline bool isDone(const Task& task) {
    return task.nTaskStatus >= 1;
}

struct DailyMission : proto::DailyTaskItem {
    /// Never null.
    const table::dailymission_dailymission* config = nullptr;

    bool isComplete() const { return nCur == nMax; }
    /// Its points join the bar only after the completion animation.
    bool awaitsAnimation() const { return isComplete() && bPlay == 0; }
};

/// A box that the day's mission points open.
struct DailyBox : proto::DailyTaskRewardItem {
    static constexpr int kReady = 1;
    static constexpr int kOpened = 2;

    /// Never null.
    const table::dailymission_points* config = nullptr;
};

struct DailyScore {
    /// Without the missions that still await their animation.
    int64_t shown = 0;
    /// The sum of the boxes' thresholds.
    int boxTotal = 0;
    bool isAnimationPending = false;
    int serverScore = 0;
};

/// The building at which a task is done.
struct TaskPlace {
    int slot = 0;
    int taskType = 0;
};

/// The player's main task, side tasks and daily missions.
class TaskMgr : public Listening<>, public Current<TaskMgr> {
public:
    TaskMgr();

    void initData(const proto::SCPlayerTaskStatusResp& list);
    /// Takes a claim's answer: the claimed tasks leave, and those that they unlock come.
    void deleteTask(const proto::SCPlayerGetRewardResp& answer);
    void initDailyData(const proto::DailyTask& daily);
    void actionChange(const ChangeItem& change);
    void clearRask();

    const Task* find(int id) const;
    /// Holds a task's progress at its target, as the side-task list shows it.
    void capProgress(int id);
    /// The main task, or null.
    const Task* getRecommondTask() const;
    /// Empty without a main task.
    std::string getRecommondTitle() const;
    /// The side tasks. From now on none of them counts as new.
    std::vector<const Task*> getNormalTaskList();
    /// The side tasks that claims have brought since either list was last asked for.
    std::vector<const Task*> getNewTask();
    int getTotalFinishNum() const;
    /// The tasks whose completion the city has yet to show. It takes them off itself.
    std::deque<int>& mainCompleteListAnimation() { return _mainCompleteListAnimation; }

    void getRewardByID(int taskId) const;
    /// Claims the main task if it is done. Answers it either way, or null.
    const Task* getRecommdReward() const;
    /// Leads to where a task is done: answers its building, or opens the map or the campaign and answers nothing.
    std::optional<TaskPlace> getRecommndTaskPos(int taskId) const;

    const std::map<int, DailyMission>& dailyMissions() const { return _dailyContainers; }
    const std::map<int, DailyBox>& dailyBoxes() const { return _dailyAwardBoxs; }
    DailyScore getDailyScoreInfo() const;
    bool isHaveDailyReward() const;
    /// What a box holds at the command centre's present level.
    std::vector<proto::itemData> getAwardList(int boxId) const;
    void getBoxAward(int boxId) const;
    void sendCompeteAnimation(int missionId) const;

private:
    void changeTask(const ChangeItem& change);
    void changeDaily(const ChangeItem& change);
    void announceCompletion(int taskId);
    void onAnimationAcknowledged(const proto::SCPlayDailyMoveResp& answer);

    std::map<int, Task> _containers;
    std::vector<int> _addedIds;
    std::map<int, DailyMission> _dailyContainers;
    std::map<int, DailyBox> _dailyAwardBoxs;
    std::deque<int> _mainCompleteListAnimation;
};

inline TaskMgr& taskMgr() {
    return TaskMgr::current();
}

} // namespace brim
