/*
 * Feeds small modules, written out as text, to DataTable and checks both what it reads and what it
 * refuses. moduleOf puts rows under a fixed head of four columns, and problemWith turns a refusal
 * into its message, so that an empty string means the module was accepted.
 */
#include "app/config/tables/DataTable.h"

#include <gmock/gmock.h>

#include "app/config/text.h"
#include "platform/base/Errors.h"

namespace brim::table {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string moduleOf(std::string_view rows) {
    return fmt::format(
        "head = {{id=1,name=2,icon=3,odds=4,TEXT_LN={{name=2}}}}\nrows = {{\n{}\n}}\nreturn head, rows\n", rows);
}

// Catches a ParseError alone: any other exception fails the test that called.
std::string problemWith(std::string source) {
    try {
        DataTable("t.table", std::move(source));
    } catch (const ParseError& error) {
        return error.what();
    }
    return "";
}

TEST(DataTable, ReadsEveryKindOfCell) {
    // A row is found by the key in brackets, not by its id cell: the last row has the id 0 under
    // the key 4000000000, which is too large for 32 bits. Keys may also be written as 101.0 or
    // 001.
    const DataTable table("t.table", moduleOf(R"([101.0]={101.0,"items_name_100","a\"b\\c\nd",{0.85,-3},head=head},
                                                 [001]={001,-1,"-1",{},head=head},
                                                 [4000000000]={0,"-1","",{1,2},head=head},)"));
    const Row full = *table.find(101);
    EXPECT_EQ(getCellValue(full, "id").integer(), 101);
    // The cell holds a key, and reading it gives the text for that key.
    EXPECT_EQ(getCellValue(full, "name").text(), getText("items_name_100"));
    EXPECT_EQ(getCellValue(full, "icon").text(), "a\"b\\c\nd");
    EXPECT_THAT(getCellValue(full, "odds").numbers(), ElementsAre(0.85, -3));

    const Row empty = *table.find(1);
    // A bare -1 stands for no text in a text column. In other columns the string "-1" reads as
    // kEmptyText.
    EXPECT_EQ(getCellValue(empty, "name").text(), "");
    EXPECT_EQ(getCellValue(empty, "icon").text(), kEmptyText);
    EXPECT_THAT(getCellValue(empty, "odds").integers(), IsEmpty());

    EXPECT_THAT(getCellValue(*table.find(4000000000), "odds").integers(), ElementsAre(1, 2));
    EXPECT_EQ(table.indexOf(1), 1u) << "rows keep the order of the module";
    EXPECT_FALSE(table.find(2));
}

TEST(DataTable, WhatIsNotThereGivesNoValue) {
    const DataTable table("t.table", moduleOf(R"([1]={1,"-1","x",{},head=head},)"));
    EXPECT_TRUE(getCellValue(table.row(0), "icon"));
    // Column names are matched by case.
    EXPECT_FALSE(getCellValue(table.row(0), "Icon"));
    EXPECT_FALSE(getCellValue(Row(), "id"));
    // Reading a number from a value that is not there gives kEmpty and does not throw.
    EXPECT_EQ(getCellValue(nullptr, "id").integer(), kEmpty);
}

TEST(DataTable, RefusesWhatIsNotDataAndNamesTheLine) {
    for (const std::string_view row : {
             R"([2]={2,"n",erase("all"),{},head=head},)",
             R"([2]={1+1,"n","i",{},head=head},)",
             R"([2]={2,"n","i",head=head},)",
             R"([2]={2,"n","i",{},5,head=head},)",
             R"([2]={2,"n","i",{{1}},head=head},)",
             R"([2]={2,"n",7,{},head=head},)",
             R"([2]={2,7,"i",{},head=head},)",
             R"([2]={2,"n","\q",{},head=head},)",
             R"([2]={2,"n","i,{},head=head},)",
             R"([2]={inf,"n","i",{},head=head},)",
             R"([2.5]={2,"n","i",{},head=head},)",
             R"([1]={1,"n","i",{},head=head},)",
         })
        EXPECT_THAT(problemWith(moduleOf(fmt::format("[1]={{1,\"n\",\"i\",{{}},head=head}},\n{}", row))),
                    HasSubstr("t.table:4:"))
            << row;

    // In turn: a column named twice, numbers that do not start at 1, a text column that does not
    // exist, no columns at all, and no TEXT_LN.
    for (const std::string_view head :
         {"a=1,a=2,TEXT_LN={}", "a=2,TEXT_LN={}", "a=1,TEXT_LN={b=1}", "TEXT_LN={}", "a=1"})
        EXPECT_THAT(problemWith(fmt::format("head = {{{}}}\nrows = {{}}\nreturn head, rows", head)),
                    HasSubstr("t.table:1:"))
            << head;
}

TEST(DataTable, RefusesAModuleThatIsCutOffOrGoesOn) {
    const std::string whole = moduleOf(R"(["k"]={"k","n","a\"b",{1.5,2},head=head},)");
    EXPECT_EQ(problemWith(whole), "");
    // Tries each shorter beginning but the one that lacks only the final newline, since that one
    // is still a whole module. The row has a string key, an escaped quote and a list, so the cuts
    // fall inside each of these.
    for (size_t length = 0; length < whole.size() - 1; ++length)
        EXPECT_NE(problemWith(whole.substr(0, length)), "") << length;
    EXPECT_NE(problemWith(whole + "erase()"), "");
}

} // namespace
} // namespace brim::table
