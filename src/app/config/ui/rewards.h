#pragma once

#include "app/config/ui/tunables.h"

namespace brim::uiConfig {

// A bought item curves to the hint frame, rests, flies on and fades.
inline constexpr Seconds buyItemMoveTo1 = 0.5s;
inline constexpr Seconds buyEndShowHintTime = 0.2s;
inline constexpr Seconds buyShowHintTime = 1.5s;
inline constexpr Seconds buyDisplayItemTime = 1s;
inline constexpr Seconds buyItemMoveTo2 = 0.3s;
inline constexpr double buyItemMoveTo2Scale = 0.7;
inline constexpr Seconds buyItemFadeOutTime = 0.3s;
inline constexpr double buyItemFadeOutScale = 0.1;
// An item used at once, and a daily reward, rest in place instead.
inline constexpr Seconds itemPropertyBuyConfirmDelayTime = 2s;
inline constexpr Seconds dailyItemRwardStopTime = 1s;

// Power and experience fly to the top bar, which then pulses.
inline constexpr Seconds powerMoveTime = 0.5s;
inline constexpr std::array<ScaleStep, 8> powerScaleArray{
    {{0.1s, 1.3}, {0.1s, 1}, {0.1s, 1.3}, {0.1s, 1}, {0.1s, 1.3}, {0.1s, 1}, {0.1s, 1.3}, {0.1s, 1}}};
inline constexpr std::array<ScaleStep, 4> expScaleArray{{{0.1s, 1.2}, {0.1s, 1}, {0.1s, 1.2}, {0.1s, 1}}};
inline constexpr ScaleStep powerNumStartScale{0.1s, 1.5};
inline constexpr Seconds exp_bar_anim_time = 0.2s;
inline constexpr Vec2 ship_power_add_pos{0, 120};

// The reward view of a building's new level.
inline constexpr Seconds award_delay_appear = 1s;
inline constexpr Seconds awardAnim_delay = 0.3s;
inline constexpr Seconds awardAnim_fly_ball = 0.75s;

/// Where a lone gain's particle starts.
constexpr Vec2 powerParStartCenter(Size screen) {
    return screen.center() + Vec2(-125, 0);
}

/// Where experience starts when there are two gains.
constexpr Vec2 powerParStartPos1(Size screen) {
    return powerParStartCenter(screen) + Vec2(0, 30);
}

/// Where power starts when there are two gains.
constexpr Vec2 powerParStartPos2(Size screen) {
    return powerParStartCenter(screen) + Vec2(0, -30);
}

} // namespace brim::uiConfig
