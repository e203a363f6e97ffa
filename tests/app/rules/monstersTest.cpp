#include "app/rules/monsters.h"

#include <gtest/gtest.h>

#include "app/config/tables/TableStore.h"
#include "app/rules/tileMenus.h"

namespace brim::rules {
namespace {

// The card's attack checks in a fixed order, and the first that holds decides: the player's own march to the tile
// comes before the slots, the slots before the level, and the level before another's march.
TEST(MonsterAttack, TheFirstCheckThatHoldsDecides) {
    using enum MonsterAttack;
    struct Case {
        MonsterTarget target;
        MonsterAttack expected;
    };
    for (const auto& [target, expected] : std::vector<Case>{
             {{.level = 4, .maxKilled = 3}, go},
             {{.level = 5, .maxKilled = 3}, locked},
             {{.level = 1, .maxKilled = 0}, go},
             {{.level = 2, .maxKilled = 0}, locked},
             {{.level = 4, .maxKilled = 3, .isAnyMarchThere = true}, contested},
             {{.level = 9, .maxKilled = 3, .isAnyMarchThere = true}, locked},
             {{.level = 4, .maxKilled = 3, .isAnyMarchThere = true, .hasFreeSlot = false}, noSlot},
             {{.level = 9, .maxKilled = 3, .isOwnMarchThere = true, .isAnyMarchThere = true, .hasFreeSlot = false},
              repeated},
         })
        EXPECT_EQ(monsterAttack(target), expected)
            << "level " << target.level << " after " << target.maxKilled << ", own " << target.isOwnMarchThere
            << ", any " << target.isAnyMarchThere << ", slot " << target.hasFreeSlot;
}

// The two attacks on an event monster by its level: the boosted one costs the normal energy times its factor.
TEST(EventMonsterCost, NormalAndBoostedEnergyByLevel) {
    TableStore tables;
    struct Case {
        int level, normal, boosted, factor;
    };
    for (const auto& [level, normal, boosted, factor] : std::vector<Case>{
             {1, 20, 100, 5000},
             {2, 30, 90, 3000},
             {3, 40, 100, 2500},
             {4, 50, 100, 2000},
             {5, 60, 90, 1500},
             {9, 60, 90, 1500},
             {0, 20, 100, 5000},
         }) {
        const EventMonsterCost cost = eventMonsterCost(level);
        EXPECT_EQ(cost.normal, normal) << level;
        EXPECT_EQ(cost.boosted, boosted) << level;
        EXPECT_EQ(cost.factor, factor) << level;
    }
}

// Gathering at a super mine: nobody's mine wants the player's alliance to own it and have it charged; the alliance's
// own takes five gatherers at most.
TEST(SuperMineRefusal, ByHolderAllianceChargeAndGatherers) {
    struct Case {
        SuperMineFacts mine;
        std::optional<std::string_view> refusal;
    };
    for (const auto& [mine, refusal] : std::vector<Case>{
             {{.holder = 0, .hasAlliance = false}, "superMineNoGangTxt"},
             {{.holder = 0, .hasAlliance = true}, "superMineisNotYouTxt"},
             {{.holder = 0, .hasAlliance = true, .isAlliances = true, .isReloading = true}, "superMineisCDTxt"},
             {{.holder = 0, .hasAlliance = true, .isAlliances = true}, std::nullopt},
             {{.holder = 2, .hasAlliance = true, .isAlliances = true, .gatherers = 5}, "superMineNotEmptyPos"},
             {{.holder = 2, .hasAlliance = true, .isAlliances = true, .gatherers = 4}, std::nullopt},
             {{.holder = 3, .gatherers = 5}, std::nullopt},
         })
        EXPECT_EQ(superMineRefusal(mine), refusal) << "holder " << mine.holder << ", " << mine.gatherers;
}

} // namespace
} // namespace brim::rules
