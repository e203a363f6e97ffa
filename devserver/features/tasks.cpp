// The main task and the side tasks: the chains of the task table, their progress as the account grows, and claims.
//
// A task opens once the tasks that its row names before it (`UnlockTask1`, `UnlockTask2`) are claimed; the main
// tasks follow one another by id, so that there is always one while the chain lasts. A seasoned account claims at
// once the tasks that it has reached already; a new one has claimed the guide's.

#include "devserver/features/tasks.h"

#include "app/rules/tasks.h"
#include "devserver/core/Arguments.h"
#include "devserver/core/Feature.h"
#include "devserver/core/presets.h"
#include "devserver/features/items.h"
#include "protocol/ProtocolConst.h"
#include "protocol/item.h"
#include "protocol/task.h"
#include "tables/task_task.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;
using Row = table::task_task;

constexpr std::string_view kNote = "tasks";
constexpr int kMainTask = 1;
constexpr int kSideTask = 2;
/// What the new-player guide has the player claim: the crystal mine, the solar plant and the first interceptors, all
/// of which its base has.
constexpr int kGuideClaims[] = {1001, 20201, 30101};

enum Kind { Upgrade = 1, Build = 2, Train = 3, Attack = 4, Produce = 5, CommanderLevel = 6, Hunt = 8, Campaign = 20 };

/// An open task as the account keeps it.
struct OpenTask {
    int id = 0;
    int value = 0;
    /// 0 under way; done from 1 up, as a server may mark a waiting reward with any state above 0.
    int status = 0;
    /// Main or side; a command may hand any task over as the main one.
    int type = 0;
    /// A command has set its progress, which the account's state no longer moves.
    int isPinned = 0;
};

struct TaskBook {
    std::vector<OpenTask> open;
    std::vector<int> claimed;
    /// What the next claim brings besides what it opens.
    std::vector<int> opensNext;
    /// The ships of each job that the base had when it was last looked at, to count those trained since.
    std::map<int, int> shipsSeen;

    bool isClaimed(int id) const { return std::ranges::count(claimed, id) > 0; }
    OpenTask* find(int id) { return findBy(open, &OpenTask::id, id); }
    const OpenTask* find(int id) const { return findBy(open, &OpenTask::id, id); }
};

Json numbers(const std::vector<int>& values) {
    Json list = Json::array();
    for (const int value : values)
        list.push(value);
    return list;
}

std::vector<int> numbersOf(const Json& list) {
    std::vector<int> values;
    for (size_t index = 0; index < list.size(); ++index)
        values.push_back(list[index].asInt());
    return values;
}

TaskBook bookOf(const Account& account) {
    const Json& note = account.notes[kNote];
    TaskBook book;
    const Json& open = note["open"];
    for (size_t index = 0; index < open.size(); ++index)
        book.open.push_back({open[index][0].asInt(), open[index][1].asInt(), open[index][2].asInt(),
                             open[index][3].asInt(), open[index][4].asInt()});
    book.claimed = numbersOf(note["claimed"]);
    book.opensNext = numbersOf(note["opensNext"]);
    const Json& ships = note["shipsSeen"];
    for (size_t job = 0; job < ships.size(); ++job)
        book.shipsSeen[static_cast<int>(job)] = ships[job].asInt();
    return book;
}

void store(Player& player, const TaskBook& book) {
    Json note = Json::object();
    Json open = Json::array();
    for (const OpenTask& task : book.open) {
        Json entry = Json::array();
        entry.push(task.id);
        entry.push(task.value);
        entry.push(task.status);
        entry.push(task.type);
        entry.push(task.isPinned);
        open.push(std::move(entry));
    }
    note.set("open", std::move(open));
    note.set("claimed", numbers(book.claimed));
    note.set("opensNext", numbers(book.opensNext));
    std::vector<int> ships;
    for (const auto& [job, count] : book.shipsSeen) {
        ships.resize(static_cast<size_t>(job) + 1);
        ships[static_cast<size_t>(job)] = count;
    }
    note.set("shipsSeen", numbers(ships));
    player.account().notes.set(kNote, std::move(note));
}

/// A ship's id ends in its job.
int shipsOfJob(const Player& player, int job) {
    int count = 0;
    for (const ForceUnit& unit : player.data().stForce.vForce)
        if (unit.nExlID % 10 == job)
            count += unit.nAlive + unit.nInjured;
    return count;
}

/// What the account shows of a task's goal, for the kinds that its record tells; none for those that are counted.
std::optional<int> reached(const Player& player, const Row& row) {
    switch (row.Type()) {
    case Upgrade:
    case Build:
        return player.buildingLevel(row.X());
    case Produce:
        // What the base's mines of that resource make an hour, bonuses included.
        return player.data().stResouce.vRes.at(row.X()).nBasePdu;
    case CommanderLevel:
        return player.data().stLevelup.vItem.at(LEVEUP_TYPE_LEVEL).nLevel;
    case Campaign: {
        const auto& passed = player.data().stDun.vDuns;
        return static_cast<int>(std::ranges::count(passed, row.X(), &DunObj::nID));
    }
    case Hunt:
        return player.basic().nKillEnemy;
    default:
        return std::nullopt;
    }
}

