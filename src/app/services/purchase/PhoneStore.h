#pragma once

#include <string>
#include <string_view>

namespace brim {

namespace table {
class productid_data;
}

/// Where this build takes real money.
enum class PhoneStore { None, GooglePlay, Amazon, Apple, Tencent, Huawei, Qihoo, Xiaomi };

namespace phoneStore {

PhoneStore current();

void initBilling();
/// False if no result will follow: the store did not start, or is one that reports none.
bool buy(const table::productid_data& product, std::string_view orderId);
/// Lets the product be bought again. False if the store does not know of such a thing, or the call failed.
bool consume(const table::productid_data& product);
/// The game server's id of the product that the store sells under this id. Empty for an unknown one.
std::string productIdOf(std::string_view storeProductId);

} // namespace phoneStore
} // namespace brim
