#pragma once

#include "app/config/ui/tunables.h"

namespace brim::uiConfig {

/// The backing of a mail's icon, by kind: player, alliance, battle, event, operator, system.
inline constexpr auto emailIconBottom = listFrom(
    0, {"eml_bjk01f.png", "eml_bjk01e.png", "eml_bjk01d.png", "eml_bjk01c.png", "eml_bjk01b.png", "eml_bjk01b.png"});

/// The text key of a battle report's title. Those about an alliance building take the building's name.
constexpr std::string_view emailBattleTile(bool defended, bool won, bool againstAllianceBuilding = false) {
    if (againstAllianceBuilding)
        return won ? "emailBattleTile5" : "emailBattleTile6";
    if (defended)
        return won ? "emailBattleTile1" : "emailBattleTile2";
    return won ? "emailBattleTile3" : "emailBattleTile4";
}

} // namespace brim::uiConfig
