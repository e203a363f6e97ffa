/*
 * Takes IapManager through the life of a purchase: an order is opened with the server, the store
 * reports a result, the receipt goes to the server, and its verdict closes the receipt. The store
 * is played through the bridge and the server's replies are handed to the recording network. Until
 * a verdict comes the manager keeps sending the receipt, so most tests let time pass and look at
 * what is sent again. The manager is rebuilt at will to stand for a restart of the client.
 */
#include "app/services/purchase/IapManager.h"

#include <thread>

#include <gtest/gtest.h>

#include "app/routes/account.h"
#include "protocol/ProtocolConst.h"
#include "tables/productid_data.h"
#include "tests/app/support/PlayerRun.h"
#include "tests/support/LoopbackPeer.h"

namespace brim {
namespace {

using namespace ProtocolConst;
using namespace proto;

// The store's name for the table row CreditsG0, which the tests buy; store results and server
// replies refer to the product by it.
constexpr auto kProductId = "com.brimwold.credits.d150";

class IapManagerTest : public testing::Test, public test::PlayerRun {
protected:
    IapManagerTest() {
        // These tests make and restart their own.
        purchases.cancelCallbacks();
        logIn();
        networkManager().connect(std::vector<ServerAddress>{{server.host(), server.port()}});
        // The connection to the loopback peer is a real one and needs real time. The loop ends as
        // soon as it stands and gives up after 5000 frames of 1ms, some five seconds.
        for (int frame = 0; frame < 5000 && !networkManager().isConnected(); ++frame) {
            std::this_thread::sleep_for(1ms);
            timers.update(1ms);
        }
    }

    // Acts as a restart: what the old manager held only in memory is gone. Device and channel are
    // set before `init`, and the record of requests is emptied first, so what `init` sends by
    // itself can be checked right after.
    void start(DeviceKind device, int channel) {
        host.editDevice().kind = device;
        globals.ChannelID = channel;
        net.forgetSent();
        iap.reset();
        iap.emplace().init();
    }

    // Buying only asks the server for an order. The reply with ORDER_NewOrder brings the order id,
    // and it is this reply that sends the manager on to the store.
    void openOrder(std::string id) {
        iap->purchase(table::productid_data::get("CreditsG0"));
        net.receive(SCOrderOperResp{.order_id = std::move(id), .oper = ORDER_NewOrder, .product_id = kProductId});
    }

    void storeSays(HostEvent event, const Json& result) {
        host.post(event, result.dump());
        timers.update(0s);
    }

    // The order id travels as developerPayload inside the purchase, which is itself JSON packed as
    // text into originalJson, next to its signature. It is how the receipt finds its order, even
    // when none was opened in this run.
    void payOnGooglePlay(std::string order) {
        const Json purchase =
            Json::object({{"productId", kProductId}, {"developerPayload", order}, {"orderId", "GPA.1"}});
        storeSays(HostEvent::GooglePlayPurchase,
                  Json::object({{"signature", "signed"}, {"originalJson", purchase.dump()}}));
    }

    void answer(std::string order, int code = 0) {
        net.receive(SCIapFahuoResp{.order_id = std::move(order), .error_code = code, .product_id = kProductId});
    }

    // Empties the record, lets 20s pass and returns the receipts sent without a prompt: one while
    // a receipt is open, none once all are closed. Later checks on `net` therefore see nothing
    // from before this call.
    std::vector<CSIapFahuoReq> resent() {
        net.forgetSent();
        timers.update(20s);
        return net.sent<CSIapFahuoReq>();
    }

    // Counts from the start of the test, as a restart does not clear the bridge's calls.
    auto callsOf(HostCall call) const { return std::ranges::count(host.calls(), call, &ScriptedBridge::Made::call); }

