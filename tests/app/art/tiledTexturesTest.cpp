#include "platform/base/Files.h"
#include "platform/render/Bitmap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

// Every picture that the game repeats across a sprite: where a copy meets the next, its last row or column must lead
// into its first as smoothly as neighbouring rows and columns lead into each other, or the seam shows.
namespace brim {
namespace {

enum Repeats { kAcross = 1, kDown = 2, kBoth = kAcross | kDown };

struct Tiled {
    const char* path;
    Repeats repeats;
};

constexpr Tiled kTiled[] = {
    // The world map's drifting ground, and its march lines, which repeat along their length.
    {"art/map/starmap_stars.jpg", kBoth},
    {"art/map/starmap_bg.png", kBoth},
    {"art/map/map/png/flight_course.png", kAcross},
    {"art/map/map/png/flight_course_ally.png", kAcross},
    {"art/map/map/png/flight_course_enemy.png", kAcross},
    {"art/map/map/png/flight_course_others.png", kAcross},
    // The fight's stars and clouds, and the strips that run down its sides.
    {"art/battle/battle_bg_star.png", kBoth},
    {"art/battle/battle_bg_cloud1.png", kBoth},
    {"art/battle/battle_bg_cloud22.png", kBoth},
    {"art/battle/asteroid__border_near.png", kDown},
    {"art/battle/asteroid__border_far.png", kDown},
    {"art/battle/metal_border_near.png", kDown},
    {"art/battle/metal_border_far.png", kDown},
    {"art/battle/steel_border_near.png", kDown},
    {"art/battle/steel_border_far.png", kDown},
};

Bitmap read(const char* path) {
    std::ifstream file(files::defaultResourceFolder() / path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    auto bitmap = Bitmap::decode(bytes.str());
    if (!bitmap)
        ADD_FAILURE() << path << " is missing or no picture";
    return bitmap.value_or(Bitmap(2, 2));
}

double difference(Color a, Color b) {
    return (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a)) / 4.0;
}

/// How much a line of pixels differs from the next, on average: across the seam, and between neighbours inside.
/// And how much it differs from its own mirror image along that way, which is nothing where half of it is the other
/// half folded over, whose fold shows as plainly as a seam.
struct Steps {
    double seam = 0;
    double inside = 0;
    double mirror = 0;
};

Steps steps(const Bitmap& bitmap, bool isAcross) {
    const int length = isAcross ? bitmap.width() : bitmap.height();
    const int breadth = isAcross ? bitmap.height() : bitmap.width();
    const auto at = [&](int along, int other) { return isAcross ? bitmap.at(along, other) : bitmap.at(other, along); };
    Steps result;
    for (int other = 0; other < breadth; ++other) {
        result.seam += difference(at(length - 1, other), at(0, other));
        for (int along = 0; along + 1 < length; ++along)
            result.inside += difference(at(along, other), at(along + 1, other));
        for (int along = 0; along < length; ++along)
            result.mirror += difference(at(along, other), at(length - 1 - along, other));
    }
    result.seam /= breadth;
    result.inside /= static_cast<double>(breadth) * (length - 1);
    result.mirror /= static_cast<double>(breadth) * length;
    return result;
}

TEST(TiledTextures, EachMeetsItselfWithoutASeamOrAFold) {
    for (const Tiled& tiled : kTiled) {
        const Bitmap bitmap = read(tiled.path);
        for (const bool isAcross : {true, false}) {
            if (!(tiled.repeats & (isAcross ? kAcross : kDown)))
                continue;
            const Steps found = steps(bitmap, isAcross);
            // A little more than a neighbour's step, and a level or two for a JPEG's rounding.
            EXPECT_LE(found.seam, 2 * found.inside + 2)
                << tiled.path << (isAcross ? ", right edge to left" : ", bottom edge to top") << ": inside "
                << found.inside;
            EXPECT_GT(found.mirror, found.inside)
                << tiled.path << (isAcross ? " is its own mirror, left to right" : " is its own mirror, top to bottom");
        }
    }
}

} // namespace
} // namespace brim
