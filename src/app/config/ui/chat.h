#pragma once

#include "app/config/ui/tunables.h"

namespace brim::uiConfig {

// A message is a portrait, a name line and a bubble. The player's own are mirrored.
inline constexpr double ChatHeadIconOffsetX = 60;
inline constexpr double ChatHeadIconOffsetY = -60;
inline constexpr double ChatLabelPlayerNameOffsetX = 15;
inline constexpr double ChatLabelPlayerNameOffsetY = 22;
inline constexpr double ChatImgVipOffsetX = 40;
inline constexpr double ChatImgSystemOffsetX = 40;
inline constexpr double ChatImgVipOrSystemOffsetY = 1;
inline constexpr double ChatImgContentOffsetX = -10;
inline constexpr double ChatImgContentOffsetY = 0;
inline constexpr double ChatImgContentBottemOffsetY = 0;
inline constexpr double ChatRichTextOffsetY = -3;
inline constexpr double ChatRichTextVIPOffsetY = -1;
inline constexpr double ChatRichTextWidth = 420;

// The stretched middles of the bubbles.
inline constexpr Rect mineChatRect{10, 30, 69, 8};
inline constexpr Rect OtherVIPChatRect{55, 25, 9, 5};
inline constexpr Rect dhk02cChatRect{25, 30, 69, 8};
inline constexpr Rect dhk02abChatRect{25, 30, 69, 8};

inline constexpr Seconds ChatSrollBarFadeInTime = 1s;
inline constexpr Seconds ChatSrollBarDelayTime = 1s;
inline constexpr Seconds ChatSrollBarFadeOutTime = 1s;

} // namespace brim::uiConfig