bool prerequisitesMet(const TaskBook& book, const Row& row) {
    for (const int before : {row.UnlockTask1(), row.UnlockTask2()})
        if (before > 0 && !book.isClaimed(before))
            return false;
    return true;
}

/// The main task after a claimed one, in the order of their ids.
const Row* mainAfter(int id) {
    for (const Row& row : Row::rows())
        if (row.TypeMain() == kMainTask && row.id() > id)
            return &row;
    return nullptr;
}

void settle(const Player& player, OpenTask& task) {
    const Row* row = Row::find(task.id);
    if (!row)
        return;
    // Past its goal a task shows the goal.
    if (const auto value = reached(player, *row); value && !task.isPinned)
        task.value = std::max(task.value, std::min(*value, row->Y()));
    if (task.value >= row->Y())
        task.status = std::max(task.status, 1);
}

int taskType(int id) {
    const Row* row = Row::find(id);
    return row && row->TypeMain() == kMainTask ? kMainTask : kSideTask;
}

OpenTask opened(const Player& player, int id) {
    OpenTask task{.id = id, .type = taskType(id)};
    settle(player, task);
    return task;
}

/// Opens what the claim of `id` lets through; answers the ids.
std::vector<int> openAfter(Player& player, TaskBook& book, int id) {
    std::vector<int> ids;
    const auto add = [&](int next) {
        if (!book.isClaimed(next) && !book.find(next) && Row::find(next)) {
            book.open.push_back(opened(player, next));
            ids.push_back(next);
        }
    };
    const Row* claimed = Row::find(id);
    if (claimed && claimed->TypeMain() == kMainTask)
        if (const Row* next = mainAfter(id))
            add(next->id());
    for (const Row& row : Row::rows())
        if (row.TypeMain() == kSideTask && (row.UnlockTask1() == id || row.UnlockTask2() == id) &&
            prerequisitesMet(book, row))
            add(row.id());
    for (const int next : std::exchange(book.opensNext, {}))
        add(next);
    return ids;
}

PlayerOnlineTaskStatus statusOf(const OpenTask& task) {
    const Row* row = Row::find(task.id);
    return {.nCurrentTaskId = task.id,
            .nTaskStatus = task.status,
            .nCurrentValue = task.value,
            .nEndValue = row ? row->Y() : 0,
            .nTaskType = task.type};
}

int doneCount(const TaskBook& book) {
    return static_cast<int>(std::ranges::count_if(book.open, [](const OpenTask& task) { return task.status >= 1; }));
}

/// The ships trained since the last look count for the training tasks.
void countTraining(Player& player, TaskBook& book) {
    for (int job = 1; job <= 4; ++job) {
        const int now = shipsOfJob(player, job);
        const int before = book.shipsSeen.contains(job) ? book.shipsSeen[job] : now;
        if (now > before)
            for (OpenTask& task : book.open)
                if (const Row* row = Row::find(task.id); row && row->Type() == Train && row->X() % 10 == job)
                    task.value += now - before;
        book.shipsSeen[job] = now;
    }
}

void update(Player& player) {
    if (player.account().notes[kNote].isNull())
        return;
    TaskBook book = bookOf(player.account());
    countTraining(player, book);
    for (OpenTask& task : book.open)
        settle(player, task);
    player.data().stLInfo.nTaskFin = doneCount(book);
    store(player, book);
}

/// Has the guide's claims made, and opens what they lead to.
void claimGuideTasks(Player& player, TaskBook& book) {
    for (const int id : kGuideClaims) {
        if (!book.find(id))
            continue;
        std::erase_if(book.open, [id](const OpenTask& task) { return task.id == id; });
        book.claimed.push_back(id);
        openAfter(player, book, id);
    }
}

/// Claims what is reached until nothing more is.
void claimReached(Player& player, TaskBook& book) {
    for (bool claimedAny = true; claimedAny;) {
        claimedAny = false;
        for (size_t index = 0; index < book.open.size(); ++index) {
            if (book.open[index].status >= 1) {
                const int id = book.open[index].id;
                book.open.erase(book.open.begin() + static_cast<std::ptrdiff_t>(index));
                book.claimed.push_back(id);
                openAfter(player, book, id);
                claimedAny = true;
                break;
            }
        }
    }
}

/// The chains as far as the account has come. A new commander goes on from the guide's claims, with what his base
/// reaches besides waiting to be claimed; on a seasoned account what it has reached counts as claimed.
void fill(Player& player, const Preset& preset) {
    TaskBook book;
    std::vector<int> ids;
    for (const Row& row : Row::rows())
        if (row.TypeMain() == kSideTask && row.UnlockTask1() <= 0 && row.UnlockTask2() <= 0)
            ids.push_back(row.id());
    if (const Row* first = mainAfter(0))
        ids.insert(ids.begin(), first->id());
    for (const int id : ids)
        book.open.push_back(opened(player, id));
    if (preset.isNewcomer())
        claimGuideTasks(player, book);
    else
        claimReached(player, book);
    for (int job = 1; job <= 4; ++job)
        book.shipsSeen[job] = shipsOfJob(player, job);
    store(player, book);
}

