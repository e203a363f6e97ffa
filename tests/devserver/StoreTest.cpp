/*
 * Buys from the credits store in the two steps a client takes: order() obtains an order ID, and
 * pay() hands in the receipt that delivers the goods. Results show in the live account record and
 * in the captured messages, whose order matters too. A receipt must deliver once, however often it
 * is handed in, so several tests pay again and look for IapErrorCode_DupOrder. The daily limits
 * are renewed by moving the manual clock and ticking the world.
 */
#include <gmock/gmock.h>

#include "protocol/benefit.h"
#include "protocol/change.h"
#include "protocol/connection.h"
#include "protocol/item.h"
#include "protocol/store.h"
#include "tests/devserver/ServerFixture.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// The stand-in's credits store: orders, receipts that deliver once, cards and the day that renews them.
class StoreTest : public ServerFixture {
protected:
    StoreTest() : ServerFixture("store-accounts") {}

    // Empties the whole capture, messages of other types included; use received() where those are
    // still needed.
    template <class Wanted>
    std::vector<Wanted> take() {
        std::vector<Wanted> found = received<Wanted>();
        sent.clear();
        return found;
    }

    // Refers to the live record, so values to compare with later must be copied before the
    // purchase.
    PlayerData& record() const { return account->user.stData; }

    // Returns an empty string when the server gives no order, which is how the tests recognise a
    // product that is not for sale. The capture is empty afterwards.
    std::string order(std::string_view productId) {
        sent.clear();
        world->handle(*account, CSOrderOperReq{.oper = ORDER_NewOrder, .product_id = std::string(productId)});
        const auto answers = take<SCOrderOperResp>();
        return answers.empty() ? "" : answers.front().order_id;
    }

    // Leaves the messages captured, so a test can look at the delivery afterwards. An error_code
    // of -1 is made here and means that no answer came.
    SCIapFahuoResp pay(std::string orderId, std::string receipt = "") {
        sent.clear();
        world->handle(*account, CSIapFahuoReq{.order_id = std::move(orderId), .verify_receipt = std::move(receipt)});
        const auto answers = received<SCIapFahuoResp>();
        return answers.empty() ? SCIapFahuoResp{.error_code = -1} : answers.front();
    }

    // Keeps the order of sending, so that positions can be compared.
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const auto& message : sent)
            all.emplace_back(message.name());
        return all;
    }

    // Null when the list has no such pack. The pointer leads into vPack, which purchases change,
    // so look the pack up again after each one.
    const NewShopPackItem* pack(std::string_view key) const {
        return findBy(record().stNewShop.vPack, &NewShopPackItem::sId, key);
    }

    World* world = &server.world();
};

TEST_F(StoreTest, TheLoginRecordListsTheStoresOffers) {
    const NewShop& shop = record().stNewShop;
    EXPECT_EQ(shop.vPack.size(), 4u);
    EXPECT_EQ(shop.vSell.size(), 6u);
    EXPECT_EQ(shop.vDaily.size(), 3u);
    EXPECT_EQ(record().stMonthly.vItems.size(), 6u);
    EXPECT_FALSE(pack("immigrationpack"));
    ASSERT_TRUE(pack("BasePackG1"));
    EXPECT_GT(pack("BasePackG1")->nLeftTime, 0);
    EXPECT_GT(record().stBasic.nLJCZ_EndTime, 0);
}

