#include "app/rules/effects.h"

#include <gtest/gtest.h>

#include "app/config/tables/TableStore.h"
#include "app/rules/research.h"
#include "tables/technology_data.h"

namespace brim::rules {
namespace {

using namespace effect;

TEST(Effects, AddUpResearchBuffsAndTheSkin) {
    TableStore tables;
    // Two levels of construction and one of research; a gathering boost and the attack boost run; the skin speeds
    // construction up by 2%.
    const int buffs[] = {13021, 13041};
    const Effects effects = effectsOf({{201, 2}, {202, 1}, {101, 5}}, buffs, 102);
    EXPECT_EQ(effects[kConstructionSpeed], techLevelRow(201, 2)->BuffValue() + 20);
    EXPECT_EQ(effects[kResearchSpeed], techLevelRow(202, 1)->BuffValue());
    EXPECT_EQ(effects[4001], techLevelRow(101, 5)->BuffValue());
    EXPECT_EQ(effects[kGatheringBoost], 1000);
    EXPECT_EQ(effects[9008], 200);
    EXPECT_EQ(effects[kRepairSpeed], 0);
    EXPECT_EQ(effects.rate({kRepairSpeed}), kNormalSpeed);
    // An item without an effect and a skin without a buff add nothing.
    const int shield[] = {13031};
    EXPECT_TRUE(effectsOf({}, shield, 100).all().empty());
}

TEST(Effects, ApplyPlainFiguresSharesAndReductions) {
    TableStore tables;
    Effects effects;
    effects.add(kFleetSize, 500);      // plain
    effects.add(kFleetSizeBoost, 250); // per mille
    effects.add(kRepairCost, 300);     // a reduction
    effects.add(kTrainingSpeed, 150);
    EXPECT_DOUBLE_EQ(effects.applied(2000, {kFleetSize, kFleetSizeBoost}), 2000 * 1.25 + 500);
    EXPECT_EQ(effects.rate({kRepairCost}), 700);
    EXPECT_EQ(effects.rate({kTrainingSpeed, kClassTrainingSpeed}), 1150);
    effects.add(kRepairCost, 900);
    EXPECT_EQ(effects.rate({kRepairCost}), 0);

    // A crystal mine making 1000 an hour, with 10% from research, 2% for all output and a boost of 100%.
    effects.add(4001, 100);
    effects.add(kResourceOutput, 20);
    EXPECT_EQ(mineBonus(1000, 1, effects, 1000), 1120);
    EXPECT_EQ(mineBonus(1000, 2, effects, 0), 20);
}

} // namespace
} // namespace brim::rules
