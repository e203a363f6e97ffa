// The daily missions and their eight point boxes: completions counted as the missions' texts say, points that open
// the boxes, the claims of the boxes and the acknowledgements of the completions that the client has shown, all
// renewed at midnight of the server's clock.

#include "devserver/features/daily.h"

#include "app/config/buildingIds.h"
#include "devserver/core/Arguments.h"
#include "devserver/core/Feature.h"
#include "devserver/core/days.h"
#include "devserver/core/presets.h"
#include "devserver/features/items.h"
#include "protocol/item.h"
#include "protocol/task.h"
#include "tables/dailymission_dailymission.h"
#include "tables/dailymission_points.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;
using Mission = table::dailymission_dailymission;

// Completions reach the missions in two ways: ships, levels and repairs are found by comparing the
// base with a snapshot from the last look, while the three functions at the end take what is
// reported to them. Both go through `count`, which holds each mission to its maximum. `update`
// then works out the score afresh and makes boxes ready; a box's state goes from 0 to 1 when ready
// and 2 when claimed. Account notes keep the reset's moment, the snapshot and the day's amounts.
constexpr std::string_view kResetNote = "dailyResetAt";
constexpr std::string_view kSeenNote = "dailySeen";
/// The day's amounts of each kind and subject that count by the amount.
constexpr std::string_view kAmountsNote = "dailyAmounts";

// The kinds that countActivity finds by comparing snapshots. Their numbers are values of
// DailyTaskType, as are those in dailyKind.
enum Kind { Train = 4, Upgrade = 5, Repair = 6 };

DailyTask& dailyOf(Player& player) {
    return player.data().stDaily;
}

// Leaves the snapshot alone, so the first look of the new day still compares with the last one of
// the old day.
void startDay(Player& player) {
    DailyTask& daily = dailyOf(player);
    daily.taskInfo.vTask.clear();
    // At least one completion is asked for, even where the row gives 0; otherwise a mission would
    // count as complete from the start and could be acknowledged at once.
    for (const Mission& row : Mission::rows())
        daily.taskInfo.vTask.push_back({.nExlID = row.id(), .nMax = std::max(row.ParamNums(), 1)});
    daily.taskRewardInfo.vRewardState.clear();
    for (const auto& box : table::dailymission_points::rows())
        daily.taskRewardInfo.vRewardState.push_back({.nExlID = box.id()});
    daily.nScore = 0;
    // Moves the moment that resetDue reports on to the next midnight.
    player.account().notes.set(kResetNote, nextMidnight(player));
    // What was left over towards a whole amount lapses: 900 of a least of 1000 do not carry into
    // the next day.
    player.account().notes.set(kAmountsNote, Json::object());
}

/// A ship's id ends in its job.
int shipsOfJob(const Player& player, int job) {
    int count = 0;
    // Injured ships are included so that a repair, which moves ships from injured to alive, does
    // not look like training. The last digit is the job: an id of 203 is job 3.
    for (const ForceUnit& unit : player.data().stForce.vForce)
        if (unit.nExlID % 10 == job)
            count += unit.nAlive + unit.nInjured;
    return count;
}

int injured(const Player& player) {
    int count = 0;
    for (const ForceUnit& unit : player.data().stForce.vForce)
        count += unit.nInjured;
    return count;
}

int levelSum(const Player& player) {
    int sum = 0;
    for (const BuildingItem& building : player.data().stBuilding.vItem)
        sum += building.nLevel;
    return sum;
}

/// What the base was when it was last looked at, to count what has happened since.
struct Seen {
    // Indexed by job, 1 to 4; place 0 stays 0.
    std::array<int, 5> ships{};
    int levels = 0;
    int injured = 0;
    // A running total that the base itself does not show, so it is handed on from one snapshot to
    // the next.
    int repaired = 0;
};

Seen look(const Player& player, int repaired) {
    Seen seen{.levels = levelSum(player), .injured = injured(player), .repaired = repaired};
    for (int job = 1; job <= 4; ++job)
        seen.ships[static_cast<size_t>(job)] = shipsOfJob(player, job);
    return seen;
}

Json toJson(const Seen& seen) {
    // Written in the order of the jobs, place 0 included, because seenOf reads the array back by
    // index.
    Json ships = Json::array();
    for (const int count : seen.ships)
        ships.push(count);
    Json json = Json::object();
    json.set("ships", std::move(ships));
    json.set("levels", seen.levels);
    json.set("injured", seen.injured);
    json.set("repaired", seen.repaired);
    return json;
}