void greet(Player& player) {
    if (player.account().notes[kNote].isNull())
        fill(player, Preset::named(kNewcomerBase));
    update(player);
    SCPlayerTaskStatusResp list;
    for (const OpenTask& task : bookOf(player.account()).open)
        list.taskStatusLst.vPlayerTask.push_back(statusOf(task));
    player.send(std::move(list));
}

void claim(Player& player, const CSPlayerGetRewardRep& request) {
    TaskBook book = bookOf(player.account());
    OpenTask& task = required(book.find(request.nTaskId));
    require(task.status >= 1, ErrorCode::NotPossibleNow);
    const Row& row = Row::get(task.id);
    Goods granted;
    for (const auto& [id, count] : rules::taskRewards(row))
        grantInto(granted, player, id, count);

    std::erase_if(book.open, [id = row.id()](const OpenTask& each) { return each.id == id; });
    book.claimed.push_back(row.id());
    const std::vector<int> opens = openAfter(player, book, row.id());
    SCPlayerGetRewardResp answer{.delQueue = {.vTaskQueue = {row.id()}}};
    for (const int id : opens)
        answer.newTaskLst.vPlayerTask.push_back(statusOf(*book.find(id)));
    store(player, book);
    player.send(SCUseItemResp{.nOk = 1, .nType = REWARD_TYPE_TASK, .vItems = granted});
    player.send(std::move(answer));
}

/// Status first, then progress, so that a redraw for the progress finds the task done.
void trackTasks(Changes& changes) {
    const TaskBook before = bookOf(changes.before);
    TaskBook after = bookOf(changes.after);
    for (const int code : {STATE_TASK_STATUS_CHANGED, STATE_TASK_PROGRESS_CHANGED})
        for (const OpenTask& now : after.open)
            if (const OpenTask* old = before.find(now.id))
                changes.item(code, now.id,
                             code == STATE_TASK_STATUS_CHANGED ? std::pair(old->status, now.status)
                                                               : std::pair(old->value, now.value));
    changes.online(PlayInfoChange_nTaskFin, changes.of([](const PlayerData& data) { return data.stLInfo.nTaskFin; }));
}

/// `task ID PROGRESS|done [main]`: the task's progress, opening it if it is not; `main` makes it the main task in the
/// place of the one before, which is put aside unclaimed.
void setTask(Player& player, Arguments& args) {
    TaskBook book = bookOf(player.account());
    const Row& row = Row::get(args.integer());
    const bool isDone = args.take("done");
    const int progress = isDone ? row.Y() : args.integer();
    const int doneState = isDone && !args.isEmpty() && args.peek() != "main" ? args.integer() : 1;
    const bool isMain = args.take("main");
    SCPlayerGetRewardResp handOver;
    if (isMain)
        for (const OpenTask& other : book.open)
            if (other.type == kMainTask && other.id != row.id())
                handOver.delQueue.vTaskQueue.push_back(other.id);
    std::erase_if(book.open, [&](const OpenTask& other) {
        return std::ranges::count(handOver.delQueue.vTaskQueue, other.id) > 0;
    });
    const bool isNew = !book.find(row.id());
    if (isNew)
        book.open.push_back(opened(player, row.id()));
    OpenTask& task = *book.find(row.id());
    task.value = isDone ? std::max(task.value, progress) : progress;
    task.status = task.value >= row.Y() ? doneState : 0;
    task.isPinned = 1;
    if (isMain)
        task.type = kMainTask;
    if (isNew || isMain)
        handOver.newTaskLst.vPlayerTask.push_back(statusOf(task));
    store(player, book);
    if (!handOver.newTaskLst.vPlayerTask.empty())
        player.send(std::move(handOver));
}

void opensNext(Player& player, Arguments& args) {
    TaskBook book = bookOf(player.account());
    for (const std::string& id : args.words())
        book.opensNext.push_back(Row::get(std::stoi(id)).id());
    store(player, book);
}

void tasks(Features& features) {
    features.onNewAccount(fill);
    features.onLogin(greet);
    features.derive(update);
    features.track(trackTasks);
    features.onRequest(claim);
    features.command("task ID (PROGRESS|done [STATE]) [main]", setTask);
    features.command("task-opens ID...", opensNext);
}
REGISTER_FEATURE(tasks);

} // namespace

void countTask(Player& player, int kind, int subject, int64_t amount) {
    if (player.account().notes[kNote].isNull() || amount <= 0)
        return;
    TaskBook book = bookOf(player.account());
    for (OpenTask& task : book.open)
        if (const Row* row = Row::find(task.id); row && row->Type() == kind && row->X() == subject)
            task.value = static_cast<int>(std::min<int64_t>(int64_t{task.value} + amount, row->Y()));
    store(player, book);
}
} // namespace brim::server
