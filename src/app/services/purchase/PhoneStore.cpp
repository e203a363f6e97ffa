/*
 * Picks the one store that takes payments on this device and passes billing calls to the host
 * through the bridge. The choice is worked out anew on each call and kept nowhere, so it follows
 * the platform and `ChannelID` of the moment. It decides the id column, the price unit, and
 * whether a catalogue is set up or a purchase consumed. Payment results do not come back through
 * these functions; the answer of `buy` only says whether to wait for one.
 */
#include "app/services/purchase/PhoneStore.h"

#include "app/config/GlobalVar.h"
#include "app/util/host.h"
#include "platform/base/Bridge.h"
#include "platform/base/Log.h"
#include "protocol/ProtocolConst.h"
#include "tables/productid_data.h"

namespace brim::phoneStore {

using Product = table::productid_data;

namespace {

/// These have a catalogue of their own; the others are told the title and the price with each purchase.
bool hasCatalogue() {
    return current() == PhoneStore::GooglePlay || current() == PhoneStore::Amazon || current() == PhoneStore::Apple;
}

// Buying and consuming read this column and `productIdOf` searches it, so ids are translated both
// ways by the same rule. Stores other than Apple and Amazon share the Google column.
auto storeIdColumn() {
    if (current() == PhoneStore::Apple)
        return &Product::Store_Id_ios;
    return current() == PhoneStore::Amazon ? &Product::Store_Id_amazon : &Product::Store_Id_google;
}

std::string_view storeIdOf(const Product& product) {
    return (product.*storeIdColumn())();
}

// A `Price_cn` of 6 goes out as 600 for Qihoo, 60 for Tencent and 6 for Huawei and Xiaomi.
int priceUnitsPerYuan() {
    if (current() == PhoneStore::Qihoo)
        return 100;
    return current() == PhoneStore::Tencent ? 10 : 1;
}

} // namespace

PhoneStore current() {
    if (bridge().isDesktop())
        return PhoneStore::None;
    if (bridge().isIos())
        return PhoneStore::Apple;
    // The channel counts only off the desktop and iOS, so it cannot override the two checks above.
    switch (globalVar().ChannelID) {
    case ProtocolConst::CHANNEL_ID_AMAZON:
        return PhoneStore::Amazon;
    case ProtocolConst::CHANNEL_ID_TX:
        return PhoneStore::Tencent;
    case ProtocolConst::CHANNEL_ID_HUAWEI:
        return PhoneStore::Huawei;
    case ProtocolConst::CHANNEL_ID_QIHOO:
        return PhoneStore::Qihoo;
    case ProtocolConst::CHANNEL_ID_MI:
        return PhoneStore::Xiaomi;
    default:
        return utils::isGooglePlay() ? PhoneStore::GooglePlay : PhoneStore::None;
    }
}

void initBilling() {
    if (!hasCatalogue())
        return;
    Json arguments = Json::object();
    if (current() == PhoneStore::Apple) {
        Json& products = arguments.set("products", Json::object());
        for (const Product& product : Product::rows())
            products.set(product.Store_Id_ios(), product.id());
    }
    if (!bridge().call(HostCall::InitBilling, arguments))
        logError("IAP billing could not be initialised");
}

bool buy(const Product& product, std::string_view orderId) {
    if (current() == PhoneStore::None) {
        logWarn("IAP channel {} has no store", globalVar().ChannelID);
        return false;
    }
    Json arguments = Json::object({{"storeProductId", storeIdOf(product)}, {"orderId", orderId}});
    if (!hasCatalogue()) {
        arguments.set("price", std::to_string(product.Price_cn() * priceUnitsPerYuan()));
        arguments.set("title", product.id());
    }
    // The call stands first, so a Xiaomi purchase is started even though the answer is false.
    return bridge().call(HostCall::Buy, arguments) && current() != PhoneStore::Xiaomi;
}

bool consume(const Product& product) {
    return hasCatalogue() && bridge().call(HostCall::Consume, Json::object({{"storeProductId", storeIdOf(product)}}));
}

std::string productIdOf(std::string_view storeProductId) {
    const Product* product = Product::findBy(storeIdColumn(), storeProductId);
    return product ? std::string(product->ProductId()) : "";
}

} // namespace brim::phoneStore
