// The seven-day sign-in, which opens a day each day of the server's clock, and the online reward, which waits by its
// count between claims.

#include "devserver/core/Arguments.h"
#include "devserver/core/Feature.h"
#include "devserver/core/days.h"
#include "devserver/core/presets.h"
#include "devserver/features/daily.h"
#include "devserver/features/items.h"
#include "protocol/benefit.h"
#include "protocol/item.h"
#include "tables/onlinereward_duration.h"
#include "tables/sevendayreward_Sheet1.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

constexpr std::string_view kNextDayNote = "signInDayAt";
constexpr int kDays = 7;
constexpr int kClaimable = 1, kClaimed = 2;
/// What the online rewards give, one after the other.
constexpr std::pair<int, int> kOnlineRewards[] = {{12101, 1}, {1, 5000}, {12102, 1}, {2, 5000}, {12103, 1}};

SevenDayRewardInfo& signInOf(Player& player) {
    return player.data().stSevenDR;
}

/// The weeks of the sign-in table, in its order.
std::vector<std::vector<int>> weeks() {
    std::vector<std::vector<int>> all;
    for (const auto& row : table::sevendayreward_Sheet1::rows()) {
        if (all.empty() || all.back().size() == kDays)
            all.emplace_back();
        all.back().push_back(row.id());
    }
    return all;
}

void startWeek(Player& player, size_t week) {
    const auto all = weeks();
    if (all.empty())
        return;
    auto& days = signInOf(player).vRewards;
    days.clear();
    for (const int id : all[week % all.size()])
        days.push_back({.nId = id});
}

/// The next day opens, unless one waits to be claimed; after the last day of a week the next week begins.
void openDay(Player& player) {
    auto& days = signInOf(player).vRewards;
    if (std::ranges::count(days, kClaimable, &SevenDayRewardItem::nState) > 0)
        return;
    if (!days.empty() && std::ranges::count(days, kClaimed, &SevenDayRewardItem::nState) == std::ssize(days)) {
        const auto all = weeks();
        const auto week = std::ranges::find_if(all, [&](const auto& ids) { return ids.front() == days.front().nId; });
        startWeek(player, static_cast<size_t>(week - all.begin()) + 1);
    }
    for (auto& day : days)
        if (day.nState != kClaimed) {
            day.nState = kClaimable;
            break;
        }
}

void newDay(Player& player) {
    openDay(player);
    player.account().notes.set(kNextDayNote, nextMidnight(player));
    player.send(SCSevenDayRewardResp{.nOk = 1, .sevenDayRewardInfo = signInOf(player)});
}

std::optional<int64_t> newDayDue(const Account& account) {
    return keptMoment(account, kNextDayNote);
}

/// The wait after the `count`-th claim, from the row whose span holds it.
int waitAfter(int count) {
    for (const auto& row : table::onlinereward_duration::rows())
        if (count >= row.starttime() && count <= row.endtime())
            return row.mintime();
    const auto rows = table::onlinereward_duration::rows();
    return rows.empty() ? 3600 : rows.back().maxtime();
}

RewordItem onlineReward(int count) {
    const auto& [id, amount] = kOnlineRewards[static_cast<size_t>(count) % std::size(kOnlineRewards)];
    return {.nExlID = id, .nCnt = amount};
}

void fill(Player& player, const Preset&) {
    startWeek(player, 0);
    openDay(player);
    player.account().notes.set(kNextDayNote, nextMidnight(player));
    player.data().stOnlineRI = {.nCounts = 1, .nNextTime = player.now() + waitAfter(1), .rewardDes = onlineReward(1)};
}

void greet(Player& player) {
    if (signInOf(player).vRewards.empty())
        fill(player, Preset::named(kNewcomerBase));
}

void signIn(Player& player, const CSSevenDayRewardReq& request) {
    SevenDayRewardItem& day = required(findBy(signInOf(player).vRewards, &SevenDayRewardItem::nId, request.nId));
    require(day.nState == kClaimable, ErrorCode::NotPossibleNow);
    Goods granted;
    grantRewardGroup(granted, player, table::sevendayreward_Sheet1::get(day.nId).rewardid());
    day.nState = kClaimed;
    countDaily(player, dailyKind::kSignIn);
    // The item answer comes first: the sign-in screen flies the reward in only while it still shows the day claimable.
    player.send(SCUseItemResp{.nOk = 1, .nType = REWARD_TYPE_SEVENDAY, .vItems = granted});
    player.send(SCSevenDayRewardResp{.nOk = 1, .sevenDayRewardInfo = signInOf(player)});
}

void claimOnline(Player& player, const CSOnlineRewardGetReq& request) {
    OnlineRewardInfo& online = player.data().stOnlineRI;
    require(request.nCount == online.nCounts, ErrorCode::InvalidRequest);
    require(player.now() >= online.nNextTime, ErrorCode::NotPossibleNow);
    Goods granted;
    grantInto(granted, player, online.rewardDes.nExlID, online.rewardDes.nCnt);
    ++online.nCounts;
    online.nNextTime = player.now() + waitAfter(online.nCounts);
    online.rewardDes = onlineReward(online.nCounts);
    countDaily(player, dailyKind::kOnlineReward);
    player.send(SCOnlineRewardGetResp{.nOk = 1, .onlineRewardInfo = online});
}

void trackOnline(Changes& changes) {
    const auto [old, now] = changes.of([](const PlayerData& data) { return data.stOnlineRI; });
    // A claim's answer brings the whole record.
    if (old.nCounts != now.nCounts)
        return;
    changes.online(ONLINE_REWARD_INFO_NEXT_TIME_CHANGE, {old.nNextTime, now.nNextTime});
}

void signin(Features& features) {
    features.onNewAccount(fill);
    features.onLogin(greet);
    features.onClock(newDayDue, newDay);
    features.track(trackOnline);
    features.onRequest(signIn);
    features.onRequest(claimOnline);
    features.command("online-ready",
                     [](Player& player, Arguments&) { player.data().stOnlineRI.nNextTime = player.now(); });
}
REGISTER_FEATURE(signin);

} // namespace
} // namespace brim::server
