#pragma once

#include "app/config/ui/tunables.h"

namespace brim::uiConfig {

// An office's icon and the text key of its name.
inline constexpr auto unionCareerIcon =
    listFrom(1, {"alliance_xtb12.png", "alliance_xtb09.png", "alliance_xtb11.png", "alliance_xtb10.png"});
inline constexpr auto unionCareerName =
    listFrom(1, {"unionCareerName1", "unionCareerName2", "unionCareerName3", "unionCareerName4"});

/// The medals of the first three ranks.
inline constexpr auto leaderBoardNumberIcon = listFrom(1, {"top_xtb01.png", "top_xtb02.png", "top_xtb03.png"});

// Territory.
inline constexpr double buildingInfoFlagFirePosY = 220;
inline constexpr Seconds unionTMoveTime = 0.15s;
inline constexpr Color NotBuildColor{255, 0, 0};

struct ThroneWarTip {
    std::string_view icon;
    std::string_view textKey;
};

/// By phase: waiting, fighting, guarding.
inline constexpr auto throneWarTipState = listFrom<ThroneWarTip>(1, {{"wz_icon01b.png", "thronewar_icon_wait"},
                                                                     {"wz_icon01a.png", "thronewar_icon_fight"},
                                                                     {"wz_icon01c.png", "thronewar_icon_guard"}});

} // namespace brim::uiConfig