    test::LoopbackPeer server;
    std::optional<IapManager> iap;
};

TEST_F(IapManagerTest, APurchaseIsPaidDeliveredConsumedAndReported) {
    start(DeviceKind::Android, CHANNEL_ID_ANDROID_A);
    openOrder("o1");
    EXPECT_EQ(net.sent<CSOrderOperReq>().at(0).messge, "PlayStoreFound:0");
    EXPECT_TRUE(ui.isBlocked);
    payOnGooglePlay("o1");
    EXPECT_FALSE(ui.isBlocked);
    EXPECT_EQ(net.sent<CSIapFahuoReq>().at(0).product_id, kProductId);
    EXPECT_EQ(resent().size(), 1u);

    answer("o1");
    // The record was emptied by `resent` above, so the first order request in it is the one that
    // followed the verdict.
    EXPECT_EQ(net.sent<CSOrderOperReq>().at(0).oper, ORDER_FinishOrder);
    EXPECT_EQ(callsOf(HostCall::Consume), 1);
    EXPECT_EQ(host.calls().back().arguments["amount"].asNumber(), 0.99);
    EXPECT_TRUE(resent().empty());
}

TEST_F(IapManagerTest, AnOpenReceiptOutlastsARestartForItsOwnPlayer) {
    start(DeviceKind::Android, CHANNEL_ID_ANDROID_A);
    payOnGooglePlay("o1");

    // Another pid stands for another player on the same phone, for whom the stored receipt must
    // stay silent.
    ++playerinfoMgr().basic().pid;
    start(DeviceKind::Android, CHANNEL_ID_ANDROID_A);
    EXPECT_TRUE(resent().empty());

    --playerinfoMgr().basic().pid;
    start(DeviceKind::Android, CHANNEL_ID_ANDROID_A);
    // No time has passed since the restart, so `init` itself must have sent the stored receipt,
    // with its signature intact.
    EXPECT_EQ(net.sent<CSIapFahuoReq>().at(0).data_sinature, "signed");
    answer("o1");
    start(DeviceKind::Android, CHANNEL_ID_ANDROID_A);
    EXPECT_TRUE(resent().empty());
}

TEST_F(IapManagerTest, ASecondAmazonReceiptWaitsBehindTheFirst) {
    start(DeviceKind::Android, CHANNEL_ID_AMAZON);
    iap->purchase(table::productid_data::get("CreditsG0"));
    EXPECT_TRUE(net.sent<CSOrderOperReq>().empty()) << "the store has not named its user";

    // Three reports but two receipts: the repeated "second" must not be queued again, or something
    // would still be sent after the last verdict.
    for (const auto* receipt : {"first", "second", "second"})
        storeSays(HostEvent::AmazonPurchase, Json::object({{"productId", kProductId}, {"receiptId", receipt}}));
    ASSERT_EQ(resent().size(), 1u);
    EXPECT_EQ(resent().at(0).verify_receipt, "first");
    // These receipts carry no order id, so the replies name the product id in its place.
    answer(kProductId);
    // "first" has been sent more than once, so it can be answered more than once. The late
    // duplicate verdict must not close "second", which has the same product id.
    answer(kProductId, IapErrorCode_DupOrder);
    EXPECT_EQ(resent().at(0).verify_receipt, "second");
    answer(kProductId);
    EXPECT_TRUE(resent().empty());
}

TEST_F(IapManagerTest, ARefusedReceiptIsClosedButNotReportedAsPaid) {
    start(DeviceKind::Android, CHANNEL_ID_ANDROID_A);
    // Each verdict must close the receipt, or the next round would start with one still open. Only
    // two of the three open a box, yet each of them consumes the item at the store.
    for (const int code : {IapErrorCode_OtherAccount, IapErrorCode_Invaid, IapErrorCode_DupOrder}) {
        payOnGooglePlay("o1");
        answer("o1", code);
        EXPECT_TRUE(resent().empty());
    }
    EXPECT_EQ(ui.all<route::MessageBoxView>().size(), 2u);
    EXPECT_EQ(callsOf(HostCall::Consume), 3);
    EXPECT_EQ(callsOf(HostCall::TrackerPayment), 0);
}

TEST_F(IapManagerTest, AFailureOnTheServerKeepsTheReceiptOpenUntilAVerdict) {
    start(DeviceKind::Android, CHANNEL_ID_ANDROID_A);
    payOnGooglePlay("o1");
    // The reply is tried with a product the client doesn't know as well; in both cases the receipt
    // must still be sent again.
    for (const std::string product : {kProductId, "com.brimwold.unknown"}) {
        net.receive(SCIapFahuoResp{.order_id = "o1", .error_code = IapErrorCode_ServerError, .product_id = product});
        ASSERT_EQ(resent().size(), 1u) << product;
    }
    EXPECT_EQ(ui.all<route::MessageBoxView>().size(), 1u) << "its box is shown once";
    EXPECT_EQ(callsOf(HostCall::Consume), 0);
    EXPECT_TRUE(net.sent<CSOrderOperReq>().empty()) << "nor is the order finished";

    answer("o1");
    EXPECT_TRUE(resent().empty());
    EXPECT_EQ(callsOf(HostCall::Consume), 1);
    EXPECT_EQ(callsOf(HostCall::TrackerPayment), 1);
}

TEST_F(IapManagerTest, EachStoresFailuresEndTheOrder) {
    struct Case {
        HostEvent event;
        std::string result;
        int oper;
        std::string messge;
    };
    // A failure ends the order as cancelled, without a text, or as terminated with one. The text
    // is the error and the order id, so "no" for o1 becomes "no, o1"; a needed login puts its own
    // key there. Huawei's cancel with an error message terminates, while the same result from
    // Qihoo cancels.
    const Case cases[] = {
        {HostEvent::GooglePlayPurchase, R"({"errorCode":-1005})", ORDER_CancelOrder, ""},
        {HostEvent::GooglePlayPurchase, R"({"errorCode":1,"errorMessage":"no"})", ORDER_TerminateOrder, "no, o1"},
        {HostEvent::AmazonPurchase, R"({"errorCode":1})", ORDER_CancelOrder, ""},
        {HostEvent::ApplePurchase, R"({"errorCode":2})", ORDER_CancelOrder, ""},
        {HostEvent::ApplePurchase, R"({"errorCode":20171009})", ORDER_CancelOrder, ""},
        {HostEvent::TencentPurchase, R"({"errorMessage":"no","needLogin":true})", ORDER_TerminateOrder,
         "iap_need_login_tx_account_for_paying"},
        {HostEvent::HuaweiPurchase, R"({"errorMessage":"no","cancel":true})", ORDER_TerminateOrder, "no, o1"},
        {HostEvent::QihooPurchase, R"({"errorMessage":"no","cancel":true})", ORDER_CancelOrder, ""},
    };
    // One start serves all the rows, so results of every store are handled whatever the channel
    // is.
    start(DeviceKind::Android, CHANNEL_ID_ANDROID_A);
    for (const auto& [event, result, oper, messge] : cases) {
        openOrder("o1");
        storeSays(event, *Json::parse(result));
        // `openOrder` has sent a request of the same kind, so the ending is the last one and not
        // the first.
        const auto ending = net.sent<CSOrderOperReq>().back();
        EXPECT_EQ(std::tie(ending.order_id, ending.oper, ending.messge), std::tuple("o1", oper, messge)) << result;
        EXPECT_FALSE(ui.isBlocked);
    }
}

TEST_F(IapManagerTest, MainlandStoresTakeTheirOwnUnitsAndAnIdentity) {
    // One product, three units: the price goes to the store as 6, 60 or 600, depending on the
    // channel.
    for (const auto& [channel, price] :
         {std::pair{CHANNEL_ID_MI, "6"}, {CHANNEL_ID_TX, "60"}, {CHANNEL_ID_QIHOO, "600"}}) {
        start(DeviceKind::Android, channel);
        openOrder("o1");
        EXPECT_EQ(host.calls().back().arguments["price"].asString(), price);
        EXPECT_EQ(ui.isBlocked, channel != CHANNEL_ID_MI) << "no result would ever lift it";
    }
    net.forgetSent();
    // With this mask set, a purchase must open the identity screen and send nothing at all, which
    // is why the record is emptied just before.
    saved.mainlandMask = CLIENT_REGION_CN_MAINBORAD;
    iap->purchase(table::productid_data::get("CreditsG0"));
    EXPECT_EQ(net.sentCount(), 0u);
    EXPECT_EQ(ui.all<route::AccountAuthentication>().size(), 1u);
}

} // namespace
} // namespace brim
