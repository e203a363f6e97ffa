/*
 * Fills small fact records by hand and checks the city's decisions on them: what a tap on a
 * building does, which button hangs over it, what running work is offered and how much a mine
 * yields. The tests share no state, only the helper that makes a bare building. Several cases set
 * two facts that compete, so they pin the order in which the rules apply.
 */
#include "app/modules/city/decisions.h"

#include <gtest/gtest.h>

#include "app/config/buildingIds.h"
#include "protocol/ProtocolConst.h"

namespace brim {
namespace {

using namespace buildingSlot;
using namespace ProtocolConst;

// Facts other than slot and state keep their defaults, so a case differs from a bare building only
// by what it sets.
BuildingFacts at(int slot) {
    return {.slot = slot, .state = BUILIDSTATE_NULL};
}

TEST(CityDecisions, ATapGoesToTheFirstThingThatTheBuildingWaitsFor) {
    // Both helpers change their own copy of the facts and return it, so they can be nested.
    const auto upgrading = [](BuildingFacts facts) { return facts.state = BUILIDSTATE_UPING, facts; };
    const auto with = [](BuildingFacts facts, bool BuildingFacts::*flag) { return facts.*flag = true, facts; };
    BuildingFacts batchDone = at(kInterceptorDock);
    batchDone.state = Build_State_Produce_Over;

    // Where facts compete, the clone center stays ComingSoon though it can be built, the depot
    // finishes free before its bubble is harvested, and an upgrade under way turns Build and Wish
    // into Menu.
    const std::pair<BuildingFacts, TapAction> cases[] = {
        {at(kPrison), TapAction::ComingSoon},
        {with(at(kCloneCenter), &BuildingFacts::canBeBuilt), TapAction::ComingSoon},
        {with(at(kRadar), &BuildingFacts::canBeBuilt), TapAction::Build},
        {upgrading(with(at(kRadar), &BuildingFacts::canBeBuilt)), TapAction::Menu},
        {batchDone, TapAction::Collect},
        {with(at(kWorkshop), &BuildingFacts::hasSomethingWaiting), TapAction::Collect},
        {with(with(at(kDepot), &BuildingFacts::canFreeSpeed), &BuildingFacts::showsBubble), TapAction::FinishFree},
        {with(at(kAirSupply), &BuildingFacts::hasSomethingWaiting), TapAction::Wish},
        {upgrading(with(at(kAirSupply), &BuildingFacts::hasSomethingWaiting)), TapAction::Menu},
        {with(at(kTeleportStation), &BuildingFacts::hasSomethingWaiting), TapAction::Rescue},
        {with(at(kArmory), &BuildingFacts::isLocked), TapAction::ArmoryLocked},
        {with(at(kWorkshop), &BuildingFacts::isLocked), TapAction::WorkshopLocked},
        {with(at(kTeleportStation), &BuildingFacts::isLocked), TapAction::TeleportLocked},
        {with(at(3), &BuildingFacts::showsBubble), TapAction::Harvest},
        {at(3), TapAction::Menu},
        {at(kCommandCenter), TapAction::Menu},
    };
    for (const auto& [facts, action] : cases)
        EXPECT_EQ(routeTap(facts), action) << "slot " << facts.slot << ", state " << facts.state;
}

TEST(CityDecisions, TheButtonOverABuildingSaysWhatATapWillDo) {
    BuildingFacts embassy = at(kEmbassy);
    embassy.hasSomethingWaiting = true;
    EXPECT_EQ(headButtonOf(embassy), HeadButton::canHelpAll);
    // Once the allies have been helped, the embassy's own button comes back.
    embassy.hasSomethingWaiting = false;
    embassy.canAskHelp = true;
    EXPECT_EQ(headButtonOf(embassy), HeadButton::canHelp);

    BuildingFacts armory = at(kArmory);
    armory.state = Build_State_Produce_Over;
    EXPECT_EQ(headButtonOf(armory), HeadButton::none);
    // A finished batch alone gives the armory no button; it takes a job as well.
    armory.job = 1;
    EXPECT_EQ(headButtonOf(armory), HeadButton::forge);

    BuildingFacts depot = at(kDepot);
    // With both set, finishing free wins over asking for help.
    depot.canFreeSpeed = depot.canAskHelp = true;
    EXPECT_EQ(headButtonOf(depot), HeadButton::free);
    EXPECT_EQ(headButtonOf(at(kWorkshop)), HeadButton::none);
}

TEST(CityDecisions, AnUpgradeIsFreeInItsLastMinutesAndAlliesAreAskedBefore) {
    const Standing member{.nFreeBuildTime = 300, .isInAlliance = true};
    // This leaves 3500 to go, far more than the 300 that are free; the next leaves 200, which
    // falls within them.
    const Countdown longWork{.nCurFinTime = 100, .nAllTime = 3600, .nAskedHelp = 1};
    const Countdown endingWork{.nCurFinTime = 3400, .nAllTime = 3600, .nAskedHelp = 1};
    EXPECT_EQ(upgradeOffer(longWork, 5, member), Offer::AllianceHelp);
    EXPECT_EQ(upgradeOffer(endingWork, 5, member), Offer::FreeFinish);
    EXPECT_EQ(upgradeOffer(endingWork, 0, member), Offer::None);
    EXPECT_EQ(upgradeOffer(longWork, 5, Standing{.nFreeBuildTime = 300}), Offer::None);

    // Only 10 are left, well under 300, yet workOffer gives no FreeFinish: here the flag decides
    // between help and nothing.
    const Countdown research{.nCurFinTime = 3590, .nAllTime = 3600, .nAskedHelp = 1};
    EXPECT_EQ(workOffer(research, false, member), Offer::None);
    EXPECT_EQ(workOffer(research, true, member), Offer::AllianceHelp);
}

TEST(CityDecisions, AMineWithoutAFillTimeCountsAsFull) {
    // With a whole time of 0 there is no share to work out, so the full 5000 counts. Otherwise it
    // is 5000 * 900 / 3600 = 1250, and time beyond the whole adds nothing.
    EXPECT_EQ(estimatedHarvest(5000, Countdown{.nCurFinTime = 30, .nAllTime = 0}), 5000);
    EXPECT_EQ(estimatedHarvest(5000, Countdown{.nCurFinTime = 900, .nAllTime = 3600}), 1250);
    EXPECT_EQ(estimatedHarvest(5000, Countdown{.nCurFinTime = 9000, .nAllTime = 3600}), 5000);
    EXPECT_TRUE(isWorthABubble(Countdown{.nAllTime = 0}));
    // 100 of 3600 is under 3 percent of the fill time, too little to show; 1000 is about 28
    // percent.
    EXPECT_FALSE(isWorthABubble(Countdown{.nCurFinTime = 100, .nAllTime = 3600}));
    EXPECT_TRUE(isWorthABubble(Countdown{.nCurFinTime = 1000, .nAllTime = 3600}));

    // The count is held between 0 and 10, whatever the amount.
    EXPECT_EQ(flyingIconCount(-5), 0);
    EXPECT_EQ(flyingIconCount(3), 3);
    EXPECT_EQ(flyingIconCount(1'000'000), 10);
}

} // namespace
} // namespace brim
