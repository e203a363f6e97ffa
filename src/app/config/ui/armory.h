#pragma once

#include "app/config/ui/tunables.h"

namespace brim::uiConfig {

// The frame and the text colour of a quality.
inline constexpr auto matertialLevelColor = listFrom(1, {"jzhc_zbjk01a.png", "jzhc_zbjk01b.png", "jzhc_zbjk01c.png",
                                                         "jzhc_zbjk01d.png", "jzhc_zbjk01e.png", "jzhc_zbjk01f.png"});
inline constexpr auto materialLevelColor =
    listFrom<Color>(1, {{255, 255, 255}, {0, 255, 25}, {0, 150, 255}, {200, 0, 255}, {255, 100, 0}, {255, 200, 0}});

struct EquipKind {
    int equipType;
    std::string_view icon;
    std::string_view equipTypeNameKey;
};

/// The six slots, in the order of the lists.
inline constexpr std::array<EquipKind, 6> equipKindList{{
    {1, "jzhc_zbj01.png", "armory_part_list1"},
    {2, "jzhc_zbj02.png", "armory_part_list2"},
    {3, "jzhc_zbj03.png", "armory_part_list3"},
    {4, "jzhc_zbj04.png", "armory_part_list4"},
    {5, "jzhc_zbj05.png", "armory_part_list5"},
    {6, "jzhc_zbj06.png", "armory_part_list6"},
}};

// The fusion's light, and the time in which its rings turn one degree.
inline constexpr Seconds materialLightScaleTime = 1s;
inline constexpr double matertialLightScale = 1.3;
inline constexpr Seconds matertialCircleTime = 0.01s;

inline constexpr std::array<ScaleStep, 2> armory_forgeBallParams{{{0.5s, 1.2}, {0.5s, 1}}};
inline constexpr Seconds commanderEquipImgLightFadeTime = 1s;
/// How sharply the forge's material choice pops out and back.
inline constexpr double itemChoiceEffectFadeInRate = 2;

} // namespace brim::uiConfig
