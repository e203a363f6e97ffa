#pragma once

#include <string>

namespace brim::route {

/// One leaderboard: its type (a `*_RANKINGS` of the server's, or `rules::kTerritoryBoard`), its title and the key of
/// the caption over its values.
struct RankDetailLayer {
    int rankType = 0;
    std::string title;
    std::string key;
};

} // namespace brim::route
