// The activity centre's calendar: which activities run and which come, made from the activities' table and moved on by
// the server's clock; the points that players earn in the points activities, and their ranks.

#include <algorithm>

#include "app/config/buildingIds.h"
#include "devserver/core/Feature.h"
#include "devserver/core/World.h"
#include "devserver/features/activities.h"
#include "devserver/features/kingdom.h"
#include "protocol/change.h"
#include "tables/activity_config_points.h"
#include "tables/activity_config_time_config.h"

namespace brim::server {

using namespace proto;
using namespace ProtocolConst;
using Activity = table::activity_config_time_config;

namespace {

constexpr int kHour = 3600;
constexpr int kWeek = 7 * 24 * kHour;
/// How far into its cycles the calendar of a new world stands: the siege runs, the points activity is in its third
/// trial and the hunt in its second phase.
constexpr int kIntoTheCycle = 62 * kHour;
/// The throne war, whose row gives no length.
constexpr int kThroneWar = 900, kThroneWarLength = 24 * kHour;
constexpr int kPointsType = 1;
constexpr int kPointsActivityMain = 200, kSingleActivity = 300;
constexpr std::string_view kPointsNote = "activityPoints";
constexpr int kFirstMonsterPhase = 801, kLastMonsterPhase = 803;

/// One row of the calendar. Rows repeat every cycle: a run of `length` that starts `start` seconds into the cycle.
struct Entry {
    GActivtyItem item;
    int length = 0;
    int cycle = kWeek;
    /// Left where a command put it: not moved on when its time passes.
    bool isHeld = false;
};

struct Calendar {
    std::vector<Entry> entries;
    /// Counts the rows that started or ended, so that the tick tells the players once for all of them.
    int moves = 0;
    int announcedMoves = 0;
    /// The event monsters' phase that the kingdoms show, and its end.
    std::pair<int, int> shownMonsterPhase;
};

bool isMain(const Activity& row) {
    return row.belongto() == table::kEmpty;
}

std::vector<const Activity*> phasesOf(const Activity& main) {
    std::vector<const Activity*> phases;
    for (const Activity& row : Activity::rows())
        if (row.belongto() == main.id())
            phases.push_back(&row);
    return phases;
}

/// A row's hours, or days for a row counted in days.
int unitOf(const Activity& row) {
    return row.circle_type() == 1 ? 24 * kHour : kHour;
}

int cycleOf(const Activity& row) {
    const Activity& main = isMain(row) ? row : Activity::get(row.belongto());
    return std::max(1, main.circle_length()) * kWeek;
}

bool isPoints(const Activity& row) {
    const int main = isMain(row) ? row.id() : row.belongto();
    return main == kPointsActivityMain || main == kSingleActivity;
}

/// Where a row's run lies in its cycle: a main activity with phases spans them.
std::optional<std::pair<int, int>> runOf(const Activity& row) {
    if (row.id() == kThroneWar)
        return std::pair(row.openTime() * kHour, kThroneWarLength);
    if (const auto phases = phasesOf(row); !phases.empty()) {
        int first = kWeek * 8, last = 0;
        for (const Activity* phase : phases) {
            const auto run = runOf(*phase);
            if (!run)
                continue;
            first = std::min(first, run->first);
            last = std::max(last, run->first + run->second);
        }
        return last > first ? std::optional(std::pair(first, last - first)) : std::nullopt;
    }
    if (row.openTime() < 0 || row.periodTime() <= 0)
        return std::nullopt;
    const int unit = isMain(row) ? unitOf(row) : unitOf(Activity::get(row.belongto()));
    return std::pair(row.openTime() * kHour, row.periodTime() * unit);
}

/// Runs or waits for its next start, from the calendar's start.
Entry entryAt(const Activity& row, int start, int cycle, int length, int now) {
    Entry entry{
        .item = {.nExcelId = row.id(), .nType = isPoints(row) ? kPointsType : 0}, .length = length, .cycle = cycle};
    int begins = start;
    while (begins + length <= now)
        begins += cycle;
    if (begins <= now) {
        entry.item.nState = 1;
        entry.item.nEndTime = begins + length;
    } else {
        entry.item.nNextTime = begins;
    }
    return entry;
}

/// The main activities in the order of the table's `order`, each followed by its phases.
std::vector<Entry> makeCalendar(int now) {
    std::vector<const Activity*> mains;
    for (const Activity& row : Activity::rows())
        if (isMain(row) && row.order() > 0)
            mains.push_back(&row);
    std::ranges::stable_sort(mains, {}, &Activity::order);
    const int start = now - kIntoTheCycle;
    std::vector<Entry> entries;
    for (const Activity* main : mains) {
        std::vector<const Activity*> rows{main};
        std::ranges::copy(phasesOf(*main), std::back_inserter(rows));
        for (const Activity* row : rows)
            if (const auto run = runOf(*row))
                entries.push_back(entryAt(*row, start + run->first, cycleOf(*row), run->second, now));
    }
    return entries;
}

/// Brings the calendar to `now`: a run that ended waits for the next cycle, a start that came runs.
Calendar& calendarAt(World& world, int now) {
    Calendar& calendar = world.shared<Calendar>();
    if (calendar.entries.empty())
        calendar.entries = makeCalendar(now);
    for (Entry& entry : calendar.entries) {
        GActivtyItem& item = entry.item;
        while (!entry.isHeld) {
            if (item.nState == 1 && item.nEndTime <= now) {
                item.nState = 0;
                item.nNextTime = item.nEndTime - entry.length + entry.cycle;
            } else if (item.nState == 0 && item.nNextTime <= now) {
                item.nState = 1;
                item.nEndTime = item.nNextTime + entry.length;
            } else {
                break;
            }
            ++calendar.moves;
        }
    }
    return calendar;
}

Calendar& calendarOf(Player& player) {
    return calendarAt(player.world(), player.now());
}

/// The running activity that ends first, which the city's notice names.
SCOpenedActivityInfo openedActivity(const Calendar& calendar) {
    SCOpenedActivityInfo opened{.nID = -1};
    for (const Entry& entry : calendar.entries)
        if (entry.item.nState == 1 && (opened.nID == -1 || entry.item.nEndTime < opened.nEndTime))
            opened = {.nID = entry.item.nExcelId, .nEndTime = entry.item.nEndTime};
    return opened;
}

int pointsOf(const Account& account, int activity) {
    return account.notes[kPointsNote][std::to_string(activity)].asInt(0);
}

void setPoints(Player& player, int activity, int points) {
    Json& notes = player.account().notes;
    Json all = notes[kPointsNote].isNull() ? Json::object() : notes[kPointsNote];
    all.set(std::to_string(activity), points);
    notes.set(kPointsNote, std::move(all));
}

/// Among the world's accounts, by points; -1 without any.
int rankOf(World& world, const Account& account, int activity) {
    const int own = pointsOf(account, activity);
    if (own <= 0)
        return -1;
    const auto ahead = std::ranges::count_if(world.accounts(), [&](const auto& each) {
        const int points = pointsOf(each.second, activity);
        return points > own || (points == own && each.first < account.user.stData.stBasic.pid);
    });
    return static_cast<int>(ahead) + 1;
}

void listActivities(Player& player, const CSGetGActivtyInfoReq&) {
    GActivtyInfo info;
    for (const Entry& entry : calendarOf(player).entries)
        info.vGActivty.push_back(entry.item);
    player.send(SCGetGActivtyInfoResp{.gactivtyInfo = std::move(info)});
}

/// Only for the player who asks: the request's player id must be his own.
void tellDetail(Player& player, const CSGetGActivtyDetailInfoReq& request) {
    require(request.nPid == player.basic().pid);
    const auto item = activityOf(player.world(), request.nExcelID);
    require(item.has_value() && item->nType == kPointsType);
    const Activity& row = Activity::get(request.nExcelID);
    const int main = isMain(row) ? row.id() : row.belongto();
    player.send(SCGetGActivtyDetailInfoResp{
        .gactivtyDetailInfo = {.vGActivty = *item,
                               .nBaseLevel = player.buildingLevel(buildingType::kCommandCenter),
                               .nPoint = pointsOf(player.account(), row.id()),
                               .nCurrentRank = rankOf(player.world(), player.account(), row.id()),
                               .nOverallRank = rankOf(player.world(), player.account(), main)}});
}

/// The running phase of the event monsters, or none.
const GActivtyItem* monsterPhaseOf(const Calendar& calendar) {
    for (const Entry& entry : calendar.entries)
        if (entry.item.nState == 1 && entry.item.nExcelId >= kFirstMonsterPhase &&
            entry.item.nExcelId <= kLastMonsterPhase)
            return &entry.item;
    return nullptr;
}

void tellMonsterPhase(Player& player, const CSGetEventMonsterActivityReq&) {
    const GActivtyItem* phase = monsterPhaseOf(calendarOf(player));
    player.send(SCGetEventMonsterActivityReq{.nChildActivityID = phase ? phase->nExcelId : 0});
}

void greet(Player& player) {
    player.send(openedActivity(calendarOf(player)));
}

/// Once for all rows that moved: the city's notice names the activity that ends first.
void tick(World& world) {
    Calendar& calendar = calendarAt(world, static_cast<int>(serverTime()));
    const GActivtyItem* phase = monsterPhaseOf(calendar);
    const std::pair shown{phase ? phase->nExcelId : 0, phase ? phase->nEndTime : 0};
    if (std::exchange(calendar.shownMonsterPhase, shown) != shown)
        showEventMonsters(world);
    if (calendar.moves == calendar.announcedMoves)
        return;
    calendar.announcedMoves = calendar.moves;
    const SCOpenedActivityInfo opened = openedActivity(calendar);
    for (auto& [pid, account] : world.accounts())
        world.act(account, [&](Player& player) { player.send(opened); });
}

/// Each gain of points is a change item that the client toasts, once: a main activity's share of its phase's is not
/// told.
void trackPoints(Changes& changes) {
    const Json& before = changes.before.notes[kPointsNote];
    for (const Activity& row : Activity::rows()) {
        if (!phasesOf(row).empty())
            continue;
        const int was = before[std::to_string(row.id())].asInt(0);
        const int now = pointsOf(changes.after, row.id());
        if (now > was)
            changes.addItem(ActivityScoreChange, row.id(), now - was);
    }
}

/// A span in seconds, or such as 20h; a leading minus puts it in the past.
int secondsOf(Arguments& args) {
    std::string word = args.word();
    const bool isPast = word.starts_with('-');
    if (isPast)
        word.erase(0, 1);
    const bool isBare = !word.empty() && std::ranges::all_of(word, [](char c) { return c >= '0' && c <= '9'; });
    const int seconds = isBare ? std::stoi(word) : static_cast<int>(Arguments(word).duration().count());
    return isPast ? -seconds : seconds;
}

/// `activity ID running|upcoming [IN]`: the row ends, or starts, in that long (a day if not given). A time in the past
/// stays there until the next such command, as a server that is slow to move an activity on leaves it.
void setActivity(Player& player, Arguments& args) {
    const int id = args.integer();
    const bool isRunning = args.take("running") || (args.take("upcoming") ? false : (fail("running or upcoming"), 0));
    const int in = args.isEmpty() ? 24 * kHour : secondsOf(args);
    Calendar& calendar = calendarOf(player);
    auto found = std::ranges::find_if(calendar.entries, [id](const Entry& each) { return each.item.nExcelId == id; });
    if (found == calendar.entries.end()) {
        const Activity& row = required(Activity::find(id));
        const auto run = runOf(row);
        calendar.entries.push_back({.item = {.nExcelId = id, .nType = isPoints(row) ? kPointsType : 0},
                                    .length = run ? run->second : 24 * kHour,
                                    .cycle = cycleOf(row)});
        found = std::prev(calendar.entries.end());
    }
    Entry& entry = *found;
    entry.item.nState = isRunning ? 1 : 0;
    (isRunning ? entry.item.nEndTime : entry.item.nNextTime) = player.now() + in;
    entry.isHeld = in < 0;
    ++calendar.moves;
}

void activities(Features& features) {
    features.onLogin(greet);
    features.onTick(tick);
    features.track(trackPoints);
    features.onRequest(listActivities);
    features.onRequest(tellDetail);
    features.onRequest(tellMonsterPhase);
    features.command("activity ID (running|upcoming) [IN]", setActivity);
    features.command("points ID N", [](Player& player, Arguments& args) {
        const int id = args.integer();
        require(Activity::find(id) != nullptr);
        setPoints(player, id, args.integer());
    });
}
REGISTER_FEATURE(activities);

} // namespace

std::optional<GActivtyItem> activityOf(World& world, int activity) {
    const Calendar& calendar = calendarAt(world, static_cast<int>(serverTime()));
    const auto found = std::ranges::find_if(calendar.entries,
                                            [activity](const Entry& each) { return each.item.nExcelId == activity; });
    return found == calendar.entries.end() ? std::nullopt : std::optional(found->item);
}

std::optional<MonsterPhase> runningMonsterPhase(World& world) {
    const GActivtyItem* phase = monsterPhaseOf(calendarAt(world, static_cast<int>(serverTime())));
    if (!phase)
        return std::nullopt;
    const Activity& row = Activity::get(phase->nExcelId);
    return MonsterPhase{.families = {row.event_monster_array().begin(), row.event_monster_array().end()},
                        .endsAt = phase->nEndTime};
}

bool isActivityRunning(World& world, int activity) {
    const auto item = activityOf(world, activity);
    return item && item->nState == 1;
}

void earnActivityPoints(Player& player, int rule, int64_t times) {
    const auto* points = table::activity_config_points::find(rule);
    if (!points || times <= 0)
        return;
    const int activity = rule / 100;
    if (!isActivityRunning(player.world(), activity))
        return;
    const int64_t gained = int64_t{points->points()} * times;
    const auto add = [&](int id) {
        setPoints(player, id, static_cast<int>(std::min<int64_t>(pointsOf(player.account(), id) + gained, INT32_MAX)));
    };
    add(activity);
    if (const Activity* row = Activity::find(activity); row && !isMain(*row))
        add(row->belongto());
}

} // namespace brim::server
