/*
 * Checks the texts shown for items, buffs and received goods, and the rules for equipment sets and
 * product ranks, against the real data tables. The fixture keeps a TableStore alive for each test,
 * while the rows are reached through static calls on the table types. Items are looked up by kind
 * and amount instead of by id, so the tests depend on such rows existing.
 */
#include "app/util/itemTexts.h"

#include <gtest/gtest.h>

#include "app/config/GlobalVar.h"
#include "app/config/tables/TableStore.h"
#include "app/rules/equipmentSets.h"
#include "app/rules/productGrade.h"
#include "protocol/ProtocolConst.h"
#include "tables/Enhance_data.h"
#include "tables/equipment_material.h"
#include "tables/equipment_set_group.h"
#include "tables/items_Item.h"
#include "tables/productid_data.h"

namespace brim::utils {
namespace {

using table::items_Item;

struct ItemTexts : testing::Test {
    TableStore tables;
};

TEST_F(ItemTexts, BadgesShowTheLargestUnit) {
    const auto badge = [](int kind, int amount) {
        for (const items_Item& item : items_Item::rows())
            if (item.item_paratype() == kind && item.para_changenum() == amount)
                return itemBadgeText(item);
        // A missing row gives a text that matches no expected badge, so changed table data fails
        // visibly.
        return std::string("no such item");
    };
    // The largest whole unit wins: 300 seconds are 5 minutes and 30 * 86400 seconds are one month.
    // English writes both as M, so only the length tells them apart; the Chinese and German texts
    // below differ.
    EXPECT_EQ(badge(21, 300), "5M");
    EXPECT_EQ(badge(21, 3600), "1H");
    EXPECT_EQ(badge(46, 86400), "1D");
    EXPECT_EQ(badge(46, 30 * 86400), "1M");
    EXPECT_EQ(badge(4, 10000), "10K");
    // The result is dereferenced at once, so the table must hold an item of this kind.
    EXPECT_EQ(itemBadgeText(*items_Item::findBy(&items_Item::item_paratype, 12)), "");
    EXPECT_EQ(itemRowBadgeText(*items_Item::findBy(&items_Item::item_paratype, 21)), "");
    // Each language writes its own units.
    GlobalVar run;
    run.systemLanguage = "tw";
    EXPECT_EQ(badge(46, 86400), "1天");
    EXPECT_EQ(badge(46, 30 * 86400), "1個月");
    run.systemLanguage = "de";
    EXPECT_EQ(badge(21, 300), "5Min");
}

TEST_F(ItemTexts, PacksShowOnlySpeedUpsAndAmounts) {
    const auto badge = [](int kind, int amount) {
        for (const items_Item& item : items_Item::rows())
            if (item.item_paratype() == kind && item.para_changenum() == amount)
                return packBadgeText(item);
        // Must not be empty here: some cases expect an empty badge, and a missing item would
        // otherwise pass for one.
        return std::string("no such item");
    };
    struct Case {
        int kind;
        int amount;
        std::string_view badge;
    };
    // Only the first element names Case; that fixes the list's type, and the braces after it
    // follow.
    for (const auto& [kind, amount, expected] : {
             Case{21, 300, "5M"},
             {22, 28800, "8H"},
             {26, 86400, "1D"},
             {24, 259200, "3D"},
             {4, 10000, "10K"},
             // Boosts, stamina and the VIP's days show none, though a tile elsewhere does.
             {46, 86400, ""},
             {9, 50, ""},
         })
        EXPECT_EQ(badge(kind, amount), expected) << kind << " " << amount;
}

TEST_F(ItemTexts, BuffsFollowTheirType) {
    // buffValueText takes a row's id, not its type, so this finds the first row of the type and
    // needs one to exist.
    const auto ofType = [](int type) { return table::Enhance_data::findBy(&table::Enhance_data::Type, type)->id(); };
    // The same kind of number is read by type: type 0 counts in thousandths, so 125 is 12.5%,
    // while type 1 is a plain amount. An unknown id gives no text.
    EXPECT_EQ(buffValueText(ofType(0), 125), "12.5%");
    EXPECT_EQ(buffValueText(ofType(1), 300), "300");
    EXPECT_EQ(buffValueText(-1, 300), "");
}

TEST_F(ItemTexts, ToastsNameWhatWasReceived) {
    EXPECT_EQ(getUseItemNoticeConfig(1, 60000).text, "Received X60,000 Crystal");
    // Every resource by its name in the player's language, antimatter and credits too.
    EXPECT_EQ(getUseItemNoticeConfig(ProtocolConst::GAME_RESOURCE_TYPE_ANTIMASTER, 500).text,
              "Received X500 Antimatter");
    EXPECT_EQ(getUseItemNoticeConfig(ProtocolConst::GAME_RESOURCE_TYPE_ELEC, 5).text, "Received X5 Electricity");
    EXPECT_EQ(getUseItemNoticeConfig(ProtocolConst::GAME_RESOURCE_TYPE_RMB, 5).text, "Received X5 Credits");
    // An unknown type still gives a toast, with an empty name after the space.
    EXPECT_EQ(getUseItemNoticeConfig(-1, 5).text, "Received X5 ");
    EXPECT_EQ(getUseItemNoticeConfig(1, 500).icon, "items_tb03.png");
    EXPECT_EQ(getUseItemNoticeConfig(11101, 2).text, "Received X2 " + items_Item::get(11101).name());
    const auto& material = table::equipment_material::rows().front();
    // A material's id is followed by one more digit, so the lookup has to drop the last digit to
    // find the row.
    EXPECT_TRUE(getUseItemNoticeConfig(material.id() * 10 + 3, 1).icon.starts_with(material.icon_name()));
    // An id found in no table leaves the icon empty.
    EXPECT_EQ(getUseItemNoticeConfig(2'000'000'000, 1).icon, "");
}

TEST_F(ItemTexts, SetsNeedTwoPiecesOfASeries) {
    const auto& group = table::equipment_set_group::rows().back();
    // The series sits in the digits above the last two: 699911 - 600000 = 99911, which gives
    // series 999.
    const int known = 600000 + group.group_list().back() * 100;
    const auto sets =
        rules::computeBuff(std::array{known + 11, 0, 699911, known + 21, 600111, 600121, 699921, known + 31, 699811});
    // Series 999 has two pieces and counts even without a table row, hence the null config. 699811
    // is alone in series 998 and makes no set, and the 0 joins none.
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].type, 999);
    EXPECT_EQ(sets[0].config, nullptr);
    EXPECT_EQ(sets[1].list.size(), 3u);
    EXPECT_EQ(sets[1].name, group.set_name());
}

TEST_F(ItemTexts, ProductsAreRankedWithinTheirGroup) {
    std::set<std::pair<std::string_view, int>> places;
    // emplace fails on a repeated pair, so no two products of a group may share a rank. value()
    // throws if a listed product has no rank.
    for (const auto& product : table::productid_data::rows())
        EXPECT_TRUE(places.emplace(product.Group(), rules::getProductGrade(product.id()).value()).second);
    for (const auto& [group, rank] : places)
        EXPECT_TRUE(rank == 1 || places.contains({group, rank - 1}));
    EXPECT_FALSE(rules::getProductGrade("none"));
}

} // namespace
} // namespace brim::utils
