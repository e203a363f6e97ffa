#pragma once

#include <optional>
#include <string_view>

namespace brim::rules {

/// A store product's rank by grade within its group, from 1. Nothing for an unknown product.
std::optional<int> getProductGrade(std::string_view productId);

} // namespace brim::rules
