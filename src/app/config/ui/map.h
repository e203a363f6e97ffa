#pragma once

#include "app/config/ui/tunables.h"

namespace brim::uiConfig {

// A country's flag under a base.
inline constexpr double nationScale = 0.25;
inline constexpr double nationOffsetX = 0;
inline constexpr double nationOffsetY = -105;

// An alliance's badge: beside a base, on a statue, on a flag or fortress, and on a building being placed.
inline constexpr double unionIconScale = 0.75;
inline constexpr double unionIconOffsetX = -160;
inline constexpr double unionIconOffsetY = -5;
inline constexpr double MoBaiunionIconScale = 1;
inline constexpr double MoBaiunionIconOffsetX = 0;
inline constexpr double MoBaiunionIconOffsetY = 40;
inline constexpr double unionFlagIconScale = 0.85;
inline constexpr double unionFlagIconOffsetX = 0;
inline constexpr double unionFlagIconOffsetY = 50;
inline constexpr double buildFlagIconScale = 0.9;
inline constexpr double buildFlagIconposY = 50;

// The hit-point bars of a fortress and of a flag.
inline constexpr double baoleiHPBarPosX = 0;
inline constexpr double baoleiHPBarPosY = -96;
inline constexpr double FlagHPBarPosX = 0;
inline constexpr double FlagHPBarPosY = -35;

// A selected alliance building's outline fades; the placement area pulses.
inline constexpr Seconds mapTileAillanceAnimTime = 1.5s;
inline constexpr int mapTileAillanceAnimOpcacity_start = 175;
inline constexpr int mapTileAillanceAnimOpcacity = 0;
inline constexpr Seconds buildAreaAillanceAnimTime = 0.75s;
inline constexpr int buildAreaAillanceAnimOpcacity_start = 255;
inline constexpr int buildAreaAillanceAnimOpcacity = 25;

inline constexpr Size shipClickArea{150, 200};

// A long fling slides the bars off the screen.
inline constexpr double mapMoveAnimOff = 256;
inline constexpr double mapTopUIMovedY = 105;
inline constexpr double mapBottomUIMovedY = 105;
inline constexpr Seconds mapTopUITime = 0.5s;

// Added to the camera's bounds.
inline constexpr double tileMapOffsetLeft = 0;
inline constexpr double tileMapOffsetRight = 0;
inline constexpr double tileMapOffsetBottom = 100;
inline constexpr double tileMapOffsetTop = 250;

/// The statue's tile.
inline constexpr Vec2 MoBaiGoToPos{503, 500};
/// By a bookmark's kind.
inline constexpr auto bookMarkTypeImg =
    listFrom(1, {"map2_coor_zb_xtb01.png", "map2_coor_zb_xtb02.png", "map2_coor_zb_xtb03.png"});
/// The text key of a fleet's state.
inline constexpr auto troopAction = listFrom(1, {"troopAction1", "troopAction2", "troopAction3", "troopAction4"});

// The map of kingdoms: a cell and the margin around all of them.
inline constexpr double worldMapWidth = 320;
inline constexpr double worldMapHeight = 320;
inline constexpr double jiangeWidth = 200;
inline constexpr double jiangeHeight = 200;

// A tap zooms the mini-map in, and it closes on the way.
inline constexpr double EndScaleSize = 1.2;
inline constexpr Seconds EndScaleTime = 1.2s;
inline constexpr Seconds GotoBigMap = 1s;
/// The pulse of the mini-map's view frame.
inline constexpr ScaleStep BigMapScale{0.2s, 1.2};
// The pulse of its cue marker.
inline constexpr Seconds miniMapCuePosTileScaleTime = 0.3s;
inline constexpr double miniMapCuePosTileScale1 = 1.1;
inline constexpr double miniMapCuePosTileScale2 = 0.9;

} // namespace brim::uiConfig
