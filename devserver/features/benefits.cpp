// The benefit centre: its sheets, the goals of each with their rewards, the training camp's five days and its chest,
// the growth fund that the store sells, and the lucky wheel with its free spin and its daily spins.

#include "app/config/buildingIds.h"
#include "devserver/core/Arguments.h"
#include "devserver/core/Feature.h"
#include "devserver/core/days.h"
#include "devserver/core/presets.h"
#include "devserver/features/items.h"
#include "devserver/features/store.h"
#include "protocol/benefit.h"
#include "tables/benefit_benefit_data.h"
#include "tables/benefit_benefit_main.h"
#include "tables/benefit_benefit_wheel.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;
using Goal = table::benefit_benefit_data;
using Sheet = table::benefit_benefit_main;

constexpr int kDay = 24 * 3600;
constexpr int kGrowthFund = 1, kSeries = 5;
constexpr int kSeriesDays = 5;
/// Shown, and not yet to be claimed: the growth fund before it is bought.
constexpr int kLocked = 3;
// Free and paid spins both come off this number.
constexpr int kWheelSpinsADay = 20;
// Counted from the moment of the free spin itself, so the wait runs on across midnight.
constexpr int kFreeSpinEvery = 8 * 3600;
// Prices in credits. Ten at once cost 1800 instead of the 2000 of ten single spins.
constexpr int kOneSpin = 200, kTenSpins = 1800;
constexpr std::string_view kNextDayNote = "benefitDayAt";
constexpr std::string_view kLoginDaysNote = "loginDays";
constexpr std::string_view kLastLoginDayNote = "lastLoginDay";

// The values of `benefit_condition_type` whose progress can be read from the account at any time.
// For other types `reached` gives nothing, and the item's kept value stands.
enum Condition { Building = 1, FirstPurchase = 2, BindAccount = 3, LoginDays = 6, Power = 8, CommanderLevel = 10 };

BenefitInfo& benefitOf(Player& player) {
    return player.data().stLInfo.stBenefit;
}

/// How far the account has come towards a goal, for the conditions that it shows; none for those that are counted.
std::optional<int> reached(const Player& player, const Goal& goal) {
    // `benefit_para1` says what is measured, here which building; the value to reach is
    // `benefit_para2`, which `settle` compares.
    switch (goal.benefit_condition_type()) {
    case Building:
        return player.buildingLevel(goal.benefit_para1());
    case FirstPurchase:
        return player.basic().nBuyDiamondSum > 0 ? 1 : 0;
    case BindAccount:
        return player.basic().thirdPartyAccountType != THIRD_PARTY_ACCOUNT_TYPE_NULL ? 1 : 0;
    case LoginDays:
        // A missing note reads as 1, because `fill` settles a new account before `greet` has
        // counted its first login.
        return player.account().notes[kLoginDaysNote].asInt(1);
    case Power:
        return player.basic().nFP;
    case CommanderLevel:
        return player.data().stLevelup.vItem.at(LEVEUP_TYPE_LEVEL).nLevel;
    default:
        return std::nullopt;
    }
}

// Brings the goals and the camp's progress in line with the account. It can run any number of
// times: values rise or stay, states move from CANNOTGET to NOTGET and no further, and the camp's
// count is taken afresh.
void settle(Player& player) {
    BenefitInfo& benefit = benefitOf(player);
    for (BeneItem& item : benefit.vItem) {
        const Goal* goal = Goal::find(item.nID);
        if (!goal)
            continue;
        // The higher value is kept, so a goal does not lose ground when the account does: power
        // that reached 5000 and fell to 4000 still shows 5000.
        if (const auto value = reached(player, *goal))
            item.nCurValue = std::max(item.nCurValue, *value);
        // The state is checked first so that a collected goal, whose value still meets the target,
        // does not become claimable again.
        if (item.nState == BENEFIT_STATE_CANNOTGET && item.nCurValue >= goal->benefit_para2())
            item.nState = BENEFIT_STATE_NOTGET;
    }
    if (BeneProgress* camp = findBy(benefit.vProgress, &BeneProgress::nID, kSeries)) {
        // Counts the goals whose rewards were collected; those reached but still unclaimed do not
        // move the camp's bar.
        camp->nValue = static_cast<int>(std::ranges::count_if(benefit.vItem, [](const BeneItem& item) {
            const Goal* goal = Goal::find(item.nID);
            return goal && goal->benefit_class() == kSeries && item.nState == BENEFIT_STATE_GETED;
        }));
    }
}

