#include <gtest/gtest.h>

#include "app/rules/allianceBattles.h"
#include "app/rules/garrisons.h"
#include "protocol/ProtocolConst.h"

namespace brim::rules {
namespace {

using namespace ProtocolConst;

constexpr int kMe = 7;

proto::DefTroop troop(int id, int pid, int power) {
    return {.nTpID = id, .nPid = pid, .nFP = power};
}

std::vector<int> idsOf(const std::vector<proto::DefTroop>& troops) {
    std::vector<int> ids;
    for (const auto& each : troops)
        ids.push_back(each.nTpID);
    return ids;
}

// The player's own troops lead in the order they came, however strong; the others follow, the weakest first.
TEST(Garrison, OwnTroopsFirstThenTheWeakest) {
    std::vector troops{troop(1, 3, 700), troop(2, kMe, 900), troop(3, 4, 500), troop(4, kMe, 100), troop(5, 5, 600)};
    sortGarrison(troops, kMe);
    EXPECT_EQ(idsOf(troops), (std::vector{2, 4, 3, 5, 1}));
}

// A troop that a push names again takes its place, with its new ships; a new one comes after those listed.
TEST(Garrison, APushReplacesTheTroopsItNamesAgain) {
    std::vector listed{troop(1, 3, 700), troop(2, 4, 500)};
    proto::DefTroop stronger = troop(1, 3, 800);
    stronger.vForce = {{.nExlID = 11, .nCount = 40}, {.nExlID = 12, .nCount = 2}};
    const std::vector arriving{stronger, troop(9, 5, 100)};
    mergeGarrison(listed, arriving);
    EXPECT_EQ(idsOf(listed), (std::vector{1, 2, 9}));
    EXPECT_EQ(listed.front().nFP, 800);
    EXPECT_EQ(shipsIn(listed.front()), 42);
}

// The row that a battle gets: attacks on castles and flags of every kind, then single attacks and rallies; a battle
// of a kind that no list shows gets none.
TEST(BattleRows, ByKindAndTarget) {
    struct Case {
        int type, target;
        BattleRow row;
    };
    for (const auto& [type, target, row] : std::vector<Case>{
             {BATTLE_TYPE_PLAYER, RMAP_ITEM_TYPE_Castle, BattleRow::building},
             {BATTLE_TYPE_Rally, RMAP_ITEM_TYPE_Flag, BattleRow::building},
             {BATTLE_TYPE_PLAYER, RMAP_ITEM_TYPE_Ship, BattleRow::single},
             {BATTLE_TYPE_MONS, RMAP_ITEM_TYPE_Resource, BattleRow::single},
             {BATTLE_TYPE_Rally, RMAP_ITEM_TYPE_Ship, BattleRow::rally},
             {0, RMAP_ITEM_TYPE_Castle, BattleRow::none},
         })
        EXPECT_EQ(battleRowOf({.nType = type, .dpType = target}), row) << type << " on " << target;
}

// A rally counts down its gathering until it sets out; every other battle marches.
TEST(BattleRows, ARallyMarchesOnceItHasSetOut) {
    EXPECT_FALSE(isMarching({.nType = BATTLE_TYPE_Rally, .nState = RALLYSTATE_MOVEING}));
    EXPECT_TRUE(isMarching({.nType = BATTLE_TYPE_Rally, .nState = RALLYSTATE_GOOUT}));
    EXPECT_TRUE(isMarching({.nType = BATTLE_TYPE_PLAYER, .nState = RALLYSTATE_MOVEING}));
}

} // namespace
} // namespace brim::rules
