#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"

namespace brim::constConfig {

inline constexpr Vec2 zeroPoint;

/// The sheets that the login scene loads ahead, one entry a frame, after the tables. An entry stands for every sheet
/// whose path begins with it.
inline constexpr std::array<std::string_view, 14> pngList{
    "art/theme@1x",   "art/theme@2x",     "art/core",        "art/city/city_ground", "art/city@1.6x",
    "art/city@2x",    "art/symbols.work", "art/city.stage1", "art/city.works",       "art/effects",
    "art/portraits@", "art/flags",        "art/items",       "art/ships@",
};

enum class AccountKind { google, facebook, gamecenter, amazon, qq, wx, sms };

/// The kinds of account that a store channel lets a player bind or switch to.
std::vector<AccountKind> AccountKindMap(int channelId);
bool offersAccountKind(int channelId, AccountKind kind);

} // namespace brim::constConfig