std::optional<Seen> seenOf(const Account& account) {
    const Json& json = account.notes[kSeenNote];
    // No snapshot yet: the caller then has nothing to compare with and only records one.
    if (json.isNull())
        return std::nullopt;
    Seen seen{
        .levels = json["levels"].asInt(), .injured = json["injured"].asInt(), .repaired = json["repaired"].asInt()};
    for (size_t job = 0; job < seen.ships.size(); ++job)
        seen.ships[job] = json["ships"][job].asInt();
    return seen;
}

// Asks `times` how many completions each mission gains and stops at its maximum: at 2 of 3, a gain
// of 4 gives 3. Missions whose row is not in the table are passed over.
void count(Player& player, const std::function<int(const Mission&)>& times) {
    for (DailyTaskItem& mission : dailyOf(player).taskInfo.vTask)
        if (const Mission* row = Mission::find(mission.nExlID))
            mission.nCur = std::min(mission.nMax, mission.nCur + times(*row));
}

/// Batches of trained ships, building levels and repairs since the last look.
void countActivity(Player& player) {
    const std::optional<Seen> before = seenOf(player.account());
    Seen now = look(player, before ? before->repaired : 0);
    if (before) {
        // Repairs show only as a fall in the injured: from 30 to 18 is 12 repaired. A rise means
        // new injuries and counts as none.
        const int repairedNow = std::max(before->injured - now.injured, 0);
        now.repaired += repairedNow;
        count(player, [&](const Mission& row) {
            switch (row.DailyTaskType()) {
            case Train: {
                // A row whose job is out of range is clamped; place 0 never changes, so such a row
                // at 0 gains nothing.
                const size_t job = static_cast<size_t>(std::clamp(row.Param2(), 0, 4));
                const int trained = now.ships[job] - before->ships[job];
                // The whole rise since the last look is one batch: with a least of 50, a rise of
                // 120 counts once, and two looks with 30 each count nothing.
                return trained >= std::max(row.Param3(), 1) ? 1 : 0;
            }
            case Upgrade:
                return std::max(now.levels - before->levels, 0);
            case Repair:
                // Counts the whole multiples passed since the last look. With a least of 20, going
                // from 15 to 45 repaired gives 2 - 0 = 2, and the remaining 5 stay in the total
                // for later.
                return now.repaired / std::max(row.Param3(), 1) - before->repaired / std::max(row.Param3(), 1);
            default:
                return 0;
            }
        });
    }
    // Saved after the counting, and on a first look too, so that the next look counts only what is
    // new.
    player.account().notes.set(kSeenNote, toJson(now));
}

/// Each completion is worth the mission's points; a box is ready from its score on.
void settle(Player& player) {
    DailyTask& daily = dailyOf(player);
    int score = 0;
    for (const DailyTaskItem& mission : daily.taskInfo.vTask)
        if (const Mission* row = Mission::find(mission.nExlID))
            score += mission.nCur * row->integral();
    daily.nScore = score;
    // Only a box in state 0 can become ready, so a claimed one never reopens, however often this
    // runs.
    for (DailyTaskRewardItem& box : daily.taskRewardInfo.vRewardState)
        if (const auto* row = table::dailymission_points::find(box.nExlID);
            row && box.nState == 0 && score >= row->Score())
            box.nState = 1;
}

// The count functions change only the completions; the score and the boxes follow from them here.
// An account without missions waits for greet to fill them in.
void update(Player& player) {
    if (dailyOf(player).taskInfo.vTask.empty())
        return;
    countActivity(player);
    settle(player);
}

// The snapshot is taken of the base as it stands, so the ships and levels it begins with do not
// count as done today.
void fill(Player& player, const Preset&) {
    startDay(player);
    player.account().notes.set(kSeenNote, toJson(look(player, 0)));
}

void greet(Player& player) {
    if (dailyOf(player).taskInfo.vTask.empty())
        fill(player, Preset::named(kNewcomerBase));
    // The client gets the seconds that remain, not the moment itself, and 0 once the moment has
    // passed.
    dailyOf(player).nFlushTime =
        static_cast<int>(std::max<int64_t>(player.account().notes[kResetNote].asInt64() - player.now(), 0));
}

std::optional<int64_t> resetDue(const Account& account) {
    return keptMoment(account, kResetNote);
}