TEST_F(StoreTest, APaidPackDeliversOnceAndMakesWayForItsNextGrade) {
    const int credits = record().stBasic.nRMB;
    const std::string id = order("com.brimwold.basepack.p499");
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(pay(id).error_code, 0);
    EXPECT_EQ(record().stBasic.nRMB, credits + 750);
    EXPECT_EQ(record().stBasic.nBuyDiamondSum, 750);
    EXPECT_FALSE(pack("BasePackG1"));
    EXPECT_TRUE(pack("BasePackG2"));
    // The goods are told before the answer that closes the receipt.
    const auto sequence = names();
    // Without an SCUseItemResp the first search gives end(), and the comparison fails as well.
    EXPECT_LT(std::ranges::find(sequence, "SCUseItemResp"), std::ranges::find(sequence, "SCIapFahuoResp"));
    EXPECT_EQ(received<NotifyShoppingItemChanged>().at(0).sNewExlID, "BasePackG2");

    // The same order paid again is reported as a duplicate and adds no credits.
    EXPECT_EQ(pay(id).error_code, IapErrorCode_DupOrder);
    EXPECT_EQ(record().stBasic.nRMB, credits + 750);
    EXPECT_EQ(pay("BW1-9999").error_code, IapErrorCode_Invaid);
    EXPECT_TRUE(order("com.brimwold.basepack.p499").empty()) << "no longer on sale";
    EXPECT_FALSE(order("com.brimwold.immigration.i499").empty()) << "sold without a place in the list";
}

TEST_F(StoreTest, TheHighestGradesLastPurchaseTakesThePackAway) {
    // Puts the highest grade in the place of the first pack, with two purchases left: the first
    // lowers the count to 1, the second removes the pack.
    record().stNewShop.vPack.front() = {.sId = "BasePackG5", .nLeftTime = 100, .nCanBuyCnt = 2};
    pay(order("com.brimwold.basepack.p9999"));
    EXPECT_EQ(pack("BasePackG5")->nCanBuyCnt, 1);
    pay(order("com.brimwold.basepack.p9999"));
    EXPECT_FALSE(pack("BasePackG5"));
    EXPECT_EQ(received<SCStringInfoChange>().at(0).nType, RMBSHOP_PKG_DEL);
}

TEST_F(StoreTest, ABundleGivesItsBonusOnlyTheFirstTime) {
    const int credits = record().stBasic.nRMB;
    pay(order("com.brimwold.credits.d150"));
    pay(order("com.brimwold.credits.d150"));
    // The first purchase gives 150 and a bonus of 150, the second 150 alone, so 450 in all.
    // nBuyDiamondSum leaves the bonus out and counts 300.
    EXPECT_EQ(record().stBasic.nRMB, credits + 150 + 150 + 150);
    EXPECT_EQ(record().stBasic.nBuyDiamondSum, 300);
}

TEST_F(StoreTest, ACardRunsItsDaysAndIsNotSoldTwice) {
    const std::string id = order("com.brimwold.monthly.m2499");
    world->handle(*account, CSOrderOperReq{.order_id = id, .oper = ORDER_CancelOrder});
    EXPECT_EQ(take<SCOrderOperResp>().at(0).product_id, "com.brimwold.monthly.m2499");
    EXPECT_EQ(pay(id).error_code, 0) << "a store may take the money of a cancelled order";
    // A reference into the live record, so the checks after the tick see the new day's values. It
    // holds only while vItems keeps its elements in place.
    const MonthlyItem& card = *findBy(record().stMonthly.vItems, &MonthlyItem::sId, "MonthCardG1");
    EXPECT_EQ(card.nDaysRemain, 30);
    // This is 1 before any claim and 1 again on the next day, so it marks a reward that waits, not
    // one that was taken.
    EXPECT_EQ(card.bGained, 1);
    EXPECT_TRUE(order("com.brimwold.monthly.m2499").empty());

    world->handle(*account, CSMonthlyItemGainReq{.sId = "MonthCardG1"});
    const auto rewards = take<SCUseItemResp>();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].nType, REWARD_TYPE_ITEM);
    EXPECT_EQ(rewards[0].vItems.size(), 4u);
    world->handle(*account, CSMonthlyItemGainReq{.sId = "MonthCardG1"});
    EXPECT_EQ(take<SCErrorMsg>().size(), 1u) << "claimed today";

    // Uses up the daily reward and the daily sale, so that the zeros after the tick show a renewal
    // and not an untouched record.
    world->handle(*account, CSDailyRewardReq{.nOK = 1});
    pay(order("com.brimwold.dailysale.s99"));
    EXPECT_TRUE(order("com.brimwold.dailysale.s99").empty());
    clock.advance(24h);
    world->tick();
    EXPECT_EQ(card.nDaysRemain, 29);
    EXPECT_EQ(card.bGained, 1);
    EXPECT_EQ(record().stNewShop.vDaily.front().nBuyed, 0);
    EXPECT_EQ(record().stNewShop.nRewardReceived, 0);
}

