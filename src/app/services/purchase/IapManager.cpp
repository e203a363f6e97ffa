/*
 * Takes a purchase from the tap to the delivered goods. purchase() asks the game server for an
 * order, purchaseOperationRes() opens the store for it, and the outcome comes back as a host
 * event. Google Play, Amazon and Apple payments become receipts, which a timer sends again until
 * receiveProduct() closes them. _currentOrderId links the steps before payment and holds only the
 * order opened last; receipts carry ids of their own and do not depend on it.
 */
#include "app/services/purchase/IapManager.h"

#include "app/config/GlobalVar.h"
#include "app/config/LocalSaveData.h"
#include "app/config/text.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/account.h"
#include "app/services/purchase/PhoneStore.h"
#include "platform/base/Bridge.h"
#include "platform/base/Log.h"
#include "protocol/ProtocolConst.h"
#include "tables/productid_data.h"

namespace brim {

using namespace ProtocolConst;
using Product = table::productid_data;

namespace {

constexpr Seconds kResendInterval = 20s;
constexpr int kCentsPerDollar = 100;

// The stores' own error codes.
constexpr int kGooglePlayCancelled = -1005;
constexpr int kAmazonCancelled = 1;
constexpr int kAppleCancelled = 2;
constexpr int kAppleNetworkFailure = 20171009;

// Null for a product that the table does not have, so callers must check.
const Product* findProduct(std::string_view productId) {
    return Product::findBy(&Product::ProductId, productId);
}

/// The text that tells why the server has refused a receipt. Empty for one that it has not.
std::string_view refusalKey(int errorCode) {
    // A duplicate order falls under the default as well, so the player sees no message for it.
    switch (errorCode) {
    case IapErrorCode_OtherAccount:
        return "iap_order_from_another_account";
    case IapErrorCode_Invaid:
        return "iap_invalid_order";
    default:
        return {};
    }
}

void finishInStore(const Product& product, const proto::SCIapFahuoResp& answer) {
    // The layer put up here for Google Play is taken down by ConsumeFinished. Only Google Play and
    // Amazon orders are also reported as finished to the game server.
    const PhoneStore store = phoneStore::current();
    // Only this store takes its time, and says when it is done.
    if (phoneStore::consume(product) && store == PhoneStore::GooglePlay)
        UIMgr().createLoadingLayer();
    if (store == PhoneStore::GooglePlay || store == PhoneStore::Amazon)
        networkManager().send2Socket(proto::CSOrderOperReq{
            .order_id = answer.order_id, .oper = ORDER_FinishOrder, .product_id = answer.product_id});
}

void reportPayment(const Product& product, const proto::SCIapFahuoResp& answer) {
    // The table holds cents: 499 is reported as 4.99. An empty cell counts as 100 cents and is
    // reported as 1.
    const double cents = product.Price() == table::kEmpty ? kCentsPerDollar : product.Price();
    bridge().call(HostCall::TrackerPayment, Json::object({
                                                {"productId", answer.product_id},
                                                {"title", product.Product_title()},
                                                {"amount", cents / kCentsPerDollar},
                                                {"count", 1},
                                                {"orderId", answer.order_id},
                                                {"success", true},
                                            }));
}

void askForTencentLogin(std::string_view questionKey) {
    const auto logIn = [] {
        if (bridge().call(HostCall::TencentLogin, Json::object({{"platform", "QQ"}})))
            UIMgr().createLoadingLayer();
    };
    UIMgr().showMessageBox({.content = getText(questionKey), .textConfirm = getText("login")}, logIn, [] {});
}

} // namespace

IapManager::IapManager() {
    // Wraps every store's handler in the same steps. The layer from purchaseOperationRes() is gone
    // before the handler runs, so a handler can show its messages at once and must not pop a layer
    // itself.
    const auto onResult = [this](HostEvent event, void (IapManager::*handler)(const Json&)) {
        bridge().on(event, bind([this, event, handler](const Json& result) {
                        logInfo("IAP {} for order {}", nameOf(event), _currentOrderId);
                        UIMgr().popLoadingLayer();
                        (this->*handler)(result);
                    }));
    };
    onResult(HostEvent::GooglePlayPurchase, &IapManager::onGooglePlayResult);
    onResult(HostEvent::AmazonPurchase, &IapManager::onAmazonResult);
    onResult(HostEvent::ApplePurchase, &IapManager::onAppleResult);
    onResult(HostEvent::TencentPurchase, &IapManager::onTencentResult);
    onResult(HostEvent::HuaweiPurchase, &IapManager::onMainlandResult);
    onResult(HostEvent::ChinaMobilePurchase, &IapManager::onMainlandResult);
    onResult(HostEvent::QihooPurchase, &IapManager::onQihooResult);
    // Registered without onResult(), since no loading layer belongs to this event. Until it has
    // brought an id, purchase() turns Amazon orders away.
    bridge().on(HostEvent::AmazonUserId, bind([this](const Json& user) {
                    if (user.contains("userId"))
                        _amazonUserId = user["userId"].asString();
                }));
    bridge().on(HostEvent::ConsumeFinished, bind([] { UIMgr().popLoadingLayer(); }));
}

void IapManager::init() {
    if (bridge().isDesktop())
        return;
    logInfo("IAP init on channel {}", globalVar().ChannelID);
    phoneStore::initBilling();
    // The guide's record is nobody's, and the guide sends nothing.
    if (guideManager().GuideOver()) {
        // Receipts are restored by player id, so the player's data must be there before init()
        // runs. What an earlier session left open is then sent again.
        _receipts.restore(playerinfoMgr().basic().pid);
        deliverReceipts();
    }
}

void IapManager::purchase(const Product& product) {
    logInfo("IAP purchase of {}", product.ProductId());
    // The purchase is not remembered while the authentication view is open; the player has to
    // start it again.
    if (gLocalSaveData().mainlandMask == CLIENT_REGION_CN_MAINBORAD && playerinfoMgr().basic().strSFZID.empty()) {
        UIMgr().pushView(route::AccountAuthentication{.fromType = route::AccountAuthentication::From::purchase});
        return;
    }

    // The message field depends on the store: Google Play sends whether the Play Store was found,
    // Amazon the user's id, and the others leave it empty.
    proto::CSOrderOperReq order{.oper = ORDER_NewOrder, .product_id = std::string(product.ProductId())};
    if (phoneStore::current() == PhoneStore::GooglePlay) {
        order.messge = globalVar().PlayStoreFound ? "PlayStoreFound:1" : "PlayStoreFound:0";
    } else if (phoneStore::current() == PhoneStore::Amazon) {
        if (!_amazonUserId)
            return UIMgr().showMessageBox("invalid amazon user id, " + order.product_id);
        order.messge = *_amazonUserId;
    }
    networkManager().send2Socket(order);
}

void IapManager::purchaseOperationRes(const proto::SCOrderOperResp& order) {
    if (order.oper != ORDER_NewOrder)
        return;
    logInfo("IAP order {} opened for {}", order.order_id, order.product_id);
    // Must be set before the store opens, because cancellations and failures are reported under
    // this id.
    _currentOrderId = order.order_id;

    // The desktop has no store, so it asks for the goods directly and without a receipt. On a
    // phone the layer goes up only if buy() succeeds, since it is the store's result that takes it
    // down.
    if (bridge().isDesktop())
        networkManager().send2Socket(proto::CSIapFahuoReq{.order_id = order.order_id, .product_id = order.product_id});
    else if (const Product* product = findProduct(order.product_id); !product)
        logWarn("IAP order {} is for an unknown product", order.order_id);
    else if (phoneStore::buy(*product, order.order_id))
        UIMgr().createLoadingLayer();
}

void IapManager::onGooglePlayResult(const Json& result) {
    if (endIfUnpaid(result, kGooglePlayCancelled))
        return;
    // The signature covers this exact text, so it is passed on as received. The parsed copy serves
    // only to read the ids: our order id travels in developerPayload, while orderId is the store's
    // own and becomes the transaction_id.
    const std::string signedText = result["originalJson"].asString();
    const Json purchase = Json::parse(signedText).value_or(Json());
    _receipts.put({
        .order_id = purchase["developerPayload"].asString(),
        .data_sinature = result["signature"].asString(),
        .verify_receipt = signedText,
        .product_id = phoneStore::productIdOf(purchase["productId"].asString()),
        .transaction_id = purchase["orderId"].asString(),
    });
    deliverReceipts();
}

void IapManager::onAmazonResult(const Json& result) {
    if (endIfUnpaid(result, kAmazonCancelled))
        return;
    // This store carries no order id, so the product stands in for it.
    const std::string productId = phoneStore::productIdOf(result["productId"].asString());
    // Here data_sinature carries the user's id and verify_receipt the receipt's id. order_id has
    // to equal the key that receiveProduct() uses for Amazon, the product id, or the receipt could
    // never be closed.
    _receipts.queue({
        .order_id = productId,
        .data_sinature = result["userId"].asString(),
        .verify_receipt = result["receiptId"].asString(),
        .product_id = productId,
    });
    deliverReceipts();
}

void IapManager::onAppleResult(const Json& result) {
    // Has to come before endIfUnpaid(), which would take this code for an ordinary failure and
    // terminate the order; here it is cancelled, with a notice of its own.
    if (result["errorCode"].asInt() == kAppleNetworkFailure)
        return cancelOrder("splash_layer_5");
    if (endIfUnpaid(result, kAppleCancelled))
        return;
    // The order id is taken from the result and not from _currentOrderId, so a payment that
    // arrives late is still booked on its own order.
    _receipts.put({
        .order_id = result["orderId"].asString(),
        .verify_receipt = result["receipt"].asString(),
        .product_id = phoneStore::productIdOf(result["productId"].asString()),
        .transaction_id = result["transactionId"].asString(),
    });
    deliverReceipts();
}

// The mainland stores tell the game server of a payment themselves, so their successes leave no receipt to deliver.

void IapManager::onTencentResult(const Json& result) {
    // A missing login terminates the order and offers the login, but does not take the purchase up
    // again afterwards. Other errors and cancellations go the common way, and whatever remains
    // counts as paid, with the goods still to come from the server.
    if (result.contains("errorMessage") && result["needLogin"].isSet()) {
        constexpr auto kNeedLogin = "iap_need_login_tx_account_for_paying";
        networkManager().send2Socket(
            proto::CSOrderOperReq{.order_id = _currentOrderId, .oper = ORDER_TerminateOrder, .messge = kNeedLogin});
        askForTencentLogin(kNeedLogin);
    } else if (result.contains("errorMessage") || result["cancel"].isSet()) {
        onMainlandResult(result);
    } else {
        UIMgr().showMessageBox(getText("tx_iap_succeed_waiting_for_shipping") + ", " + _currentOrderId);
    }
}

void IapManager::onMainlandResult(const Json& result) {
    if (result.contains("errorMessage"))
        UIMgr().showMessageBox(terminateOrder(result));
    else if (result["cancel"].isSet())
        cancelOrder();
}

void IapManager::onQihooResult(const Json& result) {
    // The cancellation is tested first, so a result that also has an error message counts as
    // cancelled here, while onMainlandResult() would treat it as a failure.
    if (result["cancel"].isSet()) {
        cancelOrder("iap_cancel_order");
    } else if (result.contains("errorMessage")) {
        terminateOrder(result);
        showNotice("iap_failed_to_buy");
    }
}

// True means that nothing was paid and that server and player have been told, so the caller must
// return without making a receipt. On Google Play, the code -1005 cancels the order and any other
// code terminates it. A result with neither an error code nor a message counts as paid.
bool IapManager::endIfUnpaid(const Json& result, int cancelCode) {
    if (!result.contains("errorCode") && !result.contains("errorMessage"))
        return false;
    if (result["errorCode"].asInt() == cancelCode) {
        cancelOrder("iap_cancel_order");
    } else {
        terminateOrder(result);
        showNotice("iap_failed_to_buy");
    }
    return true;
}

void IapManager::cancelOrder(std::string_view noticeKey) const {
    networkManager().send2Socket(proto::CSOrderOperReq{.order_id = _currentOrderId, .oper = ORDER_CancelOrder});
    if (!noticeKey.empty())
        showNotice(noticeKey);
}

// Returns the text that it has sent, so a caller can show the player the same reason. "declined"
// for order A17 becomes "declined, A17".
std::string IapManager::terminateOrder(const Json& failure) const {
    const std::string reason = failure["errorMessage"].asString() + ", " + _currentOrderId;
    networkManager().send2Socket(
        proto::CSOrderOperReq{.order_id = _currentOrderId, .oper = ORDER_TerminateOrder, .messge = reason});
    return reason;
}

void IapManager::showNotice(std::string_view key) const {
    UIMgr().showMessageBox(getText(key) + " " + _currentOrderId);
}

void IapManager::deliverReceipts() {
    // One timer serves all receipts, however many come in. The direct call below spares a new
    // receipt the wait of 20 s for the first round.
    if (!scheduler().isScheduled(_resendTimer))
        _resendTimer = scheduler().every(kResendInterval, bind([this] { tryToSendIapReceiptToSvr(); }));
    tryToSendIapReceiptToSvr();
}

void IapManager::tryToSendIapReceiptToSvr() {
    // The timer ends itself once nothing is open; deliverReceipts() starts another with the next
    // receipt.
    if (_receipts.isEmpty())
        return scheduler().cancel(_resendTimer);
    // Checked before takeDue(), so a round without a connection takes no receipt, and the timer
    // tries again later.
    if (!networkManager().isConnected())
        return;
    for (const auto& receipt : _receipts.takeDue()) {
        logInfo("IAP sending the receipt of order {}", receipt.order_id);
        networkManager().send2Socket(receipt);
    }
}

void IapManager::receiveProduct(const proto::SCIapFahuoResp& answer) {
    if (bridge().isDesktop())
        return;
    logInfo("IAP order {} answered with {}", answer.order_id, answer.error_code);
    // Must match the order_id under which the receipt was stored, and for Amazon that is the
    // product id.
    const std::string key = phoneStore::current() == PhoneStore::Amazon ? answer.product_id : answer.order_id;

    // Nothing came: the receipt stays open, unconsumed, and goes again with the next round.
    if (answer.error_code == IapErrorCode_ServerError) {
        // insert() reports true only for a key that is new, so the repeated rounds do not open the
        // same box each time. Any other answer clears the key, and a later server error shows
        // again.
        if (_serverErrorsShown.insert(key).second)
            UIMgr().showMessageBox(getText("iap_server_side_error") + ", " + answer.order_id);
        return;
    }
    _serverErrorsShown.erase(key);

    const std::string_view refusal = refusalKey(answer.error_code);
    if (!refusal.empty())
        UIMgr().showMessageBox(getText(refusal) + ", " + answer.order_id);

    // Refused and duplicate orders are finished in the store too, but only a fresh, accepted one
    // is reported as a payment, so none is counted twice. An unknown product skips both steps, and
    // its receipt is closed all the same.
    if (const Product* product = findProduct(answer.product_id)) {
        finishInStore(*product, answer);
        if (refusal.empty() && answer.error_code != IapErrorCode_DupOrder)
            reportPayment(*product, answer);
    }
    // Every answer but a server error is final. Closing comes after the store's side, so the
    // record is not dropped while the purchase there is still untouched.
    _receipts.close(key);
    if (_receipts.isEmpty())
        scheduler().cancel(_resendTimer);
}

} // namespace brim
