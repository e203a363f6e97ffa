// Raising buildings, and renting the second builder.

#include "app/rules/prices.h"
#include "devserver/core/Feature.h"
#include "devserver/features/activities.h"
#include "devserver/features/base.h"
#include "devserver/features/items.h"
#include "protocol/city.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

// An upgrade first passes the checks on its slot and then needs a free builder and the payment of
// its cost. One countdown then ties builder and building together by its id, and its end frees the
// builder and raises the level. The immediate upgrade shares the slot's checks and the raising of
// the level, but uses neither builder nor countdown. The second builder's rental is a countdown of
// its own, and the time left on it decides which work he can take.
constexpr const char* kUpgrade = "upgrade";
constexpr const char* kRental = "builder-rental";
constexpr int kShortRentalItem = 60, kLongRentalItem = 61;

// Counts in seconds, and answers 0 when no rental is running.
int64_t rentalLeft(const Player& player) {
    const Countdown* rental = player.findCountdown(player.basic().stBuildPos2.nBaseCD);
    return rental ? rental->end() - player.now() : 0;
}

/// A rental that is running is extended.
void rentBuilder(Player& player, int64_t seconds) {
    // Worked out before the old countdown goes, since the time left is read from it: with 3600
    // seconds left, renting 86400 more starts a countdown of 90000.
    const int64_t total = rentalLeft(player) + seconds;
    int& rental = player.basic().stBuildPos2.nBaseCD;
    // The old countdown must not run on beside the new one: the handler of a rental's end removes
    // whatever nBaseCD names by then, which would be the extended rental.
    player.removeCountdown(rental);
    rental = player.startCountdown(kRental, total);
}

/// Refuses unless the slot is idle and its next level is open.
const rules::LevelRow& nextLevelOf(const Player& player, int slot) {
    // The row one above the present level; a building at its highest level has none and is refused
    // here.
    const rules::LevelRow& next = required(levelRow(player, slot, 1));
    const rules::BuildingLevels levels(player.data().stBuilding);
    require(player.building(slot).nState == BUILIDSTATE_NULL, ErrorCode::BuildingBusy);
    // Level 1 means that nothing stands in the slot yet, so the slot's own unlocking decides; from
    // level 2 on it is the row's prerequisites.
    require(next.building_lv() == 1 ? rules::isSlotUnlocked(rules::SlotRow::get(slot), levels)
                                    : rules::isPrerequisiteMet(next, levels),
            ErrorCode::RequirementsNotMet);
    return next;
}

/// The second builder takes only work that ends before his rental does.
BuildPos& builderFor(Player& player, double seconds) {
    BuildPos &first = player.basic().stBuildPos1, &second = player.basic().stBuildPos2;
    // The first builder is taken whenever he is idle, which keeps the rented one for a second
    // upgrade. For him the rental must last strictly longer than the work: 3600 seconds of work
    // with 3600 left are refused. Without a rental the time left is 0, which no upgrade passes.
    if (first.nFunCD == 0)
        return first;
    require(second.nFunCD == 0 && static_cast<double>(rentalLeft(player)) > seconds, ErrorCode::NoFreeBuilder);
    return second;
}

void startUpgrade(Player& player, const CSBudLevelUpReq& request) {
    const auto& next = nextLevelOf(player, request.nPos);
    const double seconds = rules::buildSeconds(next, player.basic().nBldSpeed);
    // Chosen before anything is paid, so that an upgrade refused for want of a builder costs
    // nothing.
    BuildPos& builder = builderFor(player, seconds);
    player.pay(rules::buildCost(next));
    if (const auto items = rules::upgradeItems(next))
        player.pay(items->itemId, items->count);

    BuildingItem& building = player.building(request.nPos);
    building.nState = BUILIDSTATE_UPING;
    // Builder and building keep the same countdown id, by which finishUpgrade finds the builder
    // again; the slot travels with the countdown as its position. Part seconds are rounded up, so
    // 90.2 becomes 91.
    building.nCDID = builder.nFunCD =
        player.startCountdown(kUpgrade, std::llround(std::ceil(seconds)), CDFUN_TYPE_BLDLVUP, request.nPos);
    player.send(SCBudLevelUpResp{.nOK = 1});
}

