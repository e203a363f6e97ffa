#pragma once

#include <array>

namespace brim::server {

/// The kingdoms of the server list, by their ids from 1. The player's own is the first.
inline constexpr std::array<const char*, 3> kKingdoms{"Brimwold", "Cinder Reach", "Halcyon Drift"};

} // namespace brim::server
