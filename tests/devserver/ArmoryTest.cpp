/*
 * Drives the armory of a veteran account through forging, wearing, fusing, dismantling and buying,
 * and checks the account after each step. Requests go straight to the world's handler, which
 * leaves earlier messages in place, so tests clear them by hand or remove them with take. A forge
 * occupies the building until its piece is collected, and time moves only when a test advances the
 * clock and ticks the world. Item ids carry the quality in their last digit, which the expected
 * ids rely on.
 */
#include <gmock/gmock.h>

#include "app/config/buildingIds.h"
#include "protocol/ProtocolConst.h"
#include "protocol/change.h"
#include "protocol/city.h"
#include "protocol/connection.h"
#include "protocol/equip.h"
#include "protocol/item.h"
#include "tests/devserver/WorldFixture.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;
using testing::Contains;
using testing::Field;

constexpr int kArmory = buildingSlot::kArmory;

/// The veteran's armory: the first weapon's materials are held at qualities 1 to 3 and 1, its tokens are short.
class ArmoryTest : public WorldFixture {
protected:
    ArmoryTest() : WorldFixture("armory-accounts") {}

    // Items and materials lie in separate bags, so both are searched. The first stack with the id
    // gives the count, and an id held nowhere gives 0.
    int count(int id) const {
        for (const auto* bag : {&account->user.stItem, &account->user.stMaterial})
            for (const auto& stack : bag->vItems)
                if (stack.nItemID == id)
                    return stack.nCnt;
        return 0;
    }

    // Joins the items of all change messages still in place, so a caller that wants those of one
    // request has to clear the messages first.
    std::vector<ItemChangeItem> changeItems() const {
        std::vector<ItemChangeItem> items;
        for (const auto& change : received<SCPlayerInfoChange>())
            items.insert(items.end(), change.vItems.begin(), change.vItems.end());
        return items;
    }

    // The result is dereferenced without a check, so the account must have a building in the
    // armory's slot.
    const ProductBuItem& armory() const {
        return *findBy(account->user.stData.stBuInfo.stProd.vItem, &ProductBuItem::nPos, kArmory);
    }

    void forge(std::vector<int> materials, int instant = 0) {
        // The request has six sockets, and the unused ones are filled with 0: two materials become
        // those two and four zeros.
        materials.resize(6);
        world->handle(*account, CSForgeEquipmentReq{.nEquipID = 60011, .vItems = materials, .bRMB = instant});
    }
};

TEST_F(ArmoryTest, AForgeThatDoesNotFitItsRecipeIsRefused) {
    const std::vector<std::vector<int>> refused = {
        {500011, 500081},         // the second socket takes another material
        {500014, 500071},         // none held at quality 4
        {500011},                 // a socket left empty
        {500011, 500071, 500021}, // more than the recipe has
        {500017, 500071},         // no such quality
    };
    // Plenty of tokens are bought first, so that the materials are the reason for each refusal in
    // the loop.
    world->handle(*account, CSShoppingReq{.nExcelId = 20000, .nCount = 100});
    for (const auto& materials : refused) {
        sent.clear();
        forge(materials);
        EXPECT_EQ(take<SCErrorMsg>().size(), 1u) << materials[0];
        // A refused forge must leave the building idle.
        EXPECT_EQ(armory().nPdExlID, 0);
    }
    // Too few tokens.
    account->user.stItem.vItems.erase(std::ranges::find(account->user.stItem.vItems, 20000, &itemData::nItemID));
    sent.clear();
    // These materials fit the recipe, so the missing tokens are what refuses this forge.
    forge({500013, 500071});
    EXPECT_EQ(take<SCErrorMsg>().size(), 1u);
}

