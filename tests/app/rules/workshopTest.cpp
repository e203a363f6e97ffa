/*
 * Checks which materials the workshop offers, how long they take and at which level its places
 * open, using the shipped tables.
 */
#include "app/rules/workshop.h"

#include <gtest/gtest.h>

#include "app/config/tables/TableStore.h"
#include "tables/equipment_material.h"

namespace brim::rules {
namespace {

TEST(Workshop, OffersTheBaseMaterialsAndTimesThemByLevelAndCard) {
    TableStore tables;
    const auto offered = workshopMaterials();
    // The checks below use front and back, so a wrong count stops the test here.
    ASSERT_EQ(offered.size(), 15u) << "the event materials are not made here";
    EXPECT_EQ(offered.front()->id(), 50001);
    EXPECT_EQ(offered.back()->id(), 50015);

    const auto& plate = *offered.front();
    EXPECT_EQ(materialSeconds(plate, 1, {}), 7200);
    // 28,800 is four times the first level's 7,200; the quotient of 21,333.3 is rounded up.
    EXPECT_EQ(materialSeconds(plate, 2, {.buildingBonus = 100, .hasMonthCard = true}), 21334) << "28800 / 1.35";

    const std::pair<int, int> levels[] = {{1, 0}, {2, 0}, {3, 10}, {4, 15}, {5, 25}, {6, 0}};
    for (const auto& [place, level] : levels)
        EXPECT_EQ(workshopPlaceLevel(place), level) << "place " << place;
}

} // namespace
} // namespace brim::rules
