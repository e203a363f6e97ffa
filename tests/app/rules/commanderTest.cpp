#include <gtest/gtest.h>

#include "app/config/tables/TableStore.h"
#include "app/rules/commander.h"
#include "app/util/numbers.h"

namespace brim::rules {
namespace {

// A format with two per-cent signs marks a rate in thousandths; any other is filled with the value as it stands.
TEST(CommanderAttributes, RatesReadAsPerCentAndCountsAsNumbers) {
    struct Case {
        std::string_view text;
        int value;
        std::string_view label, shown;
    };
    for (const auto& [text, value, label, shown] : std::vector<Case>{
             {"Training Speed&%s%%", 125, "Training Speed", "12.5%"},
             {"Training Speed&%s%%", 120, "Training Speed", "12%"},
             {"Rate&%d%%", 75, "Rate", "7.5%"},
             {"Marching Fleets&%d", 75, "Marching Fleets", "75"},
             {"Power&%d", 0, "Power", "0"},
             {"No format", 9, "No format", "9"},
         }) {
        const AttributeText shownText = attributeText(text, value);
        EXPECT_EQ(shownText.label, label) << text;
        EXPECT_EQ(shownText.value, shown) << text << " " << value;
    }
}

TEST(CommanderAttributes, GroupIsTheFirstDigit) {
    EXPECT_EQ(attributeGroup(1015), 1);
    EXPECT_EQ(attributeGroup(7008), 7);
}

TEST(CommanderLevels, GainsSumTheSkillPointsOfEveryLevelCrossed) {
    TableStore tables;
    EXPECT_EQ(levelGains(9, 11).power, 2064);
    EXPECT_EQ(levelGains(9, 11).skillPoints, 7);
    EXPECT_EQ(levelGains(1, 2).power, 48);
    EXPECT_EQ(levelGains(1, 2).skillPoints, 3);
    // A change that repeats the level gains nothing; a level beyond the table brings no power.
    EXPECT_EQ(levelGains(11, 11).power, 0);
    EXPECT_EQ(levelGains(11, 11).skillPoints, 0);
    EXPECT_EQ(levelGains(55, 56).power, 0);
}

TEST(CommanderSlots, ChipSlotsWaitForTheirLevels) {
    TableStore tables;
    EXPECT_TRUE(isSlotLocked(7, 19));
    EXPECT_FALSE(isSlotLocked(7, 20));
    EXPECT_TRUE(isSlotLocked(8, 29));
    EXPECT_FALSE(isSlotLocked(8, 30));
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_FALSE(isSlotLocked(slot, 1)) << slot;
    EXPECT_EQ(slotKind(5), 5);
    EXPECT_EQ(slotKind(8), 6);
}

TEST(CommanderSets, TierQualityCountsExactQualitiesElseTheLowest) {
    // Item ids: row × 10 + quality.
    const std::vector<int> worn{601006, 601015, 601024, 601034};
    EXPECT_EQ(setTierQuality(worn, 2), 4);
    EXPECT_EQ(setTierQuality(std::vector<int>{601006, 601015}, 2), 5);
    EXPECT_EQ(setTierQuality(std::vector<int>{601006, 601016, 0}, 2), 6);
    EXPECT_EQ(setTierQuality(worn, 6), 4);
    EXPECT_EQ(setTiersReached(3), 1);
    EXPECT_EQ(setTiersReached(7), 3);
    EXPECT_EQ(setTiersReached(8), 3);
    EXPECT_EQ(bonusText(1, 300), "300");
    EXPECT_EQ(bonusText(0, 155), "15.5%");
    EXPECT_EQ(bonusText(7, 155), "");
}

TEST(CommanderRename, TheLabelCountsBytesNeverBelowZero) {
    EXPECT_EQ(nameBytesLeft("abc"), 13);
    EXPECT_EQ(nameBytesLeft("\xe5\x90\x8d\xe5\x90\x8d\xe5\x90\x8d\xe5\x90\x8d\xe5\x90\x8d\xe5\x90\x8d"), 0);
    EXPECT_EQ(nameBytesLeft(std::string(20, 'a')), 0);
}

// The experience at the top level and the VIP points at the last have a maximum of 0: their bars read empty.
TEST(CommanderBars, AZeroMaximumReadsEmpty) {
    EXPECT_EQ(utils::share(500, 0), 0);
    EXPECT_EQ(utils::share(-5, 100), 0);
    EXPECT_EQ(utils::share(50, 100), 0.5);
    EXPECT_EQ(utils::share(150, 100), 1);
}

} // namespace
} // namespace brim::rules