TEST_F(ArmoryTest, AForgeTakesItsMaterialsAndTokensAndRunsUntilThePieceIsCollected) {
    world->handle(*account, CSShoppingReq{.nExcelId = 20000, .nCount = 100});
    const int tokens = count(20000), heldFirst = count(500013);
    // The note fixes the quality of the next piece at 3, so recipe 60011 gives item 600113.
    // Without it the expected id couldn't be known.
    account->notes.set("armory-next-quality", 3);
    sent.clear();
    forge({500013, 500071});
    EXPECT_THAT(received<SCForgeEquipmentResp>(), testing::ElementsAre(SCForgeEquipmentResp{.nOK = 1}));
    EXPECT_EQ(count(500013), heldFirst - 1);
    EXPECT_EQ(count(20000), tokens - 30);
    EXPECT_EQ(armory().nPdExlID, 600113);
    const auto items = changeItems();
    // One item for each of the two materials used, which are kept aside while the forge runs.
    EXPECT_EQ(std::ranges::count(items, FORGE_MATERIAL_CACHE_ADD, &ItemChangeItem::nType), 2);
    EXPECT_THAT(items, Contains(Field(&ItemChangeItem::nID, 500071)));

    // Another forge waits for this one.
    sent.clear();
    // Quality 2 of the same materials is held and would fit, so the running forge is the obstacle.
    forge({500012, 500071});
    EXPECT_EQ(take<SCErrorMsg>().size(), 1u);

    // Asking too early is refused and must not end the forge, since the same request succeeds
    // after two hours.
    world->handle(*account, CSBdRejoinReq{.nPos = kArmory});
    EXPECT_EQ(take<SCErrorMsg>().size(), 1u); // not finished
    clock.advance(2h);
    world->tick();
    sent.clear();
    world->handle(*account, CSBdRejoinReq{.nPos = kArmory});
    const auto collected = take<SCBdRejoinResp>();
    ASSERT_EQ(collected.size(), 1u);
    const auto& pieces = account->user.stEquip.vEqp;
    // The answer names the new piece by its own id, not by its item id, so the piece is looked up
    // first and its item checked after.
    ASSERT_NE(findBy(pieces, &eqpData::nID, collected[0].nEquipPosID), nullptr);
    EXPECT_EQ(findBy(pieces, &eqpData::nID, collected[0].nEquipPosID)->nExclID, 600113);
    EXPECT_EQ(armory().nPdExlID, 0);
    // The materials kept aside are used up once the piece is collected.
    EXPECT_TRUE(account->user.stForgingMaterials.vItems.empty());
}

TEST_F(ArmoryTest, AForgeAtOnceChargesItsPriceAndUsesTheTokensThatAreHeld) {
    const int credits = account->user.stData.stBasic.nRMB;
    sent.clear();
    // Paying at once also collects the piece: the collect answer arrives with no second request,
    // and the building is free again.
    forge({500013, 500071}, 1);
    ASSERT_TRUE(received<SCErrorMsg>().empty());
    const auto collected = received<SCBdRejoinResp>();
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected[0].nPos, kArmory);
    EXPECT_EQ(count(20000), 0); // the 5 held, the other 25 priced in
    EXPECT_LT(account->user.stData.stBasic.nRMB, credits);
    EXPECT_EQ(armory().nPdExlID, 0);
}