TEST_F(StoreTest, AnAmazonReceiptPaysTheOldestOrderOfItsProduct) {
    const std::string first = order("com.brimwold.credits.d700");
    const std::string second = order("com.brimwold.credits.d700");
    EXPECT_NE(first, second);
    // Here the product's ID stands in the order's place and the receipt tells payments apart. With
    // two orders open, r1 settles the first.
    EXPECT_EQ(pay("com.brimwold.credits.d700", "r1").order_id, first);
    // A repeated r1 must not use up the second order; that one is left for r2.
    const SCIapFahuoResp repeat = pay("com.brimwold.credits.d700", "r1");
    EXPECT_EQ(repeat.error_code, IapErrorCode_DupOrder);
    EXPECT_EQ(repeat.product_id, "com.brimwold.credits.d700");
    EXPECT_EQ(pay("com.brimwold.credits.d700", "r2").order_id, second);
}

TEST_F(StoreTest, AnotherAccountsReceiptAndAJourneysVerdictDeliverNothing) {
    Account& other = world->createAccount("other-phone");
    world->logIn(other);
    world->handle(other, CSOrderOperReq{.oper = ORDER_NewOrder, .product_id = "com.brimwold.credits.d150"});
    // The fixture records messages whatever account they are for, so the other account's answer is
    // found in the same capture.
    const std::string theirs = take<SCOrderOperResp>().back().order_id;
    world->logIn(*account);
    EXPECT_EQ(pay(theirs).error_code, IapErrorCode_OtherAccount);

    const int credits = record().stBasic.nRMB;
    const std::string mine = order("com.brimwold.credits.d150");
    // The verdict holds for one payment: this one fails and gives nothing, and the order stays
    // open for the next try.
    server.runCommand("receipt-verdict server-error");
    EXPECT_EQ(pay(mine).error_code, IapErrorCode_ServerError);
    EXPECT_EQ(record().stBasic.nRMB, credits);
    server.runCommand("withhold SCIapFahuoResp");
    EXPECT_EQ(pay(mine).error_code, -1) << "the answer is lost";
    // The goods came although the answer did not: 150 and the first-time bonus of 150, which the
    // failed try had not used up. Paying again then reports a duplicate and does not deliver
    // twice.
    EXPECT_EQ(record().stBasic.nRMB, credits + 300);
    EXPECT_EQ(pay(mine).error_code, IapErrorCode_DupOrder);
}

TEST_F(StoreTest, TheEventsBoxesOpenInOrder) {
    // Set directly, without purchases: enough for three boxes but not for the fourth. Box 2 is
    // refused at first because box 1 is still closed.
    record().stBasic.nBuyDiamondSum = 30'500;
    world->handle(*account, CSMulativePurchaseBoxOpenReq{.nBoxID = 2});
    EXPECT_EQ(take<SCErrorMsg>().size(), 1u);
    for (const int box : {1, 2, 3})
        world->handle(*account, CSMulativePurchaseBoxOpenReq{.nBoxID = box});
    // handle() does not empty the capture, so the answers of all three rounds are counted
    // together.
    EXPECT_EQ(received<SCMulativePurchaseBoxOpenResp>().size(), 3u);
    world->handle(*account, CSMulativePurchaseBoxOpenReq{.nBoxID = 4});
    EXPECT_EQ(take<SCErrorMsg>().size(), 1u) << "not reached";
    EXPECT_EQ(record().stBasic.nMulativePurchaseBoxOpened, 3);
}

} // namespace
} // namespace brim::server