// Builds the whole benefit data aside and then puts it in place of the old, so running it again
// starts everything over. The preset plays no part.
void fill(Player& player, const Preset&) {
    // The free spin's time is the present moment, so the first one can be had at once.
    BenefitInfo benefit{.nWheelLeftCnt = kWheelSpinsADay,
                        .nWheelDayIndex = 1,
                        .nWheelFreeTS = player.now(),
                        .nWheelFlushTS = static_cast<int>(nextMidnight(player))};
    // Sheets come from the table, and all close seven days from now. The growth fund starts
    // locked, and `deliverGrowthFund` opens it.
    for (const Sheet& sheet : Sheet::rows())
        benefit.vSheet.push_back(
            {.nID = static_cast<int8_t>(sheet.id()),
             .nState = static_cast<int8_t>(sheet.id() == kGrowthFund ? kLocked : BENEFIT_SHEET_STATE_Open),
             .bNew = 1,
             .nCloseTS = player.now() + 7 * kDay});
    // The days get the ids 51 to 55, which `claim` works out again from a goal's id. Day one is
    // open, and `newDay` opens the others in turn.
    for (int day = 1; day <= kSeriesDays; ++day)
        benefit.vSubSheet.push_back(
            {.nID = static_cast<int16_t>(kSeries * 10 + day),
             .nState = static_cast<int8_t>(day == 1 ? BENEFIT_SHEET_STATE_Open : BENEFIT_SHEET_STATE_Hide)});
    int seriesGoals = 0;
    // Every goal gets an item, whichever sheet it belongs to. Those of the camp are counted along
    // the way, as the length of its progress bar.
    for (const Goal& goal : Goal::rows()) {
        benefit.vItem.push_back({.nID = goal.id(), .nNeedValue = goal.benefit_para2()});
        seriesGoals += goal.benefit_class() == kSeries ? 1 : 0;
    }
    benefit.vProgress.push_back({.nID = kSeries, .nMax = seriesGoals});
    benefitOf(player) = std::move(benefit);
    player.account().notes.set(kNextDayNote, nextMidnight(player));
    // Has to come after the new data is in place, since `settle` works on the player's data. Goals
    // that the account already meets become claimable here.
    settle(player);
}

/// Counts the days on which the player has logged in.
void greet(Player& player) {
    // An account that has no sheets yet is filled at login. `fill` ignores its preset, so the one
    // named here makes no difference.
    if (benefitOf(player).vSheet.empty())
        fill(player, Preset::named(kNewcomerBase));
    const int day = today(player);
    Json& notes = player.account().notes;
    // A second login on the same day adds nothing, and days missed do not reset the count: logins
    // on days 100, 100 and 103 make 2. The default of -1 lets the first login count.
    if (notes[kLastLoginDayNote].asInt(-1) != day) {
        notes.set(kLoginDaysNote, notes[kLoginDaysNote].asInt(0) + 1);
        notes.set(kLastLoginDayNote, day);
    }
    // After the count, so that goals for login days see today's number.
    settle(player);
}

std::optional<int64_t> newDayDue(const Account& account) {
    return keptMoment(account, kNextDayNote);
}

/// The next day of the training camp opens.
void newDay(Player& player) {
    // Opens the first hidden day and stops, so one day opens per call. Once none is hidden, just
    // the clock's note moves on.
    for (BeneSubSheet& day : benefitOf(player).vSubSheet)
        if (day.nState == BENEFIT_SHEET_STATE_Hide) {
            day.nState = BENEFIT_SHEET_STATE_Open;
            break;
        }
    // `newDayDue` reads this note, so it must move on, or the moment just handled would stay due.
    player.account().notes.set(kNextDayNote, nextMidnight(player));
}

std::optional<int64_t> wheelRefreshDue(const Account& account) {
    const int due = account.user.stData.stLInfo.stBenefit.nWheelFlushTS;
    // Zero means that no refresh is set, as before the benefits are filled.
    return due > 0 ? std::optional<int64_t>(due) : std::nullopt;
}

/// The wheel's spins come back, and its prizes are the next day's.
void refreshWheel(Player& player) {
    BenefitInfo& benefit = benefitOf(player);
    benefit.nWheelLeftCnt = kWheelSpinsADay;
    // Runs from 1 to 7 and round again: 6 gives 7, and 7 gives 7 % 7 + 1 = 1. `spin` adds 100 to
    // it to find the wheel's row, 101 to 107.
    benefit.nWheelDayIndex = static_cast<int8_t>(benefit.nWheelDayIndex % 7 + 1);
    benefit.nWheelFlushTS = static_cast<int>(nextMidnight(player));
}

// A sheet that does not exist counts as closed, and so does one that is hidden or locked.
bool isOpen(Player& player, int sheet) {
    const BeneSheet* found = findBy(benefitOf(player).vSheet, &BeneSheet::nID, static_cast<int8_t>(sheet));
    return found && found->nState == BENEFIT_SHEET_STATE_Open;
}

