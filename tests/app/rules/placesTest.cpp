/*
 * Checks the limits on coordinates and bookmarks entered by hand. Coordinate text goes through two
 * separate steps: clampCoordinateText corrects what the box shows, and coordinateOf reads a number
 * and refuses what is out of range instead of correcting it. Bookmarks are judged on their kind
 * and on the length of their two texts.
 */
#include "app/rules/places.h"

#include <gtest/gtest.h>

namespace brim::rules {
namespace {

TEST(Places, ATypedCoordinateIsClampedAndOtherTextStays) {
    // A whole number is pulled into 1 to 1000 and loses its leading zeros. One too long for an
    // integer type must still end at 1000, not overflow, and text that is not wholly a number
    // comes back unchanged.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"0", "1"},
        {"1", "1"},
        {"1000", "1000"},
        {"1001", "1000"},
        {"1500", "1000"},
        {"-7", "1"},
        {"0042", "42"},
        {"", ""},
        {"12a", "12a"},
        {"abc", "abc"},
        {"99999999999999999999", "1000"},
    };
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(clampCoordinateText(typed), shown) << typed;
}

TEST(Places, GoTakesOnlyNumbersFromOneToAThousand) {
    EXPECT_EQ(coordinateOf("1"), 1);
    EXPECT_EQ(coordinateOf("1000"), 1000);
    EXPECT_EQ(coordinateOf("0"), std::nullopt); // typed, but the box not left
    EXPECT_EQ(coordinateOf("1001"), std::nullopt);
    EXPECT_EQ(coordinateOf(""), std::nullopt);
    EXPECT_EQ(coordinateOf("5x"), std::nullopt);
}

TEST(Places, ABookmarkIsKeptWithinTheDialogsLimits) {
    EXPECT_TRUE(isKeptBookmark(kBookmarkNormal, "", ""));
    EXPECT_TRUE(isKeptBookmark(kBookmarkEnemy, std::string(50, 'x'), std::string(80, 'x')));
    // Limits are in characters, not bytes: fifty stars.
    std::string stars;
    // Each star takes three bytes in UTF-8, so the fifty make 150 bytes and would fail a limit of
    // 50 counted with size().
    for (int i = 0; i < 50; ++i)
        stars += "\u2605";
    EXPECT_TRUE(isKeptBookmark(kBookmarkFriendly, stars, ""));
    EXPECT_FALSE(isKeptBookmark(kBookmarkFriendly, stars + "\u2605", ""));
    EXPECT_FALSE(isKeptBookmark(kBookmarkNormal, std::string(51, 'x'), ""));
    EXPECT_FALSE(isKeptBookmark(kBookmarkNormal, "", std::string(81, 'x')));
    EXPECT_FALSE(isKeptBookmark(0, "", ""));
    EXPECT_FALSE(isKeptBookmark(kBookmarkAll, "", ""));
}

} // namespace
} // namespace brim::rules
