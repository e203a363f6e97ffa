/*
 * Sorts out board types, shades the top places and cuts a long ranking into batches.
 */
#include "app/rules/rankings.h"

#include <algorithm>

#include "protocol/ProtocolConst.h"

namespace brim::rules {

bool isAllianceBoard(int type) {
    return type == ProtocolConst::ALLIANCE_POWER_RANKINGS || type == ProtocolConst::ALLIANCE_KILL_RANKINGS ||
           type == kTerritoryBoard;
}

std::optional<int> placeShade(int place) {
    constexpr int kShades[] = {255, 128, 64};
    if (place < 1 || place > static_cast<int>(std::size(kShades)))
        return std::nullopt;
    return kShades[place - 1];
}

// Batch 3 of 25 rows runs from 21 to min(25, 30) = 25 and is final. An empty ranking gives 1 to 0,
// also final. A batch below 1 counts as the first.
Batch rankingBatch(int batch, size_t count) {
    const size_t first = static_cast<size_t>(std::max(batch, 1) - 1) * kRowsPerBatch + 1;
    const size_t last = std::min(count, first + kRowsPerBatch - 1);
    return {.first = first, .last = last, .isFinal = last >= count};
}

} // namespace brim::rules
