#pragma once

#include "app/config/ui/tunables.h"

namespace brim::battleConfig {

/// A cloud scrolls, blends from one colour to the next, and fades out and in.
struct CloudLayer {
    double scale;
    /// Factors of red, green and blue.
    std::array<std::array<double, 3>, 3> colorArray;
    Seconds colorchangeTime;
    Seconds colorWaitTime;
    /// In 256ths of its texture a second.
    double moveSpeed;
    Seconds alphaTime;
    Seconds alphaWait;
};

inline constexpr CloudLayer frontMapColor{3.5, {{{1, 0, 1}, {0, 1, 1}, {1, 1, 0}}}, 3s, 6s, 40, 5s, 1s};
inline constexpr CloudLayer backMapColor{2, {{{1, 0.5, 0}, {0, 1, 0.5}, {0.5, 0, 1}}}, 4s, 8s, 10, 3s, 1s};

struct StarLayer {
    double scale;
    double moveSpeed;
};

inline constexpr StarLayer starMapColor{2, 2};
inline constexpr StarLayer star2MapColor{1, 2};

/// Everything sinks by this part of its sideways drift.
inline constexpr double moveSpeedPercent = 0.67;

/// The strips at the sides rush while a battle begins and ends. Speeds are in 1024ths of their texture a second.
struct SideStrip {
    double speed;
    double rushSpeed;
    /// From the one to the other.
    Seconds rushTime;
};

inline constexpr SideStrip nearStrips{500, 5000, 6s};
inline constexpr SideStrip farStrips{150, 1500, 3s};
inline constexpr uiConfig::IntRange mapDecorateOffsetY{0, 500};

/// Something that drifts by from the right, again and again. Each range is drawn from at random.
struct Decoration {
    struct Scales {
        double low;
        double high;
    };

    int displayLevel;
    /// A frame, or an animation if a movement is named.
    std::string_view resName;
    std::string_view animName;
    /// x is from the screen's right edge.
    uiConfig::IntRange posBeginX;
    uiConfig::IntRange posBeginY;
    uiConfig::IntRange speedRandomX;
    Scales ScaleRandom;
    /// A spin of s turns it s degrees in 70 / s seconds.
    uiConfig::IntRange rotRandom;
    bool isAdditive;
    /// The seconds between two passes, and those that the first has behind it when the battle opens.
    uiConfig::IntRange delayTime;
    uiConfig::IntRange randomStartTime;
    uiConfig::IntRange startJiaoDu{0, 360};
};

// clang-format off
inline constexpr std::array<Decoration, 7> MapdecorateArray{{
    {3, "battle_bg_obj", "battle_bg_obj01", {100, 450}, {600, 1750}, {20, 30}, {1, 1.5}, {0, 0}, false, {5, 15}, {0, 10}},
    {4, "battle_bg_nebula00.png", "", {100, 400}, {550, 1650}, {5, 15}, {1.0, 3.0}, {10, 15}, true, {5, 15}, {5, 15}},
    {5, "battle_bg_nebula01.png", "", {100, 350}, {500, 1600}, {5, 15}, {0.5, 2}, {0, 0}, true, {5, 15}, {10, 20}},
    {6, "battle_bg_nebula02.png", "", {100, 500}, {450, 1550}, {5, 15}, {0.75, 1.5}, {0, 0}, true, {5, 15}, {15, 25}},
    {7, "battle_bg_nebula03.png", "", {100, 300}, {300, 1100}, {5, 15}, {0.75, 1.25}, {0, 0}, true, {5, 15}, {20, 30}},
    {9, "battle_bg_nebula04.png", "", {200, 300}, {400, 1500}, {5, 15}, {0.75, 2}, {0, 0}, false, {5, 15}, {25, 35}},
    {8, "battle_bg_nebula05.png", "", {100, 200}, {350, 1450}, {5, 15}, {1.0, 3.0}, {10, 20}, true, {5, 15}, {30, 40}},
}};
// clang-format on

} // namespace brim::battleConfig
