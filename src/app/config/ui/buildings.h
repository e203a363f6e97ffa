#pragma once

#include "app/config/ui/tunables.h"

namespace brim::uiConfig {

// The adviser's bubble on the upgrade screen rises, stays, sinks and waits.
inline constexpr Seconds NpcDialogDelayTime = 3s;
inline constexpr Seconds NpcDialogFadeInTime = 0.3s;
inline constexpr Seconds NpcDialogShowTime = 5s;
inline constexpr Seconds NpcDialogOffsetTime = 10s;
inline constexpr double NpcDialogFadeInOffsetY = 20;

/// The text key of the speed-up screen's title, by speed-up kind.
inline constexpr auto speedUpTypeName =
    listFrom(1, {"speedUpTypeName1", "speedUpTypeName2", "speedUpTypeName3", "speedUpTypeName4", "speedUpTypeName5"});

// The selected technology pulses.
inline constexpr Seconds techChoiceEffectFadeIn = 1s;
inline constexpr int techChoiceEffectFadeOutOpacity = 75;

// The wall screen's low-defence mark, then its shield.
inline constexpr Seconds wallDefenseFadeTime = 0.75s;
inline constexpr int wallDefenseOpacity = 125;
inline constexpr Seconds wallDefenseFadeTime2 = 0.5s;
inline constexpr int wallDefenseDamageOpacity = 100;

// Rescue missions' cards; the pictures are by a mission's colour.
inline constexpr Seconds rescueScaleToTime = 0.3s;
inline constexpr Seconds rescueDelayTime = 0.1s;
inline constexpr auto rescueTitleColor =
    listFrom(1, {"Rescuecenter_bjt00.png", "Rescuecenter_bjt01.png", "Rescuecenter_bjt02.png", "Rescuecenter_bjt03.png",
                 "Rescuecenter_bjt04.png", "Rescuecenter_bjt05.png"});
inline constexpr auto rescueBallColor =
    listFrom(1, {"Rescuecenter_xtb00.png", "Rescuecenter_xtb01.png", "Rescuecenter_xtb02.png", "Rescuecenter_xtb03.png",
                 "Rescuecenter_xtb04.png", "Rescuecenter_xtb05.png"});

} // namespace brim::uiConfig
