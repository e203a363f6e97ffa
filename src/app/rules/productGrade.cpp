/*
 * Ranks a store product by counting the rows of its group that sort before it.
 */
#include "app/rules/productGrade.h"

#include <algorithm>

#include "tables/productid_data.h"

namespace brim::rules {

std::optional<int> getProductGrade(std::string_view productId) {
    const auto* product = table::productid_data::find(productId);
    if (!product)
        return std::nullopt;
    // Equal grades are told apart by row address, so two rows of a group never share a rank.
    const auto comesBefore = [product](const table::productid_data& other) {
        return other.Group() == product->Group() &&
               std::pair(other.Grade(), &other) < std::pair(product->Grade(), product);
    };
    return 1 + static_cast<int>(std::ranges::count_if(table::productid_data::rows(), comesBefore));
}

} // namespace brim::rules
