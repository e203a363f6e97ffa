#include "app/modules/map/troopRows.h"

#include <gtest/gtest.h>

#include "protocol/ProtocolConst.h"

namespace brim::worldMap {
namespace {

using namespace ProtocolConst;
using enum TroopLook::Icon;

TEST(TroopRows, EachStateHasItsTextButtonsAndIcon) {
    struct Case {
        int state;
        std::string_view text;
        bool hasTarget, recall, speedUp;
        TroopLook::Icon icon;
        bool isAtWormhole = false;
    };
    const Case cases[] = {
        {TROOP_STATE_MOVE, "troopAction1", true, false, true, moving},
        {TROOP_STATE_BACK, "troopAction2", false, false, true, moving},
        {TROOP_STATE_MINE, "troopAction3", false, true, false, gathering},
        {TROOP_STATE_MINE, "wormhole_exploring", false, true, false, gathering, true},
        {TROOP_STATE_BACK, "troopAction2", false, false, true, moving, true},
        {TROOP_STATE_FIGHT, "troopAction4", false, false, true, moving},
        {TROOP_STATE_RallyWaiting, "RallyingTips", false, false, false, rally},
        {TROOP_STATE_GangGivenOver, "ReinforcementTips", false, true, false, moving},
        {0, "", false, false, true, moving},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::to_string(each.state) + (each.isAtWormhole ? " at a wormhole" : ""));
        const TroopLook look = troopLook(each.state, each.isAtWormhole);
        EXPECT_EQ(look.text, each.text);
        EXPECT_EQ(look.hasTarget, each.hasTarget);
        EXPECT_EQ(look.recall, each.recall);
        EXPECT_EQ(look.speedUp, each.speedUp);
        EXPECT_EQ(look.icon, each.icon);
    }
}

TEST(TroopRows, TheClockFillsOverTheLegAndALegOfNoLengthIsFull) {
    EXPECT_DOUBLE_EQ(clockPercent(60, 60), 0);
    EXPECT_DOUBLE_EQ(clockPercent(15, 60), 75);
    EXPECT_DOUBLE_EQ(clockPercent(0, 60), 100);
    EXPECT_DOUBLE_EQ(clockPercent(0, 0), 100);
    EXPECT_DOUBLE_EQ(clockPercent(-3, 0), 100);
    // A time left beyond the leg, as a late change can give, stays within the dial.
    EXPECT_DOUBLE_EQ(clockPercent(90, 60), 0);
}

std::vector<std::optional<int>> shown(const TroopSlots& slots) {
    std::vector<std::optional<int>> ids;
    for (const auto& row : slots.rows())
        ids.push_back(row.troopId);
    return ids;
}

TEST(TroopRows, AFreedRowWaitsAtTheEndForTheNextTroop) {
    TroopSlots slots;
    for (const int id : {11, 12, 13}) {
        const auto placed = slots.place(id);
        EXPECT_TRUE(placed.isNew && placed.isMade);
    }
    // The second comes home: the third moves up, and the freed row goes to the end.
    EXPECT_EQ(slots.remove(12), 1u);
    EXPECT_EQ(shown(slots), (std::vector<std::optional<int>>{11, 13, std::nullopt}));
    EXPECT_EQ(slots.widgetOf(13), 2u);

    // The next troop takes the freed row, its widget kept, at the end of those that hold one.
    const auto next = slots.place(14);
    EXPECT_TRUE(next.isNew);
    EXPECT_FALSE(next.isMade);
    EXPECT_EQ(next.index, 2u);
    EXPECT_EQ(next.widget, 1u);

    // A troop that the list shows already keeps its row.
    const auto again = slots.place(11);
    EXPECT_FALSE(again.isNew || again.isMade);
    EXPECT_EQ(again.index, 0u);
    EXPECT_EQ(slots.rows().size(), 3u);

    EXPECT_EQ(slots.remove(99), std::nullopt);
    EXPECT_EQ(slots.widgetOf(12), std::nullopt);
}

} // namespace
} // namespace brim::worldMap
