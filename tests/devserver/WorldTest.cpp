/*
 * Drives one world directly, without a network, and checks what requests, ticks and restarts do to
 * the stored account and which messages they send. Upgrades, research, the merchant, the wishing
 * well and the presets share one pattern: prepare the account's record, handle a request, move the
 * manual clock, tick, then compare record and messages. Nothing happens on time by itself, since
 * the clock has to be advanced and the world ticked, in that order. Building a new world on the
 * same folder plays the part of a server restart, with the accounts read back from their files.
 */
#include "devserver/core/World.h"

#include <algorithm>
#include <gmock/gmock.h>

#include "app/config/GlobalVar.h"
#include "app/config/buildingIds.h"
#include "app/config/tables/TableStore.h"
#include "app/rules/buildings.h"
#include "devserver/core/Feature.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "protocol/change.h"
#include "protocol/city.h"
#include "protocol/connection.h"
#include "protocol/item.h"
#include "protocol/json.h"
#include "protocol/map.h"
#include "protocol/randomMessage.h"
#include "protocol/store.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;
using testing::ElementsAre;

// A slot of the base, not a building type: it indexes the building list and is what the upgrade
// request names.
constexpr int kMine = 1;

// Keeps a world that a test can replace. The clock, the tables and the record of messages are
// declared outside it and outlive each world, so time runs on over a restart and old messages stay
// until a test clears them.
class WorldTest : public testing::Test, public Owner {
protected:
    WorldTest() { restart(); }

    // Destroys the present world before the new one is built. With the same folder the accounts
    // are found again; with another folder the world starts without them. References into the old
    // world's accounts are invalid afterwards.
    void restart(const std::string& folder = "accounts") {
        world.emplace(Options{.dataDir = files::writableFolder() / folder});
        // The subscription belonged to the old world, so it has to be made again for each new one.
        // The view is turned into a message of its own through JSON, which lets it be kept after
        // the call.
        world->sending.connect(bind([this](const Account&, MessageView message) {
            sent.push_back(messageFromJson(message.name(), toJson(message)));
        }));
    }

    // Looks the account up at every call and creates it on first use, so it also gives the right
    // one after a restart, where a stored reference would not.
    Account& account() {
        return world->findByDevice("phone") ? *world->findByDevice("phone") : world->createAccount("phone");
    }
    // Gives the live record: writing through it changes the account without any message, while
    // assigning it to a PlayerData value takes a snapshot.
    PlayerData& data() { return account().user.stData; }

    // Empties the record and returns the names in the order of sending. The messages are gone when
    // it returns, so a name must refer to text that outlives its message.
    std::vector<std::string_view> takeSentNames() {
        std::vector<std::string_view> names;
        for (const Message& message : std::exchange(sent, {}))
            names.push_back(message.name());
        return names;
    }

