/*
 * Checks how the bag follows the server's item changes, what its lists show, when a purchase is
 * sent and how the wishing well takes updates. Each case starts from one login with two stacks and
 * four well offers, then feeds changes or calls the manager, and reads the result from the bag,
 * the sent requests, the opened views or the events heard.
 */
#include "app/data/item/ItemMgr.h"

#include <gtest/gtest.h>

#include "app/routes/item.h"
#include "app/routes/store.h"
#include "protocol/ProtocolConst.h"
#include "protocol/item.h"
#include "tables/items_Item.h"
#include "tests/app/support/PlayerRun.h"

namespace brim {
namespace {

using namespace ProtocolConst;
using namespace proto;

class ItemMgrTest : public testing::Test, public test::PlayerRun {
protected:
    static constexpr int kCrystalBox = 11101;

    ItemMgrTest() {
        auto login = test::plainLogin();
        login.stItem.vItems = {{.nItemID = kCrystalBox, .nCnt = 2}, {.nItemID = 99, .nCnt = 1}};
        login.stData.stWishingWellIInfo.vWishingWellItemBaseInfo.resize(4);
        logIn(login);
    }
};

TEST_F(ItemMgrTest, AStackStaysUntilTheServerRemovesIt) {
    watch(event::CHECK_BAG_INFO, event::REFRESH_ITEM_NEW_NUM);
    change(ITEM_CHANGE_COUNT, ItemId::kRelocation, 3);
    EXPECT_EQ(itemMgr().getItemCountByID(ItemId::kRelocation), 3);
    EXPECT_EQ(itemMgr().getAllNewItemTipNum(), 0);
    change(ITEM_CHANGE_BNEW, ItemId::kRelocation, 1);
    // A count of 0 does not remove the stack: its new mark still counts and the relocation tool
    // still reads as held until the delete arrives.
    change(ITEM_CHANGE_COUNT, ItemId::kRelocation, 0);
    EXPECT_EQ(itemMgr().getAllNewItemTipNum(), 1);
    EXPECT_TRUE(itemMgr().hasMoveCityTool());
    change(ITEM_CHANGE_DEL, ItemId::kRelocation, 0);
    // This change and the next name items that the bag does not hold. They must neither create a
    // stack nor raise an event, which is why four events are heard for six changes.
    change(ITEM_CHANGE_TIME, ItemId::kRelocation, 5);
    change(ITEM_CHANGE_COUNT, 500011, 4);

    EXPECT_FALSE(itemMgr().hasMoveCityTool());
    EXPECT_FALSE(itemMgr().find(500011));
    EXPECT_EQ(heard,
              (std::vector<std::string>{"CHECK_BAG_INFO", "REFRESH_ITEM_NEW_NUM", "CHECK_BAG_INFO", "CHECK_BAG_INFO"}));
}

TEST_F(ItemMgrTest, ListsLeaveOutWhatCannotBeShownOrBought) {
    ASSERT_EQ(itemMgr().getItemListByclassType(ItemMgr::kAllPages).size(), 1u);
    // Item 99 is held and counted, yet the list above has one entry, the crystal box.
    EXPECT_EQ(itemMgr().getItemCountByID(99), 1);
    const auto crystal = ItemMgr::getUseResList().at(GAME_RESOURCE_TYPE_CRYSTAL);
    ASSERT_EQ(crystal.size(), 6u);
    EXPECT_EQ(crystal.front()->id(), kCrystalBox);
    EXPECT_EQ(ItemMgr::getItemBuyNum(15011), 1);
    EXPECT_EQ(ItemMgr::getItemBuyNum(kCrystalBox), -1);
}

TEST_F(ItemMgrTest, BuyingAndUsingChecksTheWholePrice) {
    // 500 credits, at 40 each. The last price does not fit into 32 bits.
    for (const int count : {12, 13, 107'374'183})
        itemMgr().buyAndUse(kCrystalBox, count);
    // 12 cost 480 and fit into the 500 credits; 13 cost 520 and do not. 107,374,183 cost
    // 4,294,967,320, which would wrap to 24 in 32 bits and look affordable. So one request goes
    // out and two message boxes open.
    ASSERT_EQ(net.sent<CSShoppingItemReq>().size(), 1u);
    EXPECT_EQ(net.sent<CSShoppingItemReq>()[0].nCount, 12);
    EXPECT_EQ(ui.all<route::MessageBoxView>().size(), 2u);
}

TEST_F(ItemMgrTest, TheWishingWellTakesOnlyOffersThatItHas) {
    watch(event::REFRESH_WISHING);
    change(WISH_FREE_NUMS_CHANGED, 0, 1);
    change(WISH_SHOPING_NUMS_CHANGED, 0, 2);
    change(WISH_REWARD_BASE_VALUE_CHANGED, 3, 30);
    change(WISH_SHOPING_PRECIE_CHANGED, 3, 40);
    // The login has four offers, 0 to 3, so index 4 must be ignored. It raises no event either:
    // four are heard for five changes.
    change(WISH_SHOPING_PRECIE_CHANGED, 4, 50);

    const auto& well = playerinfoMgr().playerData.stWishingWellIInfo;
    EXPECT_EQ(well.wishingWellUseInfo.nFreeWishNums, 1);
    EXPECT_EQ(well.wishingWellUseInfo.nShopingWishNums, 2);
    EXPECT_EQ(well.vWishingWellItemBaseInfo[3].nBaseRewardValue, 30);
    EXPECT_EQ(well.vWishingWellItemBaseInfo[3].nShoppingNedRmb, 40);
    EXPECT_EQ(heard.size(), 4u);
}

} // namespace
} // namespace brim
