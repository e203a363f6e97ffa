/*
 * Checks the store's rules for prices, product order and spending tiers against the shipped
 * tables. Each test keeps a TableStore alive for its whole body, then looks rows up by id and
 * compares what the rules return with literal figures. A change in the table data can therefore
 * fail these tests as well as a change in the rules.
 */
#include "app/rules/store.h"

#include <gmock/gmock.h>

#include "app/config/tables/TableStore.h"
#include "protocol/ProtocolConst.h"
#include "tables/productid_data.h"

namespace brim::rules {
namespace {

using namespace ProtocolConst;
using Product = table::productid_data;

TEST(Store, PricesFollowTheRegionAndEachScreensForm) {
    TableStore tables;
    const Product& pack = Product::get("BasePackG1");
    const Product& card = Product::get("MonthCardG1");
    struct Case {
        const Product& product;
        std::optional<int> region;
        PriceForm form;
        // A share of the listed price: 100 leaves 4.99 as it is, 500 makes it 24.95.
        double percent;
        std::string expected;
    };
    // hasTwoDecimals only pads whole prices: 600 becomes 600.00 with it and 30 stays 30 without
    // it, while 24.99 keeps its cents either way.
    const Case cases[] = {
        {pack, std::nullopt, {.hasTwoDecimals = true}, 100, "$ 4.99"},
        {pack, std::nullopt, {.hasTwoDecimals = true}, 500, "$ 24.95"},
        {pack, std::nullopt, {.isSpaced = false, .hasTwoDecimals = true}, 100, "$4.99"},
        {pack, CLIENT_REGION_JP, {.hasTwoDecimals = true}, 100, "¥ 600.00"},
        {pack, CLIENT_REGION_CN_MAINBORAD, {}, 100, "¥ 30"},
        {card, std::nullopt, {}, 100, "$ 24.99"},
        {Product::get("CreditsG0"), std::nullopt, {.isSpaced = false}, 100, "$0.99"},
        {Product::get("vippack2"), std::nullopt, {.isSpaced = false}, 100, "$4.99"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(priceText(each.product, each.region, each.form, each.percent), each.expected) << each.expected;
}

TEST(Store, HigherGradesAndWeekCardsComeInOrderOfGrade) {
    TableStore tables;
    const auto keys = [](const std::vector<const Product*>& rows) {
        std::vector<std::string_view> ids;
        for (const Product* row : rows)
            ids.push_back(row->id());
        return ids;
    };
    // Only grades above the given one come back, so the top grade gives an empty list.
    EXPECT_THAT(keys(getNextGroupList(Product::get("WarPackG3"))), testing::ElementsAre("WarPackG4", "WarPackG5"));
    EXPECT_TRUE(getNextGroupList(Product::get("WarPackG5")).empty());
    EXPECT_EQ(weekCards().size(), 5u);

    const auto offered = [](int level) {
        std::vector<std::string_view> cards;
        for (const Product* card : weekCards())
            if (isWeekCardOffered(card->id(), level))
                cards.push_back(card->id());
        return cards;
    };
    // The order is left open here; what counts is that two of the five cards are still closed at
    // level 9 and open by 15.
    EXPECT_THAT(offered(9), testing::UnorderedElementsAre("WeekCrystalCardG1", "WeekElecCardG1", "WeekSpeedCardG1"));
    EXPECT_EQ(offered(15).size(), 5u);
}

TEST(Store, TiersCountWhatWasBought) {
    TableStore tables;
    struct Case {
        int bought;
        int reached;
        int needed;
    };
    // needed is the distance to the next tier, not its threshold: 2,500 bought and 27,500 needed
    // meet at 30,000. Past the sixth tier it is 0.
    for (const auto [bought, reached, needed] :
         {Case{0, 0, 400}, Case{2'500, 2, 27'500}, Case{30'500, 3, 89'500}, Case{1'200'000, 6, 0}}) {
        EXPECT_EQ(tierProgress(bought).reached, reached) << bought;
        EXPECT_EQ(tierProgress(bought).needed, needed) << bought;
    }
    EXPECT_EQ(cardDaysShown(30, 1), 30);
    EXPECT_EQ(cardDaysShown(30, 0), 29);
}

} // namespace
} // namespace brim::rules