    ManualClock clock{1'700'000'000s};
    GlobalVar language;
    TableStore tables;
    std::optional<World> world;
    std::vector<Message> sent;
};

TEST_F(WorldTest, AnUpgradeIsPaidAnnouncedInOrderAndEndsOnTime) {
    const int level = data().stBuilding.vItem[kMine].nLevel;
    const auto& next = *rules::nextLevelRow(buildingType::kCrystalMine, level);
    // Worked out before the request, while the resources are still unpaid; afterwards the same
    // subtraction would count the price twice.
    const Resources left = Resources::of(data().stResouce) - rules::buildCost(next);

    world->handle(account(), CSBudLevelUpReq{kMine});
    ASSERT_EQ(sent.size(), 3u);
    const CDItem countdown = sent[0].get<SCCDData>().stCD.vCDs.at(0);
    const auto changes = sent[1].get<SCPlayerInfoChange>();
    EXPECT_THAT(takeSentNames(), ElementsAre("SCCDData", "SCPlayerInfoChange", "SCBudLevelUpResp"));
    // The position packs the kind of countdown and the slot into one number: the kind times
    // 10,000, plus 1 for this mine.
    EXPECT_EQ(countdown.nFunPos, CDFUN_TYPE_BLDLVUP * 10'000 + kMine);
    EXPECT_EQ(required(findBy(changes.vOnlines, &OnlineChangeItem::nType, Online_ResItem_ELEC)).nChangeTo,
              left.electricity);
    // The building's change carries the id of the countdown sent just before it, so the countdown
    // has to be sent first for the id to be known.
    EXPECT_EQ(int(required(findBy(changes.vItems, &ItemChangeItem::nType, BUILDING_CGN_CDID)).nChangeTo),
              countdown._id);

    // Stops one second short of the end, where a tick must not raise the level yet; the single
    // second added below is what completes it.
    clock.advance(Seconds(countdown.nAllTime - 1));
    world->tick();
    EXPECT_EQ(data().stBuilding.vItem[kMine].nLevel, level);
    // Other timers of the server's clock, such as the merchant's renewals, may speak in the same hours.
    sent.clear();
    clock.advance(1s);
    world->tick();
    EXPECT_EQ(data().stBuilding.vItem[kMine].nLevel, level + 1);
    // Searches by name instead of taking the first message, since other timers may have spoken at
    // the same tick.
    const auto end = std::ranges::find(sent, "SCPlayerInfoChange", &Message::name);
    ASSERT_NE(end, sent.end());
    EXPECT_EQ(end->get<SCPlayerInfoChange>().vCDs.at(0).nType, CD_CHANGE_DEL);
}

TEST_F(WorldTest, ARefusalUndoesWhatWasAlreadyPaid) {
    // Takes away one resource only, so the upgrade fails on electricity although the other
    // resources are left as they were.
    data().stResouce.vRes[GAME_RESOURCE_TYPE_ELEC].nValue = 0;
    const Json before = account().toJson();
    world->handle(account(), CSBudLevelUpReq{buildingSlot::kDepot});
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].get<SCErrorMsg>().nErrorCode, static_cast<int>(ErrorCode::NotEnoughResources));
    // Compares the whole account and not just the resources, so anything the refused request had
    // changed and left behind would show.
    EXPECT_TRUE(account().toJson() == before);
}

TEST_F(WorldTest, TimersRunOnWhileTheServerIsDown) {
    const int level = data().stBuilding.vItem[kMine].nLevel;
    // The token is kept as a plain string because the account it came from is destroyed with the
    // old world.
    const std::string token = account().token;
    world->handle(account(), CSBudLevelUpReq{kMine});
    // The clock moves without a tick, so the old world does not finish the upgrade. The new one
    // has to catch up on three days by itself.
    clock.advance(72h);
    restart();
    sent.clear();
    world->logIn(required(world->findByToken(token)));

    const auto& login = sent.at(0).get<SCUserData>();
    // Read from the very first message of the login, so the upgrade must be settled before the
    // login record is made.
    EXPECT_EQ(login.stData.stBuilding.vItem[kMine].nLevel, level + 1);
    EXPECT_EQ(login.stData.stBasic.stBuildPos1.nFunCD, 0);
    const ResBuItem& mine = login.stData.stBuInfo.stRes.vItem.at(0);
    const CDItem& full = required(findBy(login.stCD.vCDs, &CDItem::_id, mine.nPdCDID));
    // Finished time equal to the whole time means that the mine's production has run its course as
    // well.
    EXPECT_EQ(full.nCurFinTime, full.nAllTime);
}

// An account is written behind its changes: a burst of requests costs one write, and what a server that stops
// without closing loses is at most a second of them.
TEST_F(WorldTest, AChangedAccountIsWrittenOnceASecondOfTheClockHasPassed) {
    Account& player = account();
    const auto file = files::writableFolder() / "accounts" / fmt::format("{}.json", player.pid());
    // Writes out the newly created account, so the file's present content can serve as the
    // baseline.
    world->tick();
    const auto written = files::readFile(file);
    ASSERT_TRUE(written);
    world->handle(player, CSBudLevelUpReq{kMine});
    // No time has passed since the last write, so this tick must leave the file alone although the
    // account has changed.
    world->tick();
    EXPECT_EQ(files::readFile(file), written);
    clock.advance(1s);
    world->tick();
    // After one second the file must match the account's present record exactly, not merely differ
    // from the old content.
    EXPECT_EQ(files::readFile(file), player.toJson().dump());
    EXPECT_NE(files::readFile(file), written);
}

