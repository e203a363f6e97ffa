#pragma once

#include <cstddef>
#include <optional>

// The kingdom's rankings, as the leaderboards and the statues' ranking read them.
namespace brim::rules {

/// The board of alliances by territory, which the client ranks itself; no board type of the server's.
inline constexpr int kTerritoryBoard = 999;

/// The two alliance boards that the server ranks, and the territory board.
bool isAllianceBoard(int type);

/// The opacity of the shade behind places 1 to 3, fading from the first; none for the other places.
std::optional<int> placeShade(int place);

/// Rows that a long ranking adds at a time.
inline constexpr size_t kRowsPerBatch = 10;

/// The places, counted from 1, that the `batch`-th addition (from 1) brings to a ranking of `count` rows: from
/// `first` up to `last`, none when `first` is past `last`.
struct Batch {
    size_t first = 0;
    size_t last = 0;
    /// Nothing remains to add after it.
    bool isFinal = false;
};
Batch rankingBatch(int batch, size_t count);

} // namespace brim::rules
