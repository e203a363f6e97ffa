#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "app/rules/campaign.h"

namespace brim::rules {
namespace {

TEST(CampaignPath, ABossNodeAndTheNodeAfterItTakeTheBossGap) {
    const std::vector<double> heights{100, 140, 100, 100};
    const std::vector<bool> isBoss{false, true, false, false};
    EXPECT_EQ(stackLevels(heights, isBoss, {.normal = 20, .boss = 30}), (std::vector<double>{120, 290, 420, 540}));
    // The first node takes the normal gap, boss or not.
    EXPECT_EQ(stackLevels({140}, {true}, {.normal = 20, .boss = 30}), (std::vector<double>{160}));
    EXPECT_EQ(innerHeight({100, 520}, 160, 120, 600), 800);
    EXPECT_EQ(innerHeight({100}, 160, 120, 960), 960);
}

TEST(CampaignPath, NodesKeepToTheMiddleOfAWiderScreen) {
    EXPECT_EQ(nodeX(320, 640), 320);
    EXPECT_EQ(nodeX(190, 768), 254);
}

TEST(CampaignPath, TheJumpGoesToTheBottomForTheFirstLevelAndNearTheTopForTheLast) {
    struct Case {
        std::optional<size_t> index;
        std::optional<double> percent;
        bool glides;
    };
    for (const auto& [index, percent, glides] : std::vector<Case>{
             {0, std::nullopt, false}, {11, 1, false}, {4, 75, true}, {std::nullopt, std::nullopt, false}}) {
        const PathJump jump = jumpToLevel(index, 12, 500, 2000);
        EXPECT_EQ(jump.percent, percent);
        EXPECT_EQ(jump.glides, glides);
    }
    EXPECT_EQ(scrollPercent(-700, 2000, 1000), 70);
    EXPECT_EQ(scrollPercent(200, 2000, 1000), 0);
    EXPECT_EQ(scrollPercent(0, 900, 1000), 100);
}

TEST(CampaignPath, ALineEndsShortOfBothNodes) {
    const PathLine line = lineBetween({0, 0}, {0, 200}, 40, 60);
    EXPECT_DOUBLE_EQ(line.length, 100);
    EXPECT_DOUBLE_EQ(line.middle.y, 90);
    EXPECT_DOUBLE_EQ(line.angle, -90);
    EXPECT_DOUBLE_EQ(lineBetween({0, 0}, {10, 0}, 2, 2).angle, 0);
}

TEST(CampaignPath, ALineCrossesABoxThatItPassesThrough) {
    const Rect box(-60, -70, 120, 20);
    const struct {
        Vec2 from, to;
        bool crosses;
    } cases[] = {
        {{0, 0}, {0, -300}, true},        // straight down through it
        {{-100, -100}, {0, 0}, true},     // in at its left end, out at its top
        {{0, 0}, {100, 200}, false},      // away from it
        {{-300, -30}, {300, -30}, false}, // passing above it
        {{0, -60}, {0, -60}, true},       // a point inside
        {{70, 0}, {70, -300}, false},     // beside its right end
    };
    for (const auto& [from, to, expected] : cases)
        EXPECT_EQ(crosses(from, to, box), expected) << from.x << "," << from.y << " to " << to.x << "," << to.y;
}

TEST(CampaignPath, ANamePlateTakesTheFirstPlaceThatNothingIsIn) {
    const std::array places{Rect(0, 0, 100, 20), Rect(-120, 0, 100, 20), Rect(150, 0, 100, 20), Rect(0, 40, 100, 20)};
    const std::array line{Segment{{50, -50}, {50, 30}}};
    const std::array taken{Rect(-110, 5, 10, 10)};
    // The first is crossed by the line, the second covers a box taken, the third reaches past the right end.
    EXPECT_EQ(clearPlace(places, line, taken, -200, 240), 3u);
    EXPECT_EQ(clearPlace(places, line, {}, -200, 240), 1u);
    EXPECT_EQ(clearPlace(places, {}, {}, -200, 240), 0u);
    EXPECT_EQ(clearPlace(std::span(places).first(1), line, {}, -200, 240), std::nullopt);
}

TEST(CampaignPath, ALineStopsShortOfAPlateOverItsEnd) {
    const Segment line{{0, 0}, {0, 100}};
    const std::array top{Rect(-20, 80, 40, 40)}, bottom{Rect(-20, -20, 40, 40)}, middle{Rect(-20, 55, 40, 20)};
    EXPECT_DOUBLE_EQ(trimmedPast(line, top).to.y, 80);
    EXPECT_DOUBLE_EQ(trimmedPast(line, bottom).from.y, 20);
    // A plate across it above its middle takes the upper part.
    EXPECT_DOUBLE_EQ(trimmedPast(line, middle).to.y, 55);
    EXPECT_DOUBLE_EQ(trimmedPast(line, middle).from.y, 0);
}

TEST(CampaignChapters, TheLastChapterStandsForAFinishedCampaign) {
    EXPECT_EQ(shownChapter(110305, 16), 3);
    EXPECT_EQ(shownChapter(111612, 16), 16);
    EXPECT_EQ(shownChapter(111701, 16), 16);
    EXPECT_EQ(shownChapter(0, 16), 1);
}

TEST(CampaignChapters, ASwipeActsOnlyAtRestAndOnePastAnEndHoldsUntilOneBack) {
    Carousel carousel(16, 3);
    EXPECT_EQ(carousel.moveUp(), 4);
    // During the move neither way does anything.
    EXPECT_EQ(carousel.moveUp(), std::nullopt);
    EXPECT_EQ(carousel.moveDown(), std::nullopt);
    carousel.arrive();
    EXPECT_EQ(carousel.centre(), 4);
    EXPECT_EQ(carousel.slots().before, 3);
    EXPECT_EQ(carousel.slots().after, 5);

    Carousel first(16, 1);
    EXPECT_EQ(first.moveDown(), std::nullopt);
    EXPECT_EQ(first.moveDown(), std::nullopt);
    EXPECT_EQ(first.slots().before, std::nullopt);
    EXPECT_EQ(first.moveUp(), 2);
    // On the first chapter a swipe during the move no longer frees another.
    EXPECT_EQ(first.moveUp(), std::nullopt);
    first.arrive();

    Carousel last(16, 16);
    EXPECT_EQ(last.moveUp(), std::nullopt);
    EXPECT_EQ(last.moveUp(), std::nullopt);
    EXPECT_EQ(last.moveDown(), 15);
}

} // namespace
} // namespace brim::rules