// A command given before anybody plays, as the stand-in's command file gives them, reaches an account that was
// already there when it logs in, and is part of its login record.
TEST_F(WorldTest, WhatWasAskedBeforeAnyLoginReachesTheFirstAccountToLogIn) {
    const std::string token = account().token;
    restart();
    // Nobody has logged in since the restart, so there is no current player and the action has to
    // wait. The account found by its token still shows 0.
    world->actOnCurrent([](Player& player) { player.basic().nGangID = 7; });
    EXPECT_EQ(required(world->findByToken(token)).user.stData.stBasic.nGangID, 0);
    sent.clear();
    world->logIn(required(world->findByToken(token)));
    // The change must already be in the login record itself, not follow it as a separate message.
    EXPECT_EQ(sent.at(0).get<SCUserData>().stData.stBasic.nGangID, 7);
}

// The merchant renews his four wares on the turns of the server's clock, with no request and no countdown of the
// client's, and the refresh after a renewal is free again.
TEST_F(WorldTest, TheMerchantRenewsOnTheServersClock) {
    // The first refresh is free and succeeds, and its answer names a price for the next one.
    world->handle(account(), CSFlushSMShopReq{.nOk = 1});
    const SMShop refreshed = sent.back().get<SCFlushSMShop>().stShop;
    EXPECT_EQ(refreshed.vItem.size(), 4u);
    EXPECT_GT(refreshed.nFlushCost, 0);
    // Counted before the renewal and compared after it, to show that the server's timer leaves no
    // countdown in the account.
    const size_t countdowns = account().countdowns.size();

    sent.clear();
    // The flush time is the number of seconds still to go, so this lands exactly on the renewal.
    clock.advance(Seconds(refreshed.nFlushTime));
    world->tick();
    const auto push = std::ranges::find(sent, "SCFlushSMShop", &Message::name);
    ASSERT_NE(push, sent.end());
    const SMShop renewed = push->get<SCFlushSMShop>().stShop;
    EXPECT_EQ(renewed.vItem.size(), 4u);
    EXPECT_EQ(renewed.nFlushCost, 0);
    // The next renewal is a full turn away: four hours, or 14,400 seconds.
    EXPECT_EQ(renewed.nFlushTime, 4 * 3600);
    EXPECT_EQ(account().countdowns.size(), countdowns);
}

// Each world draws the merchant's wares and the well's multiples from the start of their streams, so that a second
// server in the process, as the next journey's is, offers what the first did.
TEST_F(WorldTest, AnotherWorldDrawsTheWaresAndWishesAsTheFirstDid) {
    // Starts a world in a folder of its own, where a new account is made, and collects four rounds
    // of draws. With four wares and one multiple in each round, that is 20 numbers in a fixed
    // order.
    const auto draws = [this](const std::string& folder) {
        restart(folder);
        // Enough credits for the refreshes after the free one; a refusal would put an error at the
        // end of the record, where the answer is expected.
        data().stBasic.nRMB = 1'000'000;
        std::vector<int> drawn;
        for (int round = 0; round < 4; ++round) {
            world->handle(account(), CSFlushSMShopReq{.nOk = 1});
            for (const SMShopItem& ware : sent.back().get<SCFlushSMShop>().stShop.vItem)
                drawn.push_back(ware.nItemID);
            world->handle(account(), CSWishingWellReq{.nType = GAME_RESOURCE_TYPE_CRYSTAL});
            drawn.push_back(sent.back().get<SCWishingWellResp>().nMultiple);
        }
        return drawn;
    };
    const std::vector<int> first = draws("first");
    // The second call replaces the first world within the same process, so any random state shared
    // between worlds would carry on and make the lists differ.
    EXPECT_EQ(draws("second"), first);
}

