/*
 * Loads the shipped tables through TableStore and reads them through the row types. The static
 * calls of a row type, such as get and find, name no store: they read from the newest one alive,
 * so each test makes its store first. Two tests also write a patched table, to see which store
 * reads it and when it is refused.
 */
#include "app/config/tables/TableStore.h"

#include <gmock/gmock.h>

#include "app/config/tables/DataTable.h"
#include "app/config/tables/excelConfig.h"
#include "platform/base/Errors.h"
#include "platform/base/Files.h"
#include "tables/building_data_building_data.h"
#include "tables/dailymission_points.h"
#include "tables/items_Item.h"
#include "tables/nation_flags.h"
#include "tables/para_client_client.h"
#include "tables/reward_reward.h"
#include "tables/ship_ship.h"
#include "tables/technology_data.h"

namespace brim {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Writes a patch for one table, holding a single row under the key 1. Columns come as name=number
// pairs and cells as their values in that order, so "id=1,Score=2" with "1,99" gives a Score of
// 99. A failed write ends only this helper, not the test that called it.
void patchPointBoxes(std::string_view columns, std::string_view cells) {
    ASSERT_TRUE(files::writeAtomically(
        files::patchFolder() / "app/bin/dailymission_points.table",
        fmt::format("head = {{{},TEXT_LN={{}}}}\nrows = {{\n[1]={{{},head=head}},\n}}\nreturn head, rows", columns,
                    cells)));
}

TEST(TableStore, EveryShippedTableLoads) {
    TableStore tables;
    for (const std::string& file : files::list("app/bin"))
        if (file.ends_with(".table") && !file.starts_with("text_")) {
            // The call loads a table that is not loaded yet, and a table without rows counts as a
            // failure.
            EXPECT_GT(tables.readOrCreateCsv2Table(files::stem(file)).size(), 0u) << file;
        }
    for (const std::string_view name : excelConfig::app_preload)
        EXPECT_TRUE(tables.isLoaded(name)) << name;
    EXPECT_THROW(tables.readOrCreateCsv2Table("no_such"), std::runtime_error);
    // A failed load must leave nothing behind under that name.
    EXPECT_FALSE(tables.isLoaded("no_such"));
}

TEST(TableStore, RowTypesReadTheirColumns) {
    TableStore tables;
    const auto& crate = table::items_Item::get(11101);
    EXPECT_EQ(crate.para_changenum(), 10000);
    EXPECT_EQ(crate.name(), "10,000 Crystal");
    EXPECT_EQ(crate.nameKey(), "items_name_11101");
    // The typed method and the lookup by column name must agree on the same cell.
    EXPECT_EQ(getCellValue(crate, "item_baseprice").integer(), crate.item_baseprice());
    // Both calls give the same object, not a copy. For an unknown id, find gives null, while get
    // throws and names the table and the id.
    EXPECT_EQ(table::items_Item::find(11101), &crate);
    EXPECT_EQ(table::items_Item::find(-1), nullptr);
    EXPECT_THAT([] { table::reward_reward::get(7); },
                ThrowsMessage<std::runtime_error>("can not find reward_reward 7"));

    // A table's ids may be strings as well as numbers.
    EXPECT_EQ(table::nation_flags::get("NONE").res(), "NONE");
    EXPECT_EQ(table::nation_flags::rows().front().id(), "AE");
    using Parameter = table::para_client_client;
    EXPECT_THAT(Parameter::get(97).Vector(), ElementsAre(0.85, 1.85, 0, 0, 0, 0));
    // Searches by the value of any column, given as the row type's method.
    EXPECT_EQ(Parameter::findBy(&Parameter::Name, "game_share_period_reward"), &Parameter::get(111));
}

// The game server holds these rows too, so no change to a curve may move them.
TEST(TableStore, GeneratedRowsKeepTheirAgreedValues) {
    TableStore tables;
    const auto& mine = table::building_data_building_data::get(1015);
    // The values go into one array so that a single matcher compares them all, and a failure shows
    // the whole row. The extra parentheses keep the macro from splitting its argument at the
    // commas between the braces.
    EXPECT_THAT((std::array{mine.building_time(), mine.build_crystalcost(), mine.build_elecost(), mine.build_gascost(),
                            mine.building_para1(), mine.building_power(), mine.upgrade_requestbuilding()}),
                ElementsAre(14470, 0, 560000, 0, 4780, 372, 2));
    const auto& ship = table::ship_ship::get(90000081);
    EXPECT_THAT((std::array{ship.building_time(), ship.elec_cost(), ship.am_recost(), ship.Hp(), ship.ResWeight()}),
                ElementsAre(118, 340000, 3400, 140000, 13));
    const auto& research = table::technology_data::get(10415);
    EXPECT_THAT((std::array{research.Time(), research.Crys(), research.Solar(), research.BuffValue()}),
                ElementsAre(25200, 133600, 38160, 150));
    EXPECT_THAT(table::reward_reward::get(100130).num(), ElementsAre(29700, 29700, 3300, 630));
}

TEST(TableStore, APatchedTableIsReadByTheNextStore) {
    TableStore before;
    // This read must come before the patch is written, so that the outer store already holds the
    // shipped row.
    EXPECT_EQ(table::dailymission_points::get(1).Score(), 30);
    // The patch has a column that the row type does not know, and that alone is no reason to
    // refuse it.
    patchPointBoxes("id=1,Score=2,added=3", "1,99,0");
    {
        // While this store lives, the static calls read from it and find 99. When it ends they go
        // back to the outer store, whose row still says 30.
        TableStore after;
        EXPECT_EQ(table::dailymission_points::get(1).Score(), 99);
    }
    EXPECT_EQ(table::dailymission_points::get(1).Score(), 30);
}

TEST(TableStore, APatchThatDoesNotFitTheRowTypeIsRefused) {
    // In turn: a column is missing, the columns are in another order, a text stands where a number
    // belongs, and a number is too large for 32 bits.
    for (const auto& [columns, cells] : {std::pair{"id=1", "1"},
                                         {"Score=1,id=2", "1,1"},
                                         {"id=1,Score=2", "1,\"many\""},
                                         {"id=1,Score=2", "1,5000000000"}}) {
        patchPointBoxes(columns, cells);
        // Each round needs a new store to read its own patch. Making the store must not throw: the
        // refusal comes with the first read of the table.
        TableStore tables;
        EXPECT_THAT([] { table::dailymission_points::find(1); },
                    ThrowsMessage<ParseError>(HasSubstr("dailymission_points.table:")))
            << cells;
    }
}

} // namespace
} // namespace brim
