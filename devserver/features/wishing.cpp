// The air supply's wishing well: free wishes by its level, then paid ones at a price that grows, all renewed at
// midnight of the server's clock.

#include "app/rules/wishing.h"
#include "app/config/buildingIds.h"
#include "devserver/core/Feature.h"
#include "devserver/core/days.h"
#include "devserver/core/draws.h"
#include "devserver/features/daily.h"
#include "platform/base/Random.h"
#include "protocol/store.h"

namespace brim::server {
namespace {

Random& draws(World& world) {
    return ownDraws<0x77697368>(world);
}

using namespace proto;
using namespace ProtocolConst;

constexpr std::string_view kNewDayNote = "wishesRenewAt";
// Set by the wish-next command and erased by drawMultiple as soon as it is used, so it decides one
// wish only.
constexpr std::string_view kNextMultipleNote = "nextWishMultiple";
// Counts the paid wishes since the last startDay. The price of the next one follows from it; free
// wishes leave it alone.
constexpr std::string_view kPaidNote = "paidWishes";
// Resource types run from 0 to 3. The same number is the index into vWishingWellItemBaseInfo and
// the id that wish hands to grant.
constexpr int kResources = 4;

SWishingWellIInfo& wellOf(Player& player) {
    return player.data().stWishingWellIInfo;
}

int airSupplyLevel(const Player& player) {
    return player.buildingLevel(buildingType::kAirSupply);
}

int paidToday(const Player& player) {
    return player.account().notes[kPaidNote].asInt(0);
}

// Works out all four entries anew from the air supply's level and the count of paid wishes, so it
// has to run after either of them changes.
void setPrices(Player& player) {
    SWishingWellIInfo& well = wellOf(player);
    well.vWishingWellItemBaseInfo.resize(kResources);
    for (int type = 0; type < kResources; ++type)
        well.vWishingWellItemBaseInfo[static_cast<size_t>(type)] = {
            .nBaseRewardValue = rules::wishAmount(airSupplyLevel(player), type),
            .nShoppingNedRmb = rules::wishPrice(type, paidToday(player))};
}

/// An upgrade of the air supply brings bigger drops at once; the free wishes of its level wait for the next day.
void reprice(Player& player) {
    // A list of any other size is the sign by which open knows that the well has never started.
    // Filling it here would make open skip startDay, and the account would get no wishes.
    if (wellOf(player).vWishingWellItemBaseInfo.size() == kResources)
        setPrices(player);
}

// Splits the day's fixed total by level: if 10 wishes a day were allowed and 3 were free, 7 would
// be left to buy. Unused wishes of the day before are overwritten, not added.
void startDay(Player& player) {
    const int free = rules::freeWishes(airSupplyLevel(player));
    wellOf(player).wishingWellUseInfo = {.nShopingWishNums = rules::wishesADay() - free, .nFreeWishNums = free};
    // Has to come before setPrices, which reads this count; otherwise the new day would begin at
    // the last day's price.
    player.account().notes.set(kPaidNote, 0);
    setPrices(player);
}

// Empty while no moment is kept, which open takes as the cue to schedule one.
std::optional<int64_t> newDayOf(const Account& account) {
    return keptMoment(account, kNewDayNote);
}

/// At the server's midnight.
void scheduleNewDay(Player& player) {
    player.account().notes.set(kNewDayNote, nextMidnight(player));
}

// The kept moment has to move on along with the refill, since it is the one that newDayOf gives
// the clock.
void newDay(Player& player) {
    startDay(player);
    scheduleNewDay(player);
}

int drawMultiple(Player& player) {
    // A note that is absent, zero or negative leaves the multiple to chance.
    if (const int fixed = player.account().notes[kNextMultipleNote].asInt(0); fixed > 0) {
        player.account().notes.erase(kNextMultipleNote);
        return fixed;
    }
    // Of the rolls from 1 to 100, 82 give 1, the 12 from 83 to 94 give 2, the 5 from 95 to 99 give
    // 5, and 100 alone gives 10.
    const int roll = draws(player.world()).between(1, 100);
    return roll <= 82 ? 1 : roll <= 94 ? 2 : roll <= 99 ? 5 : 10;
}

void wish(Player& player, const CSWishingWellReq& request) {
    const int type = request.nType;
    // The type comes from the client and is used as an index below, so its range is checked before
    // anything else.
    require(type >= 0 && type < kResources);
    require(player.buildingLevel(buildingType::kCommandCenter) >= rules::resourceUnlockLevel(type),
            ErrorCode::NotPossibleNow);
    SWishingWellIInfo& well = wellOf(player);
    WishingWellUseInfo& left = well.wishingWellUseInfo;
    // Free wishes are used up first. They neither cost credits nor raise the price.
    if (left.nFreeWishNums > 0) {
        --left.nFreeWishNums;
    } else {
        require(left.nShopingWishNums > 0, ErrorCode::NotPossibleNow);
        // Charges the price as last listed, before this wish is counted as paid. The higher count
        // shows in the list only after setPrices below.
        player.payCredits(well.vWishingWellItemBaseInfo.at(static_cast<size_t>(type)).nShoppingNedRmb);
        --left.nShopingWishNums;
        player.account().notes.set(kPaidNote, paidToday(player) + 1);
    }
    const int multiple = drawMultiple(player);
    // Widened before the multiplication, so that it can't overflow an int. The player is granted
    // the full value, while the answer is capped: 300,000,000 times 10 grants 3,000,000,000 and
    // reports 2,147,483,647.
    const int64_t value =
        int64_t{well.vWishingWellItemBaseInfo.at(static_cast<size_t>(type)).nBaseRewardValue} * multiple;
    player.grant(type, value);
    countDaily(player, dailyKind::kAirdrop);
    setPrices(player);
    player.send(SCWishingWellResp{.nOk = 1,
                                  .nRewardType = type,
                                  .nValue = static_cast<int>(std::min<int64_t>(value, INT32_MAX)),
                                  .nMultiple = multiple});
}

void trackWell(Changes& changes) {
    const auto [old, now] = changes.of([](const PlayerData& data) { return data.stWishingWellIInfo; });
    changes.item(WISH_FREE_NUMS_CHANGED, 0,
                 both(old.wishingWellUseInfo, now.wishingWellUseInfo, &WishingWellUseInfo::nFreeWishNums));
    changes.item(WISH_SHOPING_NUMS_CHANGED, 0,
                 both(old.wishingWellUseInfo, now.wishingWellUseInfo, &WishingWellUseInfo::nShopingWishNums));
    const auto& before = old.vWishingWellItemBaseInfo;
    const auto& after = now.vWishingWellItemBaseInfo;
    // Compares only entries that exist on both sides, so the first filling of an empty list
    // reports no prices.
    for (size_t type = 0; type < after.size() && type < before.size(); ++type) {
        const int id = static_cast<int>(type);
        changes.item(WISH_REWARD_BASE_VALUE_CHANGED, id,
                     both(before[type], after[type], &WishingWellItemBaseInfo::nBaseRewardValue));
        changes.item(WISH_SHOPING_PRECIE_CHANGED, id,
                     both(before[type], after[type], &WishingWellItemBaseInfo::nShoppingNedRmb));
    }
}

void open(Player& player) {
    // Catches accounts whose well has not been filled yet; for the others a login leaves the
    // wishes of the day as they are.
    if (wellOf(player).vWishingWellItemBaseInfo.size() != kResources)
        startDay(player);
    setPrices(player);
    if (!newDayOf(player.account()))
        scheduleNewDay(player);
}

void wishing(Features& features) {
    features.onRequest(wish);
    features.onClock(newDayOf, newDay);
    features.track(trackWell);
    features.onNewAccount([](Player& player, const Preset&) {
        startDay(player);
        scheduleNewDay(player);
    });
    features.onLogin(open);
    features.derive(reprice);

    features.command("wish-next MULTIPLIER", [](Player& player, Arguments& args) {
        player.account().notes.set(kNextMultipleNote, args.integer());
    });
    features.command("wishes-left N", [](Player& player, Arguments& args) {
        // The free wishes of the day come first, so they are what is left over the paid ones.
        const int left = std::max(args.integer(), 0);
        const int paid = rules::wishesADay() - rules::freeWishes(airSupplyLevel(player));
        WishingWellUseInfo& wishes = wellOf(player).wishingWellUseInfo;
        // With 7 paid wishes a day, N = 9 gives 7 paid and 2 free, and N = 5 gives 5 paid and none
        // free. The count of paid wishes stays, and so does the price.
        wishes.nShopingWishNums = std::min(left, paid);
        wishes.nFreeWishNums = left - wishes.nShopingWishNums;
    });
}

REGISTER_FEATURE(wishing);

} // namespace
} // namespace brim::server
