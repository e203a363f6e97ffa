#pragma once

#include <string>

#include "devserver/features/items.h"

namespace brim::table {
class productid_data;
}

namespace brim::server {

/// What a paid product of one `Group` of productid_data delivers, in place of its contents and credits: for the
/// features that sell through the store, as the VIP packs and the growth fund. What it adds to `goods` is announced as
/// the purchase's result.
using Delivery = void (*)(Player& player, const table::productid_data& product, Goods& goods);
void onProductPaid(const std::string& group, Delivery deliver);

/// The contents of a product and its credits, which the store delivers unless its group has a delivery of its own.
/// The credits count towards the cumulative-purchase event.
void grantContents(Goods& goods, Player& player, const table::productid_data& product);

} // namespace brim::server
