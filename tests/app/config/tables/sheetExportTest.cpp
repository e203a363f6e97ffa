/*
 * Checks how a text sheet becomes typed rows and how one line's fields are dealt out to client and
 * server. The head steers both: the letter before a column's name picks the conversion, and a sign
 * after that letter picks the side. Open quotes and values that are not plain data end in a
 * ParseError.
 */
#include "app/config/tables/sheetExport.h"

#include <gmock/gmock.h>

#include "platform/base/Errors.h"

namespace brim::table {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using List = std::vector<SheetValue>;

TEST(SheetExport, SplittingGivesNoEmptyPieces) {
    EXPECT_THAT(splitAtAny(",a,;b;", ",;"), ElementsAre("a", "b"));
    EXPECT_THAT(splitAtAny(",,", ","), IsEmpty());
}

TEST(SheetExport, ConvertsEachFieldByTheTypeOfItsColumn) {
    // The second row 7 replaces the first, so one row is left. Text after a closing quote, the "x"
    // in the list and the field beyond the last column are dropped, while "old" becomes 0.
    const Sheet sheet = parseSheet("guns",
                                   "Guns\r\n\r\nid|s$Name|cNote|l#Cost|bNew|iAge|vExtra\n"
                                   "7|Old|||||0\n"
                                   "7|\"A \"\"big\"\"\n|gun\" dropped|free text|1*2,x,,3|2|old|{1,{\"a\"}}|beyond\n",
                                   2, true);
    EXPECT_EQ(sheet.header.at("Name"), 2u);
    EXPECT_EQ(sheet.header.at("Note"), 3u);
    ASSERT_EQ(sheet.rows.size(), 1u);
    const List expected{7.0, "A \"big\"\n|gun"s, {}, List{List{1.0, 2.0}, 3.0}, true, 0.0, List{1.0, List{"a"s}}};
    EXPECT_TRUE(sheet.rows.at(7.0) == expected);
}

TEST(SheetExport, WithoutAHeadFieldsStayTexts) {
    const Sheet sheet = parseSheet("guns", "7|x|", 1, false);
    EXPECT_THAT(sheet.header, IsEmpty());
    EXPECT_TRUE(sheet.rows.at("7"s) == (List{"7"s, "x"s, ""s}));
}

TEST(SheetExport, RefusesOpenQuotesAndCode) {
    EXPECT_THAT([] { parseSheet("guns", "id|sName\n1|\"open", 1, true); },
                ThrowsMessage<ParseError>(HasSubstr("guns:2: unmatched \"")));
    // 100000 open braces must end in a ParseError too, not in an exhausted stack.
    for (const std::string& cell : {"erase()"s, "1+1"s, ""s, std::string(100000, '{')})
        EXPECT_THROW(parseSheet("guns", "id|vExtra\n1|" + cell, 1, true), ParseError);
}

TEST(SheetExport, DealsFieldsOutByTheirMarks) {
    // "$" sends a field to the client alone, "#" to both sides, and the unmarked iCost goes to the
    // server alone.
    const ExportLines lines = splitLine("id|s$Name|iCost|s#Note", "7|\"a|b\"|5|both");
    EXPECT_EQ(lines.client, "7,\"a|b\",both");
    EXPECT_EQ(lines.server, "7,5,both");
}

} // namespace
} // namespace brim::table