void openBox(Player& player, const CSDailyTaskRewardReq& request) {
    DailyTaskRewardItem& box =
        required(findBy(dailyOf(player).taskRewardInfo.vRewardState, &DailyTaskRewardItem::nExlID, request.nExcelId));
    // State 0 is not yet earned and 2 is already claimed; both are refused.
    require(box.nState == 1, ErrorCode::NotPossibleNow);
    const int level = player.buildingLevel(buildingType::kCommandCenter);
    Goods granted;
    // The group's number is made of box and command center level: box 3 at level 12 gives 100312.
    grantRewardGroup(granted, player, 100000 + box.nExlID * 100 + level);
    box.nState = 2;
    player.send(SCUseItemResp{.nOk = 1, .nType = REWARD_TYPE_TASK, .vItems = granted});
    player.send(SCDailyTaskRewardResp{.nExcelId = box.nExlID, .nOk = 1});
}

void acknowledge(Player& player, const CSPlayDailyMoveReq& request) {
    DailyTaskItem& mission = required(findBy(dailyOf(player).taskInfo.vTask, &DailyTaskItem::nExlID, request.nExcelId));
    require(mission.nCur >= mission.nMax, ErrorCode::NotPossibleNow);
    mission.bPlay = 1;
    player.send(SCPlayDailyMoveResp{.nExcelId = mission.nExlID, .nOk = 1});
}

/// The day's reset shows at the next login: the client keeps what it has shown until then.
void trackDaily(Changes& changes) {
    const auto [old, now] = changes.of([](const PlayerData& data) { return data.stDaily; });
    // Completions only add to the score, so a lower one is taken for a new day, and none of the
    // day's changes are passed on.
    if (now.nScore < old.nScore)
        return;
    pairUp(old.taskInfo.vTask, now.taskInfo.vTask, &DailyTaskItem::nExlID,
           [&](const DailyTaskItem& before, const DailyTaskItem& after) {
               changes.item(DAILY_TASK_TASK_NUMS_CHANGE, after.nExlID, {before.nCur, after.nCur});
           });
    pairUp(old.taskRewardInfo.vRewardState, now.taskRewardInfo.vRewardState, &DailyTaskRewardItem::nExlID,
           [&](const DailyTaskRewardItem& before, const DailyTaskRewardItem& after) {
               changes.item(DAILY_TASK_REWARD_STATE_CHANGE, after.nExlID, {before.nState, after.nState});
           });
    changes.online(DAILY_TASK_SCORE_CHANGE, {old.nScore, now.nScore});
}

/// `daily MISSION COUNT`: its completions so far.
void setDaily(Player& player, Arguments& args) {
    DailyTaskItem& mission = required(findBy(dailyOf(player).taskInfo.vTask, &DailyTaskItem::nExlID, args.integer()));
    // Score and boxes are not touched here; `update` derives them from the new count.
    mission.nCur = std::clamp(args.integer(), 0, mission.nMax);
}

void daily(Features& features) {
    features.onNewAccount(fill);
    features.onLogin(greet);
    features.derive(update);
    features.track(trackDaily);
    features.onClock(resetDue, startDay);
    features.onRequest(openBox);
    features.onRequest(acknowledge);
    features.command("daily MISSION COUNT", setDaily);
}
REGISTER_FEATURE(daily);

} // namespace

void countDaily(Player& player, int kind, int times, std::optional<int> subject) {
    count(player, [&](const Mission& row) {
        return row.DailyTaskType() == kind && (!subject || row.Param2() == *subject) ? times : 0;
    });
}

void countDailyBatch(Player& player, int kind, int subject, int64_t amount) {
    count(player, [&](const Mission& row) {
        // A negative subject in the row accepts every subject. The other two count functions have
        // no such rule.
        const bool isOfSubject = row.Param2() < 0 || row.Param2() == subject;
        return row.DailyTaskType() == kind && isOfSubject && amount >= std::max(row.Param3(), 1) ? 1 : 0;
    });
}

// The running sums are kept by kind and subject together, so that several missions with different
// leasts can share one sum.
void countDailyAmount(Player& player, int kind, int subject, int64_t amount) {
    Json amounts = player.account().notes[kAmountsNote];
    if (!amounts.isObject())
        amounts = Json::object();
    const std::string key = fmt::format("{}_{}", kind, subject);
    const int64_t before = amounts[key].asInt64();
    // A negative amount adds nothing, so the sum never falls within the day.
    const int64_t after = before + std::max<int64_t>(amount, 0);
    amounts.set(key, after);
    player.account().notes.set(kAmountsNote, std::move(amounts));
    count(player, [&](const Mission& row) {
        if (row.DailyTaskType() != kind || row.Param2() != subject)
            return 0;
        const int64_t least = std::max(row.Param3(), 1);
        // With a least of 1000, a sum going from 900 to 2300 passes two whole thousands and gives
        // 2; the 300 left over count towards the next.
        return static_cast<int>(after / least - before / least);
    });
}

} // namespace brim::server
