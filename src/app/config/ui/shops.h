#pragma once

#include "app/config/ui/tunables.h"

namespace brim::uiConfig {

// A pulse that fades out and in again, as an alliance technology's star that waits for points.
inline constexpr double itemRmbShopFadeOutOpacity = 0;
inline constexpr Seconds itemRmbShopFadeOut = 1s;
inline constexpr double itemRmbShopFadeOutRate = 1;
inline constexpr Seconds itemRmbShopFadeIn = 1s;
inline constexpr double itemRmbShopFadeInRate = 1;

// The scroll arrow of the bag and the stores bobs.
inline constexpr Seconds shopArrowMoveTime = 0.2s;
inline constexpr double shopArrowMoveOffetY = 10;

// The mystery merchant: a refresh turns the items over one after another, and a bought one flies to the frame.
inline constexpr Seconds smShopSmallTime = 0.25s;
inline constexpr Seconds smShopRefreshJianGe = 0.1s;
inline constexpr double smShopSmallSize = 0.1;
inline constexpr Seconds smShopMoveToBuyConfirm = 0.5s;
inline constexpr Seconds smBuyDisplayItemTime = 1.5s;
inline constexpr Seconds smBuyItemMoveTo2 = 0.3s;
inline constexpr double smBuyItemMoveTo2Scale = 2;
inline constexpr Color canBuyColor{255, 255, 255};
inline constexpr Color canotBuyColor{255, 0, 0};

// An offer's glow, border light and frame, by quality. The two lowest have only a frame.
inline constexpr auto haloQuity =
    listFrom(3, {"businessman_bjg01b.png", "businessman_bjg01c.png", "businessman_bjg01d.png"});
inline constexpr auto guangyunQuity =
    listFrom(3, {"businessman_bjk02c.png", "businessman_bjk02a.png", "businessman_bjk02b.png"});
inline constexpr auto smShopRectQuity =
    listFrom(1, {"businessman_bjk01e.png", "businessman_bjk01e.png", "businessman_bjk01c.png", "businessman_bjk01b.png",
                 "businessman_bjk01d.png"});

// The icon and the name's text key of an offer's price, by resource type.
inline constexpr auto resPng =
    listFrom(0, {"assistance_xtb04.png", "assistance_xtb03.png", "assistance_xtb01.png", "assistance_xtb02.png"});
inline constexpr auto resStrings = listFrom(
    0, {"mapCityMenuArrayText_16", "mapCityMenuArrayText_13", "mapCityMenuArrayText_14", "mapCityMenuArrayText_15"});

// The wishing well's result figure.
inline constexpr Seconds wishingLabelScaleToTime1 = 0.2s;
inline constexpr Seconds wishingLabelScaleToTime2 = 0.1s;
inline constexpr Seconds wishingDelayTime = 1.5s;
inline constexpr Seconds wishingFadeOutTime = 0.2s;
inline constexpr double wishingLabelScaleAddPercent = 0.5;
inline constexpr double wishingMoveByOffsetY = 50;

// The figure of a multiple win.
inline constexpr Seconds wishingAnimationDelayTime = 0.1s;
inline constexpr Seconds wishingCriScaleToTime1 = 0.2s;
inline constexpr Seconds wishingCriScaleToTime2 = 0.1s;
inline constexpr Seconds wishingCriDelayTime = 1.4s;
inline constexpr Seconds wishingCriFadeOutTime = 0.2s;
inline constexpr double wishingCriStartScale = 10;
inline constexpr double wishingCriAddPercent = -0.5;

// A pressed panel, its background and its flash.
inline constexpr double wishingPanelChoiceScale = 0.97;
inline constexpr double wishingImgBgScale = 1.1;
inline constexpr Seconds wishingImgBgScaleTime = 0.15s;
inline constexpr Seconds wishingImgEffectScaleTime = 0.25s;
inline constexpr int wishingImgEffectStartOpacity = 175;
inline constexpr int wishingImgEffectEndOpacity = 0;
inline constexpr double wishingImgEffectMiddleScaleX = 1.5;
inline constexpr double wishingImgEffectMiddleScaleY = 1.5;
inline constexpr double wishingImgEffectFinalScaleX = 2;
inline constexpr double wishingImgEffectFinalScaleY = 0.5;

// Reward icons of the well and of the harvest skill land at random, then fly.
inline constexpr IntRange wishingAwardItemJumpRangeX{0, 175};
inline constexpr IntRange wishingAwardItemJumpRangeY{0, 60};
inline constexpr Seconds wishingAwardItemMinDelayTime = 0.5s;

/// The number of icons thrown for a win of that multiple.
constexpr int wishingAwardItemCount(int multiple) {
    return 3 * std::clamp(multiple, 1, 10);
}

// Rewards of cumulative purchases rise, pulse and drop out of the screen.
inline constexpr Seconds MulMoveUpTime = 1s;
inline constexpr double MulJiangeWidth = 50;
inline constexpr std::array<ScaleStep, 3> MulScaleAnimArray{{{0.2s, 1.2}, {0.2s, 0.8}, {0.2s, 1}}};
inline constexpr Seconds MulDispearTime = 1s;
inline constexpr double MulDispearSize = 0.2;

constexpr double MulFlyHeight(Size screen) {
    return 0.7 * screen.height;
}

} // namespace brim::uiConfig
