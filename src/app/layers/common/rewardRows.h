#pragma once

#include <string_view>

#include "app/routes/rewards.h"

namespace brim {

class ScrollView;

/// What a list does with goods that no table knows.
enum class UnknownGoods { Skipped, CountOnly };
/// How a count is written: thousands apart, or as the plain number.
enum class CountForm { Thousands, Plain };

/// Appends a row with the reward's tile, its name, and its count after `times`. Unknown goods are reported and get no
/// row, or one with an empty tile and name that still shows the count.
void addRewardRow(ScrollView& list, const route::Reward& reward, std::string_view times,
                  UnknownGoods unknown = UnknownGoods::Skipped, CountForm form = CountForm::Thousands);

} // namespace brim
