#pragma once

#include "app/ui/WidgetsOf.h"

// What the leaderboards and the statues' ranking draw alike in a row.
namespace brim::rankings {

/// The place: the first three carry their medal and a fading shade. On the leaderboards their number stays beside the
/// medal; in the statues' ranking the medal stands alone.
void drawPlace(const WidgetsOf& row, int place, std::string_view placeText, bool isNumberBesideMedal);

} // namespace brim::rankings