TEST_F(ArmoryTest, WearingRefusesAWrongSlotALockedOneATooHighLevelAndATwinChip) {
    const auto& slots = account->user.stEquippedItems.vSlot;
    // Requests name a piece by its own id, while the test knows item ids. The lookup expects the
    // account to hold the item.
    const auto idOf = [&](int itemId) { return findBy(account->user.stEquip.vEqp, &eqpData::nExclID, itemId)->nID; };
    const auto refused = [&](int id, int slot) {
        // Clearing first makes the count cover this one attempt. A false result means that the
        // piece was put on, which changes the state for the lines below.
        sent.clear();
        world->handle(*account, CSEquipOnReq{.nEqpID = id, .nSlot = slot});
        return take<SCErrorMsg>().size() == 1;
    };
    EXPECT_TRUE(refused(idOf(600121), 0));  // an armor in the weapon slot
    // Slots count from 0 in requests, so 6 is the seventh.
    EXPECT_TRUE(refused(idOf(600261), 6));  // slot 7 opens at level 20
    EXPECT_TRUE(refused(idOf(600511), 0));  // level 20 asked, 18 held
    EXPECT_FALSE(refused(idOf(600213), 0)); // a weapon replaces the worn one
    EXPECT_EQ(slots[0].nEqpID, idOf(600213));
    EXPECT_FALSE(refused(idOf(600261), 5));
    // Taking a piece off leaves 0 in its slot.
    world->handle(*account, CSEquipOffReq{.nSlotID = 5});
    EXPECT_EQ(slots[5].nEqpID, 0);
    EXPECT_THAT(changeItems(), Contains(Field(&ItemChangeItem::nType, EQUIP_Change_OFF)));

    // At level 30 every chip slot is open, and a chip's row is worn once.
    account->user.stData.stLevelup.vItem.at(LEVEUP_TYPE_LEVEL).nLevel = 30;
    EXPECT_FALSE(refused(idOf(600162), 5));
    world->handle(*account, CSDismantleEquipmentReq{.nEquipID = idOf(600261)});
    world->handle(*account, CSEquipOnReq{.nEqpID = idOf(600162), .nSlot = 6});
    EXPECT_EQ(slots[6].nEqpID, idOf(600162)); // moved from slot 6 to 7
    EXPECT_EQ(slots[5].nEqpID, 0);
}

TEST_F(ArmoryTest, FusingAndDismantlingTradeMaterials) {
    const int held = count(500031);
    // Each fused piece takes four of the quality below, so 29 pieces use 29 x 4 = 116.
    world->handle(*account, CSCombineMaterialsReq{.nItemID = 500031, .nCnt = 29});
    EXPECT_EQ(count(500031), held - 116);
    EXPECT_EQ(take<SCCombineMaterialsResp>().back().nCnt, 29);
    // What remains isn't enough for another four.
    world->handle(*account, CSCombineMaterialsReq{.nItemID = 500031, .nCnt = 1});
    EXPECT_EQ(take<SCErrorMsg>().size(), 1u);

    const auto worn = account->user.stEquippedItems.vSlot[0].nEqpID;
    // A worn piece can't be dismantled.
    world->handle(*account, CSDismantleEquipmentReq{.nEquipID = worn});
    EXPECT_EQ(take<SCErrorMsg>().size(), 1u);
    // The armor's recipe at its quality, 1.
    const int plates = count(500021), weights = count(500081);
    const int armor = findBy(account->user.stEquip.vEqp, &eqpData::nExclID, 600121)->nID;
    world->handle(*account, CSDismantleEquipmentReq{.nEquipID = armor});
    // One of each recipe material comes back at the armor's own quality: item 600121 gives 500021
    // and 500081.
    EXPECT_EQ(count(500021), plates + 1);
    EXPECT_EQ(count(500081), weights + 1);
    EXPECT_EQ(findBy(account->user.stEquip.vEqp, &eqpData::nID, armor), nullptr);
}

TEST_F(ArmoryTest, TokensAndUpgradeItemsSellAtTheirPacksPrices) {
    const int credits = account->user.stData.stBasic.nRMB;
    // The count is the size of the pack: 100 tokens cost 900 and 10 upgrade items 150, so 1050 are
    // gone in the end.
    world->handle(*account, CSShoppingReq{.nExcelId = 20000, .nCount = 100});
    EXPECT_EQ(account->user.stData.stBasic.nRMB, credits - 900);
    world->handle(*account, CSShoppingReq{.nExcelId = 14009, .nCount = 10});
    EXPECT_EQ(account->user.stData.stBasic.nRMB, credits - 900 - 150);
}

} // namespace
} // namespace brim::server
