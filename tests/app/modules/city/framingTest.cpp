#include "app/modules/city/framing.h"

#include <gtest/gtest.h>

namespace brim {
namespace {

// A phone screen whose display leaves 100..900 free, with a builder's clock in the top left corner.
constexpr Rect kRoom(0, 100, 640, 800);
constexpr Rect kClock(0, 780, 150, 120);

TEST(Framing, ARaiseHoldsWhereTheEdgesStopTheMap) {
    constexpr Size kScreen(640, 1136);
    constexpr double kZoom = 1.6;
    // A point at the map's foot cannot come up to the middle of the screen: the ground below the map stops it.
    const Framing wanted{Vec2(320, 720) - Vec2(1536, 0) * kZoom, kZoom};
    const double stop = kCityApron * kZoom;
    EXPECT_EQ(keptOnScreen(wanted, kScreen, kCityApron).origin.y, stop);
    EXPECT_EQ(raisedOnScreen(wanted, 50, kScreen, kCityApron).origin.y, stop + 50);
    // Raised first, the edges would take it back.
    EXPECT_EQ(keptOnScreen({wanted.origin + Vec2(0, 50), kZoom}, kScreen, kCityApron).origin.y, stop);
    // Where the edges leave room, the raise is the same either way.
    const Framing free{Vec2(320, 720) - Vec2(1536, 1024) * kZoom, kZoom};
    EXPECT_EQ(raisedOnScreen(free, 50, kScreen, kCityApron).origin.y, free.origin.y + 50);
}

TEST(MenuShift, BringsTheMenuInsideTheRoomByTheLeastMove) {
    struct Case {
        Rect menu;
        Vec2 shift;
    };
    for (const auto& [menu, shift] : {
             Case{{200, 300, 300, 200}, {0, 0}}, Case{{200, 20, 300, 200}, {0, 80}}, // under the bottom strip
             Case{{400, 800, 300, 200}, {-60, -100}}, // past the top bar and the right side
             Case{{100, 0, 300, 1000}, {0, -100}},    // too tall: its top stays in the room
             Case{{-100, 300, 840, 200}, {0, 0}},     // too wide: it stays in the middle
         }) {
        EXPECT_EQ(shiftForMenu(menu, kRoom), shift) << menu.x << "," << menu.y;
    }
}

TEST(MenuShift, PassesACornerOfTheDisplayTheShorterWay) {
    const Rect corners[] = {kClock};
    // Below its foot is nearer than past its side.
    EXPECT_EQ(shiftForMenu({20, 500, 300, 300}, kRoom, corners), Vec2(0, -20));
    // Beside it is nearer.
    EXPECT_EQ(shiftForMenu({130, 400, 300, 450}, kRoom, corners), Vec2(20, 0));
}

} // namespace
} // namespace brim
