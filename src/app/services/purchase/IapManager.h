#pragma once

#include <optional>
#include <set>

#include "app/services/purchase/OpenReceipts.h"
#include "platform/base/Current.h"
#include "platform/base/Scheduler.h"

namespace brim {

class Json;

namespace table {
class productid_data;
}

/// Buys a product for real money: an order on the game server, a payment in the phone's store, a receipt back to the
/// server, and at last the purchase consumed in the store. The goods themselves come as change items.
class IapManager : public Owner, public Current<IapManager> {
public:
    IapManager();

    /// Prepares the phone's store, and sends the receipts that an earlier run left open. For the main scene to call.
    void init();
    void purchase(const table::productid_data& product);

    void purchaseOperationRes(const proto::SCOrderOperResp& order);
    void receiveProduct(const proto::SCIapFahuoResp& answer);

    /// The receipts that the server has not answered yet.
    const OpenReceipts& openReceipts() const { return _receipts; }

private:
    // The stores' results.
    void onGooglePlayResult(const Json& result);
    void onAmazonResult(const Json& result);
    void onAppleResult(const Json& result);
    void onTencentResult(const Json& result);
    void onMainlandResult(const Json& result);
    void onQihooResult(const Json& result);

    /// Cancels or terminates the order if the result is no success, and says whether it was none.
    bool endIfUnpaid(const Json& result, int cancelCode);
    void cancelOrder(std::string_view noticeKey = {}) const;
    /// Answers what the server has been told.
    std::string terminateOrder(const Json& failure) const;
    void showNotice(std::string_view key) const;

    /// Sends them now, and again and again until the server has answered them all.
    void deliverReceipts();
    void tryToSendIapReceiptToSvr();

    OpenReceipts _receipts;
    /// The store's failures name no order: they are taken to belong to the latest.
    std::string _currentOrderId;
    std::optional<std::string> _amazonUserId;
    TimerId _resendTimer{};
    /// The receipts whose failure on the server has been told once already.
    std::set<std::string, std::less<>> _serverErrorsShown;
};

inline IapManager& iapManager() {
    return IapManager::current();
}

} // namespace brim
