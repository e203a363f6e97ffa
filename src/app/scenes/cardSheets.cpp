/*
 * Finds the sheets a scene brought by comparing the card with a set taken before.
 */
#include "app/scenes/cardSheets.h"

#include "platform/layout/Layouts.h"
#include "platform/render/FrameCache.h"

namespace brim::cardSheets {

std::set<std::string> onCard() {
    const auto sheets = frameCache().sheetsOnCard();
    return {sheets.begin(), sheets.end()};
}

void dropSince(const std::set<std::string>& before) {
    // Goes first, as pictures held by cached layouts would still be in use below.
    layouts().clearCache();
    frameCache().dropUnused();
    for (const auto& sheet : frameCache().sheetsOnCard())
        if (!before.contains(sheet))
            frameCache().drop(sheet);
}

} // namespace brim::cardSheets