// Collects either the reward of one goal, when `bTask` is 1, or the training camp's chest.
// Whatever does not fit the present state is refused before anything is granted.
void claim(Player& player, const CSGetBenefitRewordReq& request) {
    BenefitInfo& benefit = benefitOf(player);
    Goods granted;
    if (request.bTask == 1) {
        BeneItem& item = required(findBy(benefit.vItem, &BeneItem::nID, request.nID));
        const Goal& goal = required(Goal::find(item.nID));
        // The sheet matters as well as the goal: `settle` makes the growth fund's goals claimable
        // as they are reached, even while the fund is locked, and this check holds their rewards
        // back until it is bought.
        require(item.nState == BENEFIT_STATE_NOTGET && isOpen(player, goal.benefit_class()), ErrorCode::NotPossibleNow);
        if (goal.benefit_class() == kSeries) {
            // The day is read from the goal's id, without its last two digits: 5103 gives 51, the
            // first day. The ids in the table must keep to this form.
            const auto* day = findBy(benefit.vSubSheet, &BeneSubSheet::nID, static_cast<int16_t>(item.nID / 100 % 100));
            require(day && day->nState != BENEFIT_SHEET_STATE_Hide, ErrorCode::NotPossibleNow);
        }
        grantRewardGroup(granted, player, goal.rewardid());
        item.nState = BENEFIT_STATE_GETED;
    } else {
        // The camp's chest waits for the last day before the camp closes.
        require(request.nID == kSeries);
        BeneProgress& chest = required(findBy(benefit.vProgress, &BeneProgress::nID, static_cast<int16_t>(kSeries)));
        const BeneSheet& sheet = required(findBy(benefit.vSheet, &BeneSheet::nID, static_cast<int8_t>(kSeries)));
        // A camp that opened at T closes at T + 604800 seconds, so its chest can be taken from T +
        // 518400 until just before the close, and once.
        require(chest.nState == 0 && sheet.nCloseTS - player.now() <= kDay && player.now() < sheet.nCloseTS,
                ErrorCode::NotPossibleNow);
        // The chest is an item of its own.
        grantInto(granted, player, Sheet::get(kSeries).series_reward(), 1);
        chest.nState = 1;
    }
    // The goal just collected now counts in the camp's progress.
    settle(player);
    player.send(SCGetBenefitRewardResp{.nOK = 1});
}

void spin(Player& player, const CSBenefitWheelReq& request) {
    BenefitInfo& benefit = benefitOf(player);
    const bool isFree = request.bFree == 1;
    // A free spin is a single one, whatever count came with the request.
    const int count = isFree ? 1 : request.nCount;
    require(count == 1 || count == 10);
    // Checked before any payment. With 5 spins left, a request for ten is refused as a whole, not
    // cut down to 5.
    require(benefit.nWheelLeftCnt >= count, ErrorCode::NotPossibleNow);
    if (isFree) {
        require(player.now() >= benefit.nWheelFreeTS, ErrorCode::NotPossibleNow);
        benefit.nWheelFreeTS = player.now() + kFreeSpinEvery;
    } else {
        player.payCredits(count == 10 ? kTenSpins : kOneSpin);
    }
    const auto& wheel = required(table::benefit_benefit_wheel::find(100 + benefit.nWheelDayIndex));
    SCBenefitWheelResp answer;
    for (int each = 0; each < count; ++each) {
        // Every spin draws for itself, and its goods are added to the answer in the order of the
        // draws.
        const auto [id, amount] = drawDrop(player, wheel.dropid());
        Goods one;
        grantInto(one, player, id, amount);
        answer.vItems.insert(answer.vItems.end(), one.begin(), one.end());
    }
    benefit.nWheelLeftCnt = static_cast<int16_t>(benefit.nWheelLeftCnt - count);
    player.send(std::move(answer));
}

