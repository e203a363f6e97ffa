#pragma once

#include <memory>
#include <string>

#include "app/data/countdown/Countdown.h"
#include "app/ui/WidgetsOf.h"

namespace brim {

namespace table {
class technology_index;
} // namespace table

/// What the research screens share: the academy's work, and how a technology is shown.
namespace research {

/// The technology that the academy researches, whether or not its countdown still runs; null when none.
const table::technology_index* researching();
/// The academy's research countdown, while there is one.
std::shared_ptr<Countdown> researchCountdown();
int researchCdID();
/// The academy's level, 0 before it is built.
int academyLevel();
/// 0 for a technology that was never researched.
int levelOf(int technology);

/// The effect of a technology at a level, as its kind shows it: a plain number, or per mille as a percentage.
std::string effectText(const table::technology_index& technology, int level);
/// The power that a level gives, 0 at level 0.
int64_t powerAt(const table::technology_index& technology, int level);

/// Title, icon, level and description; the toast and the sound when a research ends.
void showTechnology(WidgetsOf page, const table::technology_index& technology);
void announceResearched(int technology);

} // namespace research
} // namespace brim
