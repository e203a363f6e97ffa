/*
 * Turns plain facts about a building, a countdown and the player into what the city shows or does.
 * The functions keep no state and change nothing, so the same facts give the same answer. The tap
 * and the head button are chosen by ladders of early returns, where the first match wins and the
 * order of the checks is the priority. The offers compare the time left with what the player may
 * do, and the rest turn a mine's fill or an amount into figures for display.
 */
#include "app/modules/city/decisions.h"

#include "app/config/ui/city.h"
#include "app/config/ui/resources.h"
#include "protocol/ProtocolConst.h"

namespace brim {
namespace {

using namespace buildingSlot;
using namespace ProtocolConst;

/// Allies are not bothered with research or repairs that end within this many seconds.
constexpr double kLeastTimeForHelp = 20;

double timeLeft(const Countdown& countdown) {
    return countdown.nAllTime - countdown.nCurFinTime;
}

// An `nAskedHelp` of exactly 1 lets help be asked for; with other values there is no offer, in an
// alliance or not.
bool mayAskHelp(const Countdown& countdown, const Standing& player) {
    return player.isInAlliance && countdown.nAskedHelp == 1;
}

} // namespace

// An upgrade holds back building and wishing but not collecting or a rescue. A finished batch in a
// building that may also finish for free is collected first, as that check stands higher.
TapAction routeTap(const BuildingFacts& building) {
    const bool isUpgrading = building.state == BUILIDSTATE_UPING;
    const auto waitsAt = [&](int slot) { return building.slot == slot && building.hasSomethingWaiting; };

    if (building.slot == kPrison || building.slot == kCloneCenter)
        return TapAction::ComingSoon;
    if (building.canBeBuilt && !isUpgrading)
        return TapAction::Build;
    if (building.state == Build_State_Produce_Over || waitsAt(kWorkshop))
        return TapAction::Collect;
    if (building.canFreeSpeed)
        return TapAction::FinishFree;
    if (waitsAt(kAirSupply) && !isUpgrading)
        return TapAction::Wish;
    if (waitsAt(kTeleportStation))
        return TapAction::Rescue;
    // A locked slot other than the armory and the workshop is answered as the teleport, so a new
    // kind of locked building needs its own case here.
    if (building.isLocked)
        return building.slot == kArmory     ? TapAction::ArmoryLocked
               : building.slot == kWorkshop ? TapAction::WorkshopLocked
                                            : TapAction::TeleportLocked;
    return building.showsBubble ? TapAction::Harvest : TapAction::Menu;
}

HeadButton headButtonOf(const BuildingFacts& building) {
    const auto waitsAt = [&](int slot) { return building.slot == slot && building.hasSomethingWaiting; };

    if (waitsAt(kAirSupply) && building.isBuilt && building.state != BUILIDSTATE_UPING)
        return HeadButton::wish;
    if (waitsAt(kTeleportStation))
        return HeadButton::rescue;
    if (waitsAt(kBar))
        return HeadButton::dailyTask;
    if (waitsAt(kEmbassy) && building.isBuilt)
        return HeadButton::canHelpAll;
    if (building.canFreeSpeed)
        return HeadButton::free;
    if (building.canAskHelp)
        return HeadButton::canHelp;
    // The workshop leaves the ladder here either way, so the check for a finished batch below does
    // not apply to it.
    if (building.slot == kWorkshop)
        return building.hasSomethingWaiting ? HeadButton::workShop : HeadButton::none;
    if (building.state == Build_State_Produce_Over && building.job != 0)
        return building.slot == kArmory ? HeadButton::forge : HeadButton::produce;
    return HeadButton::none;
}

// A first construction, from level 0, gets no offer, nor does a player still in the guided
// upgrades. Free finishing comes before help: with 300 free seconds, an upgrade of 1000 that has
// run 700 has 300 left and is already free.
Offer upgradeOffer(const Countdown& upgrade, int level, const Standing& player) {
    if (level == 0 || !player.isPastGuidedUpgrades)
        return Offer::None;
    if (timeLeft(upgrade) <= player.nFreeBuildTime)
        return Offer::FreeFinish;
    return mayAskHelp(upgrade, player) ? Offer::AllianceHelp : Offer::None;
}

// With 21 seconds left help is offered, with 20 it is not, unless it was offered before. An
// earlier offer lifts only the time limit; the alliance and `nAskedHelp` must still allow it.
Offer workOffer(const Countdown& work, bool wasOffered, const Standing& player) {
    return mayAskHelp(work, player) && (wasOffered || timeLeft(work) > kLeastTimeForHelp) ? Offer::AllianceHelp
                                                                                          : Offer::None;
}

// The fraction of a unit is dropped: a capacity of 999 that is half full gives 499.
int64_t estimatedHarvest(int capacity, const Countdown& fill) {
    return static_cast<int64_t>(capacity * fill.fraction());
}

bool isWorthABubble(const Countdown& fill) {
    return fill.fraction() > uiConfig::shouQuPercent;
}

// Rounds up, so an amount of 1 still sends one icon and 0 sends none. A negative amount also gives
// none, and a huge one stops at `max_greed_anim`.
int flyingIconCount(int64_t amount) {
    using uiConfig::max_greed_anim, uiConfig::per_greed_count;
    return static_cast<int>(std::clamp<int64_t>((amount + per_greed_count - 1) / per_greed_count, 0, max_greed_anim));
}

} // namespace brim
