#include <gmock/gmock.h>

#include "app/util/tiles.h"
#include "devserver/features/kingdom.h"
#include "tables/map_monster_map_monster.h"
#include "tests/devserver/WorldFixture.h"

namespace brim::server {
namespace {

/// The levels of the aliens within that many tiles of the account's base.
std::vector<int> alienLevelsNear(Player& player, int reach) {
    const Tile base = utils::getPos(player.basic().nBasePos);
    std::vector<int> levels;
    for (int dx = -reach; dx <= reach; ++dx)
        for (int dy = -reach; dy <= reach; ++dy)
            if (const auto* alien = alienAt(player, Tile{base.x + dx, base.y + dy}.id()))
                levels.push_back(table::map_monster_map_monster::get(alien->nID).map_monsterlv());
    return levels;
}

class KingdomPreyTest : public WorldFixture {
protected:
    explicit KingdomPreyTest(const std::string& preset) : WorldFixture("kingdom-prey-" + preset, preset) {}

    std::vector<int> levelsNearTheBase() {
        std::vector<int> levels;
        world->act(*account, [&](Player& player) { levels = alienLevelsNear(player, 8); });
        return levels;
    }
};

class NewCommanderPreyTest : public KingdomPreyTest {
protected:
    NewCommanderPreyTest() : KingdomPreyTest("guided") {}
};

/// Command center 15: past his first hours.
class VeteranPreyTest : public KingdomPreyTest {
protected:
    VeteranPreyTest() : KingdomPreyTest("veteran") {}
};

// The ground round a base is the kingdom's hardest, and a commander may attack an alien only a level above the highest
// he has beaten: a new one, who has beaten none, finds the first levels near his base, among them the one he may
// attack.
TEST_F(NewCommanderPreyTest, ACommanderWhoHasBeatenNoAlienFindsOneHeMayAttackNearHisBase) {
    int beaten = -1;
    world->act(*account, [&](Player& player) { beaten = player.basic().nMaxLevelMonsterKilled; });
    ASSERT_EQ(beaten, 0);
    const std::vector<int> levels = levelsNearTheBase();
    EXPECT_THAT(levels, testing::Contains(1));
    EXPECT_GE(std::ranges::count_if(levels, [](int level) { return level <= 3; }), 3);
}

TEST_F(VeteranPreyTest, ASeasonedCommandersNeighbourhoodIsAsSeeded) {
    EXPECT_THAT(levelsNearTheBase(), testing::Each(testing::Gt(3)));
}

} // namespace
} // namespace brim::server