// Reports what differs between the account before and after a change. Entries are matched by id,
// and one that had no counterpart before is passed over, as there is no old value to report.
void trackBenefits(Changes& changes) {
    const auto [old, now] = changes.of([](const PlayerData& data) { return data.stLInfo.stBenefit; });
    const auto field = [&](int code, int id, int before, int after) { changes.item(code, id, {before, after}); };
    for (const BeneSheet& sheet : now.vSheet)
        if (const BeneSheet* was = findBy(old.vSheet, &BeneSheet::nID, sheet.nID)) {
            field(BenefitSheetStateChange, sheet.nID, was->nState, sheet.nState);
            field(BenefitSheetCloseTimeChange, sheet.nID, was->nCloseTS, sheet.nCloseTS);
        }
    for (const BeneItem& item : now.vItem)
        if (const BeneItem* was = findBy(old.vItem, &BeneItem::nID, item.nID)) {
            field(BenefitItemCurValueChange, item.nID, was->nCurValue, item.nCurValue);
            field(BenefitItemStateChange, item.nID, was->nState, item.nState);
        }
    for (const BeneProgress& progress : now.vProgress)
        if (const BeneProgress* was = findBy(old.vProgress, &BeneProgress::nID, progress.nID)) {
            field(BenefitProgValueChange, progress.nID, was->nValue, progress.nValue);
            field(BenefitProgStateChange, progress.nID, was->nState, progress.nState);
        }
    // There is one wheel, so its fields go under id 0.
    field(BenefitWheelCountChange, 0, old.nWheelLeftCnt, now.nWheelLeftCnt);
    field(BenefitWheelDayIndex, 0, old.nWheelDayIndex, now.nWheelDayIndex);
    field(BenefitWheelFreeTS, 0, old.nWheelFreeTS, now.nWheelFreeTS);
    field(BenefitWheelFlushTS, 0, old.nWheelFlushTS, now.nWheelFlushTS);
}

/// Bought, the fund's rewards may be claimed.
void deliverGrowthFund(Player& player, const table::productid_data&, Goods&) {
    // Opening the sheet is enough: goals already reached were made claimable by `settle` and
    // waited for this.
    if (BeneSheet* fund = findBy(benefitOf(player).vSheet, &BeneSheet::nID, static_cast<int8_t>(kGrowthFund)))
        fund->nState = BENEFIT_SHEET_STATE_Open;
}

/// A span such as 20h, 3d, 90m or 45s; a bare number is seconds.
int secondsOf(const std::string& span) {
    // `stoi` stops at the first character that is not a digit, so the unit may stay in place: 90m
    // gives 90, then 90 * 60 = 5400.
    const int value = std::stoi(span);
    switch (span.empty() ? 's' : span.back()) {
    case 'd':
        return value * kDay;
    case 'h':
        return value * 3600;
    case 'm':
        return value * 60;
    default:
        return value;
    }
}

/// `benefit ITEM VALUE|claimable|collected`.
void setGoal(Player& player, Arguments& args) {
    BeneItem& item = required(findBy(benefitOf(player).vItem, &BeneItem::nID, args.integer()));
    // The two words set the state directly, whatever the goal's value is.
    if (args.take("claimable")) {
        item.nState = BENEFIT_STATE_NOTGET;
    } else if (args.take("collected")) {
        item.nState = BENEFIT_STATE_GETED;
    } else {
        // The state goes back to CANNOTGET so that `settle` can judge the new value. For a goal
        // read from the account the real value is a floor: 3 given for a building at level 8
        // becomes 8 again.
        item.nCurValue = args.integer();
        item.nState = BENEFIT_STATE_CANNOTGET;
        settle(player);
    }
}

/// `sheet ID open|hidden|locked [CLOSES-IN]`; a day of the training camp (51 to 55) opens or hides.
void setSheet(Player& player, Arguments& args) {
    const int id = args.integer();
    // The comma and the 0 give the last branch an int, which the expression needs; `fail` is there
    // to refuse the word.
    const int state = args.take("open")     ? BENEFIT_SHEET_STATE_Open
                      : args.take("hidden") ? BENEFIT_SHEET_STATE_Hide
                      : args.take("locked") ? kLocked
                                            : (fail("open, hidden or locked"), 0);
    BenefitInfo& benefit = benefitOf(player);
    // Days are looked up before sheets. A day has no closing time of its own, so the command ends
    // here.
    if (BeneSubSheet* day = findBy(benefit.vSubSheet, &BeneSubSheet::nID, static_cast<int16_t>(id))) {
        day->nState = static_cast<int8_t>(state);
        return;
    }
    BeneSheet& sheet = required(findBy(benefit.vSheet, &BeneSheet::nID, static_cast<int8_t>(id)));
    sheet.nState = static_cast<int8_t>(state);
    // Without a span the closing time stays. `sheet 5 open 20h` sets it 72000 seconds ahead,
    // inside the camp's last day, so the chest can be claimed at once.
    if (!args.isEmpty())
        sheet.nCloseTS = player.now() + secondsOf(args.word());
}

void benefits(Features& features) {
    features.onNewAccount(fill);
    features.onLogin(greet);
    features.derive(settle);
    features.track(trackBenefits);
    features.onClock(newDayDue, newDay);
    features.onClock(wheelRefreshDue, refreshWheel);
    features.onRequest(claim);
    features.onRequest(spin);
    onProductPaid("GrowthFund", deliverGrowthFund);
    features.command("benefit ITEM (VALUE|claimable|collected)", setGoal);
    features.command("sheet ID (open|hidden|locked) [CLOSES-IN]", setSheet);
}
REGISTER_FEATURE(benefits);

} // namespace
} // namespace brim::server