// An amount equal to a ware's price pays for it; the sale then pushes exactly that slot, before its answer.
TEST_F(WorldTest, AWareIsPaidByAnAmountEqualToItsPrice) {
    SMShopItem& ware = data().stSmShop.vItem.at(0);
    // The new ware is built completely before it is assigned, so it can take over the id of the
    // one it replaces.
    ware = {.nID = ware.nID, .nItemID = 11101, .nCnt = 2, .nPrice = 5000, .nResType = GAME_RESOURCE_TYPE_CRYSTAL};
    // Exactly the price: a check for more than 5,000 would refuse the sale, and a correct one
    // leaves 0.
    data().stResouce.vRes[GAME_RESOURCE_TYPE_CRYSTAL].nValue = 5000;
    world->handle(account(), CSSMShopBuyReq{.nID = ware.nID});
    EXPECT_EQ(data().stResouce.vRes[GAME_RESOURCE_TYPE_CRYSTAL].nValue, 0);
    const auto push = std::ranges::find(sent, "SCFlushSMShop", &Message::name);
    ASSERT_NE(push, sent.end());
    // One ware in the push, where a full refresh brings four.
    EXPECT_EQ(push->get<SCFlushSMShop>().stShop.vItem.size(), 1u);
    EXPECT_EQ(sent.back().name(), "SCSMShopBuyResp");
}

// A drop brings what the air supply's level names in its details, and an upgrade makes the next drop bigger at once.
TEST_F(WorldTest, AWishBringsTheDropOfTheAirSupplysLevel) {
    // Reads the offered amount from the live record at each call, so the same helper serves before
    // and after the upgrade.
    const auto offered = [this](int type) {
        return data().stWishingWellIInfo.vWishingWellItemBaseInfo.at(static_cast<size_t>(type)).nBaseRewardValue;
    };
    const int level = data().stBuilding.vItem[buildingSlot::kAirSupply].nLevel;
    const auto& row = *rules::levelRow(buildingType::kAirSupply, level);
    // The parameters of the level's row stand for different resources: the first for crystal, the
    // third for gas and the fourth for antimaster.
    EXPECT_EQ(offered(GAME_RESOURCE_TYPE_CRYSTAL), row.building_para1());
    EXPECT_EQ(offered(GAME_RESOURCE_TYPE_ANTIMASTER), row.building_para4());

    world->handle(account(), CSWishingWellReq{.nType = GAME_RESOURCE_TYPE_GAS});
    const auto granted = sent.back().get<SCWishingWellResp>();
    // The multiple is drawn at random, so it is taken from the answer. A base of 300 with a
    // multiple of 2 must bring 600.
    EXPECT_EQ(granted.nValue, row.building_para3() * granted.nMultiple);

    sent.clear();
    // This upgrade is complete when the request returns, so the new amount is checked without
    // moving the clock.
    world->handle(account(), CSBldDirectLevelupReq{buildingSlot::kAirSupply});
    const auto& next = *rules::levelRow(buildingType::kAirSupply, level + 1);
    EXPECT_EQ(offered(GAME_RESOURCE_TYPE_CRYSTAL), next.building_para1());
    const auto push = std::ranges::find(sent, "SCPlayerInfoChange", &Message::name);
    ASSERT_NE(push, sent.end());
    const auto items = push->get<SCPlayerInfoChange>().vItems;
    // The client must be told too: the change names the resource in its id and carries the new
    // base amount, not the difference.
    EXPECT_TRUE(std::ranges::any_of(items, [&](const ItemChangeItem& item) {
        return item.nType == WISH_REWARD_BASE_VALUE_CHANGED && int(item.nID) == GAME_RESOURCE_TYPE_CRYSTAL &&
               int(item.nChangeTo) == next.building_para1();
    }));
}

