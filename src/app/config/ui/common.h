#pragma once

#include "app/config/ui/tunables.h"

namespace brim::uiConfig {

// Full-screen layouts lie between two menu strips, which this game leaves empty.
inline constexpr double Top_Menu_Height = 0;
inline constexpr double Bottom_Menu_Height = 0;

constexpr double Layer_Height(Size screen) {
    return screen.height - Top_Menu_Height - Bottom_Menu_Height;
}

constexpr double Layer_Mid_Y(Size screen) {
    return Bottom_Menu_Height - (screen.height - Layer_Height(screen)) / 2;
}

/// A touch that moved less than the root of this is a tap.
inline constexpr double ScrollThresholdSQ = 3 * 3;
/// Seconds in a day.
inline constexpr int Day2Mills = 60 * 60 * 24;

// The command center's levels from which gas and antimatter are shown.
inline constexpr int gasLimitLevel = 10;
inline constexpr int aniLimitLevel = 15;

// The opening pop of a screen.
inline constexpr Seconds ViewOpenDuritionFirst = 0.13s;
inline constexpr double ViewOpenScaleFirst = 1.1;
inline constexpr Seconds ViewOpenDuritionSecond = 0.08s;
// An information sheet swells a little, then shrinks away, each in this time.
inline constexpr Seconds ViewCloseDurition = 0.1s;
inline constexpr double ViewCloseScale = 1.05;

// Pulsing highlights: selection frames, the merchant's frames, the credits store's lights and its frames.
inline constexpr Pulse itemChoiceEffect{1s, 0.5, 75, 1s, 2};
inline constexpr Pulse smRectEffect{0.5s, 0.5, 125, 0.5s, 1};
inline constexpr Pulse itemRmbShop{1s, 1, 0, 1s, 1};
inline constexpr Pulse rmbRectEffect{0.5s, 1, 200, 0.5s, 1};

// Spinners turn in steps; the input blocker's is the faster one.
inline constexpr Seconds waitLoadingRotTime = 0.2s;
inline constexpr Seconds waitLoadLayerRotTime = 0.1s;
inline constexpr double waitLoadingRotAngle = 30;

/// The dark mask around the widget that the guide points at, from 0 to 1.
inline constexpr double renderTexture_guide_mask_alpha = 0.7;

inline constexpr Seconds logoPlayVoiceDelayTime = 0.5s;

} // namespace brim::uiConfig
