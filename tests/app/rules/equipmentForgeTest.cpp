#include "app/rules/equipmentForge.h"

#include <tuple>

#include <gmock/gmock.h>

#include "app/config/tables/TableStore.h"
#include "app/rules/prices.h"
#include "tables/equipment_equip.h"

namespace brim::rules {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;

/// Two sockets that take 2 units each of one material, row 50001.
std::vector<ForgeSocket> twoOfOneMaterial() {
    return {{.materialRowId = 50001, .need = 2}, {.materialRowId = 50001, .need = 2}};
}

TEST(ForgeSockets, SocketsOfOneMaterialShareItsStockBestQualityFirst) {
    auto sockets = twoOfOneMaterial();
    std::map<int, int> reserved;
    const MaterialStock stock = {{500013, 3}, {500012, 2}, {500011, 1}};
    for (ForgeSocket& socket : sockets)
        recommend(socket, stock, reserved);
    EXPECT_THAT(sockets, ElementsAre(FieldsAre(50001, 2, 500013, 2), FieldsAre(50001, 2, 500012, 2)));
    EXPECT_THAT(reserved, ElementsAre(Pair(500012, 2), Pair(500013, 2)));

    // With nothing that covers the need, the lowest quality gives what is left of it.
    auto short_ = twoOfOneMaterial();
    reserved.clear();
    for (ForgeSocket& socket : short_)
        recommend(socket, {{500013, 3}, {500011, 1}}, reserved);
    EXPECT_THAT(short_, ElementsAre(FieldsAre(50001, 2, 500013, 2), FieldsAre(50001, 2, 500011, 1)));
    EXPECT_FALSE(canForge(short_));
}

TEST(ForgeSockets, AChangedStockRefitsTheSocketsAndTheirReservations) {
    auto sockets = twoOfOneMaterial();
    std::map<int, int> reserved;
    for (ForgeSocket& socket : sockets)
        recommend(socket, {{500013, 3}}, reserved);
    ASSERT_THAT(sockets, ElementsAre(FieldsAre(50001, 2, 500013, 2), FieldsAre(50001, 2, 500013, 1)));

    // Bought again, the short socket reaches its need; nothing is counted twice.
    refitSockets(sockets, {{500013, 7}}, reserved);
    EXPECT_THAT(sockets, ElementsAre(FieldsAre(50001, 2, 500013, 2), FieldsAre(50001, 2, 500013, 2)));
    EXPECT_THAT(reserved, ElementsAre(Pair(500013, 4)));

    // Fewer than before: the later socket gives way, and no count goes below 0.
    refitSockets(sockets, {{500013, 1}}, reserved);
    EXPECT_THAT(sockets, ElementsAre(FieldsAre(50001, 2, 500013, 1), FieldsAre(50001, 2, 500013, 0)));
    EXPECT_THAT(reserved, ElementsAre(Pair(500013, 1)));

    // A stack that is gone leaves its socket to another quality.
    refitSockets(sockets, {{500011, 5}}, reserved);
    EXPECT_THAT(sockets, ElementsAre(FieldsAre(50001, 2, 500011, 2), FieldsAre(50001, 2, 500011, 2)));
    EXPECT_THAT(reserved, ElementsAre(Pair(500011, 4)));
    refitSockets(sockets, {}, reserved);
    EXPECT_THAT(sockets, ElementsAre(FieldsAre(50001, 2, 0, 0), FieldsAre(50001, 2, 0, 0)));
    EXPECT_TRUE(reserved.empty());
}

TEST(ForgeCost, TimeTokensAndPriceFollowTheChosenQualities) {
    TableStore tables;
    const auto& cannon = table::equipment_equip::get(60011);
    auto sockets = filledSockets(cannon, std::array{500013, 500073});
    // Two units at quality 3, 1125 s each, at an armory bonus of 100: 34 minutes 6 seconds.
    EXPECT_EQ(forgeSeconds(cannon, sockets, 100), 2046);
    EXPECT_EQ(forgeTokens(cannon, sockets), 50);
    EXPECT_EQ(instantForgePrice(2046, kForgeToken, 50, 0), 86 + 450);
    EXPECT_EQ(instantForgePrice(2046, kForgeToken, 50, 50), 86);
    // A socket without a material costs nothing.
    sockets[1].itemId = 0;
    EXPECT_EQ(forgeTokens(cannon, sockets), 25);
    EXPECT_EQ(forgeToken(61111), kEventForgeToken);
}

TEST(ForgeCost, ABonusIsAddedToTheNormalSpeed) {
    TableStore tables;
    const auto& cannon = table::equipment_equip::get(60011);
    auto sockets = filledSockets(cannon, std::array{500011});
    sockets.resize(1);
    // 500 s at 1150 per mille, and the exact case of 506 s, which a bonus read as the speed itself would double.
    EXPECT_EQ(forgeSeconds(cannon, sockets, 150), 435);
    EXPECT_DOUBLE_EQ(std::ceil(secondsAtSpeed(506, 1150)), 440);
}

TEST(ForgeCost, ABarFillsWithTheTimeRunAndIsFullWithoutATotal) {
    for (const auto& [left, all, filled] : {std::tuple{300.0, 1200.0, 0.75},
                                            {1200.0, 1200.0, 0.0},
                                            {0.0, 1200.0, 1.0},
                                            {-4.0, 1200.0, 1.0},
                                            {1500.0, 1200.0, 0.0},
                                            {0.0, 0.0, 1.0},
                                            {30.0, 0.0, 1.0}})
        EXPECT_DOUBLE_EQ(workProgress(left, all), filled) << left << " of " << all;
}

TEST(ForgeOdds, TheLikeliestQualityIsShownAndDrawn) {
    TableStore tables;
    const std::vector<ForgeSocket> mixed = {{.materialRowId = 50001, .itemId = 500011},
                                            {.materialRowId = 50007, .itemId = 500073}};
    const auto chances = socketChances(mixed);
    EXPECT_EQ(likeliestQuality(chances), 1);
    EXPECT_EQ(likeliestQuality({0, 40, 40, 20, 0, 0}), 2);
    EXPECT_EQ(likeliestQuality({}), 1);
    EXPECT_EQ(drawQuality(chances, 0), 1);
    EXPECT_EQ(drawQuality(chances, 0.6), 2);
    EXPECT_EQ(drawQuality(chances, 0.999), 3);
}

TEST(ForgeRequest, ItsMaterialsFitTheRecipeAndAddUpWhereTheyShareAStack) {
    TableStore tables;
    const auto& cannon = table::equipment_equip::get(60011);
    EXPECT_THAT(forgeMaterials(cannon, std::array{500013, 500071, 0, 0, 0, 0}).value(),
                ElementsAre(Pair(500013, 1), Pair(500071, 1)));
    EXPECT_FALSE(forgeMaterials(cannon, std::array{500071, 500013, 0, 0, 0, 0}));
    EXPECT_FALSE(forgeMaterials(cannon, std::array{500013, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(forgeMaterials(cannon, std::array{500013, 500071, 500011, 0, 0, 0}));
    EXPECT_FALSE(forgeMaterials(cannon, std::array{500010, 500071, 0, 0, 0, 0}));
}

} // namespace
} // namespace brim::rules