TEST_F(WorldTest, ThePresetsHaveTheirCommandCenters) {
    // The first element names its type and thereby fixes that of the shorter ones after it. The
    // preset takes effect on accounts created later, so it is set before each creation.
    for (const auto& [name, level] : {std::pair("guided", 2), {"skipped", 2}, {"veteran", 15}, {"max", 30}}) {
        world->setPreset(name);
        const PlayerData& made = world->createAccount(name).user.stData;
        EXPECT_EQ(made.stBuilding.vItem[buildingSlot::kCommandCenter].nLevel, level);
        EXPECT_FALSE(made.stForce.vForce.empty()) << name;
    }
}

// A new commander's base is what the guide has built, whether he played it to the end or skipped it.
TEST_F(WorldTest, TheNewBaseIsWhereTheGuideEnds) {
    for (const std::string name : {"guided", "skipped"}) {
        SCOPED_TRACE(name);
        world->setPreset(name);
        // Each preset's name also serves as the device, so the two rounds make separate accounts.
        // The record is copied, since the checks need no live account.
        const PlayerData made = world->createAccount(name).user.stData;
        // The first list of slots is built at level 1 and the second still stands at 0, which
        // catches a base that goes too far as well as one that falls short.
        for (const int slot : {1, 6, 7, 28, 32, 33, 40})
            EXPECT_EQ(made.stBuilding.vItem[slot].nLevel, 1) << slot;
        for (const int slot : {2, 8, 29, 34})
            EXPECT_EQ(made.stBuilding.vItem[slot].nLevel, 0) << slot;
        EXPECT_EQ(made.stBuilding.vItem[buildingSlot::kCommandCenter].nLevel, 2);
        // The current stage is the one after 110101, which is the only one recorded so far.
        EXPECT_EQ(made.stDun.nCurDunID, 110102);
        ASSERT_EQ(made.stDun.vDuns.size(), 1u);
        EXPECT_EQ(made.stDun.vDuns[0].nID, 110101);
        ASSERT_EQ(made.stForce.vForce.size(), 1u);
        EXPECT_EQ(made.stForce.vForce[0].nExlID, 90000001);
        EXPECT_EQ(made.stForce.vForce[0].nAlive, 600);
        ASSERT_EQ(made.stTrap.vTrap.size(), 1u);
        EXPECT_EQ(made.stTrap.vTrap[0].nID, 90000005);
        EXPECT_EQ(made.stTrap.vTrap[0].nCnt, 200);
    }
}

// Turns the item stacks into a map from item id to count, so two bags compare equal whatever the
// order of their stacks. If an id had several stacks, the count of the last would stand.
std::map<int, int> bagOf(const Account& account) {
    std::map<int, int> bag;
    for (const itemData& stack : account.user.stItem.vItems)
        bag[stack.nItemID] = stack.nCnt;
    return bag;
}

