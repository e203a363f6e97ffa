#pragma once

#include <cstdint>

namespace brim::utils {

/// Whether the player can pay a price in credits. If not, a box offers the credits store. Nothing is deducted: that is
/// the server's part.
///
///     if (utils::costDiamond(price))
///         networkManager().send2Socket(...);
[[nodiscard]] bool costDiamond(int64_t price);

} // namespace brim::utils
