#pragma once

#include <string_view>

#include "app/routes/rewards.h"

namespace brim {

class ScrollView;

/// Appends a row with the reward's tile, its name, and its count after `times`. An unknown reward gets none.
void addRewardRow(ScrollView& list, const route::Reward& reward, std::string_view times);

} // namespace brim
