#pragma once

#include "app/config/ui/tunables.h"

namespace brim::uiConfig {

/// By job: 1 to 4 are the ship classes, 5 to 8 the defences.
inline constexpr auto shipJobIcon =
    listFrom(1, {"fleetinfo_jztb01.png", "fleetinfo_jztb04.png", "fleetinfo_jztb03.png", "fleetinfo_jztb02.png",
                 "fleetinfo_jztb05.png", "fleetinfo_jztb05.png", "fleetinfo_jztb05.png", "fleetinfo_jztb05.png"});
/// The folder of a class's destruction sounds.
inline constexpr auto jobSound = listFrom(1, {"self_gun", "self_tropedo", "self_missile", "self_laser"});
/// Played when a dock's ships are finished.
inline constexpr auto armySound =
    listFrom(1, {"sound/city_shipfinish_interceptor1.wav", "sound/city_shipfinish_tropedo1.wav",
                 "sound/city_shipfinish_missile1.wav", "sound/city_shipfinish_destoryer1.wav"});
/// By tier.
inline constexpr auto luoMaNumber =
    listFrom(1, {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"});
/// What fills an attribute bar: attack, shield, hull, range, speed, load, upkeep, power.
inline constexpr auto shipDataMax = listFrom<double>(1, {550, 150, 2000, 20, 400, 30, 10, 12});

// The training screens' ship picture shrinks and pales while it is dragged.
inline constexpr Seconds shipChoiceFadeInTime = 0.25s;
inline constexpr Seconds shipChoiceScaleTime = 0.2s;
inline constexpr double shipChoiceScale = 0.85;
inline constexpr int shipChoiceOpacity = 140;

} // namespace brim::uiConfig
