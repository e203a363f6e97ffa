#include "platform/text/TextBlock.h"

#include <gtest/gtest.h>

#include "tests/support/Allocations.h"

namespace brim {
namespace {

TEST(TextBlock, TakesALongerTextThanItsLastWithoutAskingForMemory) {
    // A reused row: its text outgrows the room that a short string has in place, and its copies keep the room too.
    TextBlock row;
    row.setString("Leader: Leader9");
    const TextBlock copy = row;
    TextBlock assigned;
    assigned = row;
    const auto allocations = test::allocationsOf([&] {
        for (TextBlock* text : {&row, const_cast<TextBlock*>(&copy), &assigned}) {
            text->setString("Leader: Leader10");
            text->setString("Leader: Leader999");
            text->setString("Leader: Leader9");
        }
    });
    EXPECT_EQ(row.string(), "Leader: Leader9");
    EXPECT_EQ(copy.string(), "Leader: Leader9");
    if (!allocations)
        GTEST_SKIP() << "allocations are counted only under the address sanitizer";
    EXPECT_EQ(*allocations, 0u);
}

TEST(TextBlock, TakesAPartOfItsOwnText) {
    TextBlock text;
    text.setString("Fleet");
    text.setString(std::string_view(text.string()).substr(1, 3));
    EXPECT_EQ(text.string(), "lee");
    text.setString("The fleet returns with its cargo");
    text.setString(std::string_view(text.string()).substr(4, 5));
    EXPECT_EQ(text.string(), "fleet");
}

} // namespace
} // namespace brim
