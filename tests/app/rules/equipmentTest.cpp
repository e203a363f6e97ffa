/*
 * Checks the percentages that forging gives each of six qualities for a set of material qualities.
 */
#include "app/rules/equipment.h"

#include <gmock/gmock.h>

#include "app/config/tables/TableStore.h"

namespace brim::rules {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

TEST(Forge, ChancesStartAtTheLowestMaterial) {
    TableStore tables;
    const auto near = [](double percent) { return DoubleNear(percent, 0.05); };
    // The six entries run from quality 1 up and add up to 100: 54.3 + 13.3 + 32.4.
    EXPECT_THAT(forgeChances(std::array{3, 1}), ElementsAre(near(54.3), near(13.3), near(32.4), 0, 0, 0));
    EXPECT_THAT(forgeChances(std::array{3, 3}), ElementsAre(0, 0, 100, 0, 0, 0));
    // Nothing falls below the lowest material, 2.
    EXPECT_THAT(forgeChances(std::array{2, 6}), ElementsAre(0, near(51), near(11), near(8), near(5), near(25)));
    EXPECT_THAT(forgeChances({}), ElementsAre(0, 0, 0, 0, 0, 0));
}

} // namespace
} // namespace brim::rules
