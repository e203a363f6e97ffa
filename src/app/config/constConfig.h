#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"

namespace brim::constConfig {

inline constexpr Vec2 zeroPoint;

/// The textures that the login scene loads ahead, one a frame, after the tables.
inline constexpr std::array<std::string_view, 14> pngList{
    "ui/Texture/world_map.png",     "ui/Texture/main_city.png",
    "ui/Texture/citymap1.png",      "ui/Texture/citymap2.png",
    "ui/Texture/citymap3.png",      "ui/Texture/citymap4.png",
    "ui/Texture/citymap5.png",      "ui/Texture/citymap6.png",
    "ui/Texture/citymap789.png",    "ui/UI_anim/zhuchengjianzhudonghua0.png",
    "ui/Texture/national_flag.png", "ui/Texture/common2.png",
    "ui/Texture/ship_big.png",      "ui/UI_anim/map_ship0.png",
};

enum class AccountKind { google, facebook, gamecenter, amazon, qq, wx, sms };

/// The kinds of account that a store channel lets a player bind or switch to.
std::vector<AccountKind> AccountKindMap(int channelId);
bool offersAccountKind(int channelId, AccountKind kind);

} // namespace brim::constConfig