void raiseLevel(Player& player, int slot) {
    // Both rows are looked up from the present level, so this has to come before nLevel rises.
    const auto* last = levelRow(player, slot);
    const auto& reached = required(levelRow(player, slot, 1));
    ++player.building(slot).nLevel;
    player.grant(rewardId::kExperience, reached.building_exp());
    const LevelupItem& commander = player.data().stLevelup.vItem.at(LEVEUP_TYPE_LEVEL);
    // Only the difference between the levels counts: from 900 to 1200 is 300. A new building has
    // no earlier row and brings its whole power.
    const int gained = reached.building_power() - (last ? last->building_power() : 0);
    earnActivityPoints(player, pointRule::kBuildingPower, gained);
    earnActivityPoints(player, pointRule::kContestBuildingPower, gained);
    player.send(SCOnBuildingLeveup{.nAddFP = gained,
                                   .nAddExp = reached.building_exp(),
                                   .nCurExp = commander.nValue,
                                   .nMaxExp = commander.nMax,
                                   .nLevel = commander.nLevel});
}

void finishUpgrade(Player& player, const Countdown& work) {
    // The id tells which of the two did this work; the other keeps his own and stays busy.
    for (BuildPos* builder : {&player.basic().stBuildPos1, &player.basic().stBuildPos2})
        if (builder->nFunCD == work.id)
            builder->nFunCD = 0;
    BuildingItem& building = player.building(work.position);
    player.removeCountdown(building.nCDID);
    building.nState = BUILIDSTATE_NULL;
    raiseLevel(player, work.position);
}

/// Needs no builder. The player gives what he has of the cost, and credits for the rest and for the time.
void upgradeAtOnce(Player& player, const CSBldDirectLevelupReq& request) {
    const auto& next = nextLevelOf(player, request.nPos);
    const auto items = rules::upgradeItems(next);
    // Stays 0 when the level asks for no items, which also keeps the payment below from reading an
    // empty optional.
    const int itemsHeld = items ? player.countOf(items->itemId) : 0;
    const Resources stock = Resources::of(player.data().stResouce), cost = rules::buildCost(next);

    player.payCredits(
        std::llround(std::ceil(rules::computeCostTime(next, player.basic().nBldSpeed, stock, itemsHeld))));
    // Each resource gives the smaller of stock and cost: with 500 held of 800 needed, 500 go and
    // the credits have covered the other 300.
    for (int type = 0; type < Resources::kTypes; ++type)
        player.pay(type, std::min(stock[type], cost[type]));
    if (itemsHeld > 0)
        player.pay(items->itemId, std::min(itemsHeld, items->count));
    raiseLevel(player, request.nPos);
    player.send(SCBldDirectLevelupResp{.nOK = 1});
}

void construction(Features& features) {
    features.onRequest(startUpgrade);
    features.onCountdownEnd(kUpgrade, finishUpgrade);
    features.onRequest(upgradeAtOnce);

    onItemUse({kShortRentalItem, kLongRentalItem},
              [](Player& player, ItemUse& use) { rentBuilder(player, use.amount()); });
    // Only the rental ends here. The builder's work needs no handling, because builderFor gave him
    // none that outlasts the rental.
    features.onCountdownEnd(
        kRental, [](Player& player, const Countdown&) { player.removeCountdown(player.basic().stBuildPos2.nBaseCD); });

    features.command("upgrade SLOT", [](Player& player, Arguments& args) { startUpgrade(player, {args.integer()}); });
    features.command("rent-builder SECONDS",
                     [](Player& player, Arguments& args) { rentBuilder(player, args.integer()); });
}

REGISTER_FEATURE(construction);

} // namespace
} // namespace brim::server
