// Purchases for real money.
#include "app/services/purchase/IapManager.h"
#include "app/sync/SyncTable.h"

namespace brim {
namespace {

void syncPurchases(SyncTable& sync) {
    // Both answers are handed on whole and unjudged, so a failed order reaches iapManager as well
    // as a successful one.
    sync.onPush<proto::SCOrderOperResp>([](const auto& order) { iapManager().purchaseOperationRes(order); });
    sync.onPush<proto::SCIapFahuoResp>([](const auto& answer) { iapManager().receiveProduct(answer); });
}
REGISTER_SYNC(syncPurchases);

} // namespace
} // namespace brim
