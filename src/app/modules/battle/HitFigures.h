#pragma once

#include "app/config/battleConfig.h"
#include "platform/scene/Node.h"

namespace brim::battle {

/// The number shown for a miss; it is never drawn.
inline constexpr double kMissNumber = 9999;

/// Reads the fonts of the numbers and the words over a hit ship, so that none is read from file on its first time in
/// the middle of a fight.
void readyHitFigures();

/// Shows what a hit did on `layer` at `at`: a number that rises and fades, "Critical" over a critical one's, "Miss"
/// alone for a dodge.
void addNumberEffect(Node& layer, double number, Vec2 at, battleConfig::gb_num_type kind);

} // namespace brim::battle