// Played to its end, the guide leaves what its last screens show: the third commander level with the experience
// into it and the level-up's rewards in the bag beside the guide's own items, the resources and the power.
TEST_F(WorldTest, TheGuideGivesWhatItShowedAndASkipKeepsTheBase) {
    world->setPreset("skipped");
    // Both accounts are copied, so what the world does later, such as creating the second one,
    // cannot change the first.
    const Account skipped = world->createAccount("skipped");
    world->setPreset("guided");
    const Account guided = world->createAccount("guided");

    const PlayerData& data = guided.user.stData;
    const LevelupItem& level = data.stLevelup.vItem.at(LEVEUP_TYPE_LEVEL);
    EXPECT_EQ(level.nLevel, 3);
    // The experience into the level, 210 of the 1,200 that it needs.
    EXPECT_EQ(level.nValue, 210);
    EXPECT_EQ(level.nMax, 1200);
    EXPECT_EQ(data.stBasic.nFP, 1241);
    EXPECT_EQ(data.stResouce.vRes[GAME_RESOURCE_TYPE_CRYSTAL].nValue, 15455);
    EXPECT_EQ(data.stResouce.vRes[GAME_RESOURCE_TYPE_ELEC].nValue, 17535);
    EXPECT_EQ(data.stBasic.nRMB, 100);
    EXPECT_EQ(data.stBasic.nTili, 96);
    EXPECT_EQ(data.stBasic.nTiliMax, 100);
    // Row 3 of the commander's levels: a Cadet's Chest, crystal, electricity, two speed-ups, a recall and credits.
    const std::map<int, int> bag{{12101, 8}, {12102, 1}, {14004, 1}, {14007, 1}, {31001, 1},
                                 {11101, 1}, {11201, 1}, {12113, 1}, {11501, 1}};
    // Compares the whole bag, so an item too many fails just as a missing one does.
    EXPECT_EQ(bagOf(guided), bag);

    // A skip gives none of the guide's rewards: one commander level less and an empty bag, though
    // with its own and larger starting amounts of crystal and credits.
    EXPECT_EQ(skipped.user.stData.stLevelup.vItem.at(LEVEUP_TYPE_LEVEL).nLevel, 2);
    EXPECT_TRUE(bagOf(skipped).empty());
    EXPECT_EQ(skipped.user.stData.stResouce.vRes[GAME_RESOURCE_TYPE_CRYSTAL].nValue, 20'000);
    EXPECT_EQ(skipped.user.stData.stBasic.nRMB, 300);
    EXPECT_EQ(skipped.user.stData.stBasic.nTili, 300);
    // The buildings must not depend on how the guide ended, so every slot is compared.
    for (size_t slot = 0; slot < data.stBuilding.vItem.size(); ++slot)
        EXPECT_EQ(data.stBuilding.vItem[slot].nLevel, skipped.user.stData.stBuilding.vItem.at(slot).nLevel) << slot;
}

// The guide's power is its own count; what the base gains afterwards adds to it, and the next change keeps it.
TEST_F(WorldTest, ThePowerThatTheGuideShowedGrowsWithTheBase) {
    world->setPreset("guided");
    Account& guided = world->createAccount("phone");
    world->logIn(guided);
    EXPECT_EQ(guided.user.stData.stBasic.nFP, 1241);
    // Changing the fleet inside act makes the world work out the power again, which has to start
    // from the shown 1,241 and not replace it.
    world->act(guided, [](Player& player) { player.force(90000001).nAlive += 1000; });
    const int withShips = guided.user.stData.stBasic.nFP;
    EXPECT_GT(withShips, 1241);
    world->act(guided, [](Player& player) { player.force(90000001).nAlive -= 1000; });
    // Taking the same 1,000 ships away must give exactly 1,241 again, so the part that comes from
    // the guide has survived two recalculations.
    EXPECT_EQ(guided.user.stData.stBasic.nFP, 1241);
}

TEST_F(WorldTest, AFreshAccountIsTheSkippedBaseAtTheStartOfTheStory) {
    world->setPreset("skipped");
    const PlayerData made = world->createAccount("skipped").user.stData;
    world->setPreset("fresh");
    const PlayerData fresh = world->createAccount("fresh").user.stData;
    // Both guide steps stand at 1, the beginning, while the skipped account's second has moved on
    // to 23; otherwise the two bases are compared as equal.
    EXPECT_EQ(fresh.stBasic.nGuideID1, 1);
    EXPECT_EQ(fresh.stBasic.nGuideID2, 1);
    EXPECT_EQ(made.stBasic.nGuideID2, 23);
    ASSERT_EQ(fresh.stBuilding.vItem.size(), made.stBuilding.vItem.size());
    for (size_t slot = 0; slot < made.stBuilding.vItem.size(); ++slot)
        EXPECT_EQ(fresh.stBuilding.vItem[slot].nLevel, made.stBuilding.vItem[slot].nLevel) << slot;
    EXPECT_EQ(fresh.stForce.vForce.size(), made.stForce.vForce.size());
    EXPECT_EQ(fresh.stBasic.nRMB, made.stBasic.nRMB);
    EXPECT_EQ(fresh.stResouce.vRes.size(), made.stResouce.vRes.size());
}

TEST_F(WorldTest, TheNewPresetNamesTheTwoThatItBecame) {
    // A preset name that is not known is reported by an exception as soon as it is set, before any
    // account is made with it.
    EXPECT_THROW(world->setPreset("new"), std::exception);
}

TEST_F(WorldTest, ResearchRaisesALevelOnTimeAndSpeedsTheBaseUp) {
    // Replaces all research with a single technology at level 1, so the requirements that follow
    // do not depend on the preset.
    data().stTech.vTech = {{.nUnit = 201, .nLevel = 1}};
    // The id is the technology times 100 plus the level wanted: 204'01 asks for level 1 of 204,
    // and 201'02 further down for level 2 of 201.
    world->handle(account(), CSTechLevelupReq{.nID = 204'01});
    EXPECT_EQ(sent.at(0).get<SCErrorMsg>().nErrorCode, static_cast<int>(ErrorCode::RequirementsNotMet));
    sent.clear();

    world->handle(account(), CSTechLevelupReq{.nID = 201'02});
    const CDItem countdown = sent.at(0).get<SCCDData>().stCD.vCDs.at(0);
    EXPECT_EQ(countdown.nFunPos, CDFUN_TYPE_TECH * 10'000 + buildingSlot::kAcademy);
    // A different technology, yet it is refused: the academy is occupied until the running
    // countdown ends.
    world->handle(account(), CSTechLevelupReq{.nID = 202'01});
    EXPECT_EQ(sent.back().get<SCErrorMsg>().nErrorCode, static_cast<int>(ErrorCode::BuildingBusy));

    clock.advance(Seconds(countdown.nAllTime));
    world->tick();
    EXPECT_EQ(data().stTech.vTech.at(0).nLevel, 2);
    // Level 2 of the technology adds 20 to the base figure of 1,000.
    EXPECT_EQ(data().stBasic.nBldSpeed, 1000 + 20);

    // At once for credits, the level comes with the answer.
    const int credits = data().stBasic.nRMB;
    // Paid with credits, the research needs neither a countdown nor a tick, even though it takes
    // the same request.
    world->handle(account(), CSTechLevelupReq{.nID = 202'01, .bRMB = 1});
    EXPECT_EQ(required(findBy(data().stTech.vTech, &TechItem::nUnit, 202)).nLevel, 1);
    EXPECT_LT(data().stBasic.nRMB, credits);
    EXPECT_EQ(data().stBasic.nResearchSpeedCorPara, 1000 + 10);
}

TEST_F(WorldTest, ResearchAndBuffsChangeTheFiguresThatTheyName) {
    // Returns a copy of the production line at a slot, so nothing refers into the record it was
    // read from.
    const auto line = [](const PlayerData& data, int slot) {
        return required(findBy(data.stBuInfo.stProd.vItem, &ProductBuItem::nPos, slot));
    };
    const auto battleBuff = [](const PlayerData& data, int kind) {
        return required(findBy(data.stBattleBuff.vItem, &BatBuffItm::id, kind)).iValue;
    };
    // One technology, the figure that it should move and by how much the first level moves it.
    struct Case {
        int technology;
        std::function<int(const PlayerData&)> figure;
        int change;
    };
    // Two kinds of lambda share this table: most read a field directly, while the last three use
    // the helpers above by reference and so must not outlive this test.
    const Case cases[] = {
        {305, [](const PlayerData& d) { return d.stBasic.nTroopOutNum; }, 1},
        {308, [](const PlayerData& d) { return d.stBasic.nFMUnitLimit; }, 500},
        {607, [](const PlayerData& d) { return d.stBasic.nTrapCapicy; }, 500},
        {604, [](const PlayerData& d) { return d.stWallStatusInfo.nMaxDefValue; }, 100},
        {210, [](const PlayerData& d) { return d.stBasic.nRepairCosPara; }, -10},
        {203, [](const PlayerData& d) { return d.stBasic.nRepairNumCorPara; }, 500},
        {103, [](const PlayerData& d) { return d.stBasic.nWarehouseNumCorPara; }, 2000},
        {109, [](const PlayerData& d) { return d.stBasic.nMineSpeed_AM; }, 10},
        {301, [&](const PlayerData& d) { return line(d, buildingSlot::kInterceptorDock).nPdSpd; }, 10},
        {601, [&](const PlayerData& d) { return line(d, buildingSlot::kDefenseCenter).nPdSpd; }, 20},
        {302, [&](const PlayerData& d) { return battleBuff(d, 1009); }, 10},
    };
    // Sets all the technologies within one act, so their effects arrive together and the first
    // message sent holds the changes.
    const auto research = [&](int level) {
        world->act(account(), [&](Player& player) {
            for (const Case& each : cases)
                player.tech(each.technology).nLevel = level;
        });
    };
    // Starting from level 0 makes each difference the effect of the first level alone, whatever
    // had been researched before. The snapshot has to be a copy, as data() would change with the
    // account.
    research(0);
    const PlayerData before = data();
    sent.clear();
    research(1);
    // Differences and not totals are compared, so the expected numbers hold for any base. The two
    // costs and bonuses that go down are written as negative changes.
    for (const Case& each : cases)
        EXPECT_EQ(each.figure(data()) - each.figure(before), each.change) << each.technology;
    const auto& changes = sent.at(0).get<SCPlayerInfoChange>().vItems;
    EXPECT_TRUE(std::ranges::any_of(changes, [](const auto& item) {
        return item.nType == BATTLE_BUFF_VALUE_CHANGED && item.nID == 1009 && item.nChangeTo == 10;
    }));

    // A buff counts while it runs: the fleet expansion adds a quarter.
    const int fleetSize = data().stBasic.nFMUnitLimit;
    account().user.stItem.vItems.push_back({.nItemID = 13071, .nCnt = 1});
    world->handle(account(), CSUseItemReq{.nItemID = 13071, .nCnt = 1});
    // The quarter applies to the size without the 500 from research: a fleet size of 10,500 would
    // grow by 2,500 to 13,000.
    EXPECT_EQ(data().stBasic.nFMUnitLimit, fleetSize + (fleetSize - 500) / 4);
    clock.advance(4h);
    // Four hours later the buff has run out, and the tick must bring back the exact size from
    // before.
    world->tick();
    EXPECT_EQ(data().stBasic.nFMUnitLimit, fleetSize);
}

TEST_F(WorldTest, ARequestWithoutAHandlerIsRefusedSoThatTheClientStopsWaiting) {
    // Creates the account before the record is cleared, so that the single message counted below
    // can only be the answer to the request.
    account();
    sent.clear();
    world->handle(account(), CSMapAbstractReq{});
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].get<SCErrorMsg>().nErrorCode, static_cast<int>(ErrorCode::NotOpenYet));
}

/// A handler that trusts a request reports an error, or trips a sanitizer.
TEST_F(WorldTest, NoRequestBreaksAHandler) {
    setLogLevel(LogLevel::Error);
    // A fixed seed gives the same sequence of requests in each run, so a failure can be repeated.
    Random random(7);
    // Goes through every message type but sends only those whose names begin with CS, three times
    // each: once with its default values and twice with random ones. All go to the same account,
    // so later requests meet the state that earlier ones left.
    for (const Type* type : Protocol::messages())
        for (int attempt = 0; attempt < 3 && std::string_view(type->name).starts_with("CS"); ++attempt)
            world->handle(account(), attempt == 0 ? Message(*type) : randomMessage(*type, random));
    // Whatever the requests asked for, no resource may have been spent below zero.
    for (const ResItem& resource : data().stResouce.vRes)
        EXPECT_GE(resource.nValue, 0);
}

} // namespace
} // namespace brim::server
