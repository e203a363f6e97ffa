#pragma once

#include "app/config/ui/tunables.h"
#include "protocol/ProtocolConst.h"

// The world map's tunables. Distances are map points, in which a tile's box is 256 by 128.
namespace brim::mapConfig {

// The zoom may be pinched to the first pair, and springs back to the second.
inline constexpr double scaleSmall = 0.4;
inline constexpr double scaleMax = 1.2;
inline constexpr double scaleSmallRelease = 0.5;
inline constexpr double scaleMaxRelease = 0.95;
inline constexpr Seconds scaleMapTime = 0.2s;
/// A fling goes this many times its last step.
inline constexpr double scrollSpeed = 12;
inline constexpr Seconds scrollSpeedTime = 0.6s;

// The margins that keep a menu clear of the bars.
inline constexpr double screen_moveCity_Bottom_diff = 220;
inline constexpr double screen_moveCity_top_diff = 160;
// The margins of the box in which the own base counts as in view and the arrow to it hides. The box reaches into the
// bars at 640 by 1136 and at 640 by 960 alike, which takes a top margin below nothing: the arrow home's vector is
// raised by a quarter of the screen.
inline constexpr double screen_arrow_Bottom_diff = 89;
inline constexpr double screen_arrow_top_diff = -33;

// The glow along the map's border.
inline constexpr double tileBordOffsetX = 64;
inline constexpr double tileBordOffsetY = 64;
inline constexpr Seconds tileBordFadeTime = 1.5s;
inline constexpr int tileBordFadeTo1 = 20;
inline constexpr int tileBordFadeTo2 = 155;

// Placing a base or an alliance building.
inline constexpr Seconds moveCityStartAnimTime = 0.2s;
inline constexpr Seconds cityBG_anim_apear_delay = 0.2s;
inline constexpr double AllianceTerritoryReturnScale = 0.7;
inline constexpr double city_camera_col_rect_width = 512;
inline constexpr double city_camera_col_rect_height = 256;
/// How far the map scrolls in a step while the drag is in one of these zones.
inline constexpr double city_camera_press_offset = 12;

constexpr Rect screenTouchMoveLeft(Size screen) {
    return {0, 0, 128, screen.height};
}

constexpr Rect screenTouchMovelRight(Size screen) {
    return {screen.width - 128, 0, 128, screen.height};
}

constexpr Rect screenTouchMoveBottom(Size screen) {
    return {0, 0, screen.width, 256};
}

constexpr Rect screenTouchMovelTop(Size screen) {
    return {0, screen.height - 256, screen.width, 256};
}

// Pictures, names and marks, from the corner of their tile's box.
inline constexpr Vec2 resMainCityPngPos{128, 140};
inline constexpr double mainCityNameOffX = 128;
inline constexpr double mainCityNameOffY = 0;
inline constexpr double resNameOffX = 128;
inline constexpr double resNameOffY = 0;
inline constexpr double KingClockOffX = 0;
inline constexpr double KingClockOffY = 256;
inline constexpr double crownOffX = 0;
inline constexpr double crownOffY = 100;
inline constexpr double crownThroneOffX = 0;
inline constexpr double crownThroneOffY = 100;
inline constexpr double winnerUnionIconOffsetY = 100;
inline constexpr double playerSignatureLabelOffsetY = 100;
inline constexpr int labelSize = 16;
inline constexpr Seconds mapObjectFadeInTime = 0.3s;

// An event monster's bar and glow, from its name.
inline constexpr double eventMonsterHPOffetY = 20;
inline constexpr double eventMonsterBottomOffsetX = 0;
inline constexpr double eventMonsterBottomOffsetY = 64;
inline constexpr Seconds eventMonsterBottomFadeToTime = 1.5s;
inline constexpr int eventMonsterBottomFadeToOpacity = 75;

/// A level's plate and its digits, which lie on each other.
struct LevelPlate {
    Vec2 offset;
    double skew;
    double scale;
};

inline constexpr LevelPlate resLv{{190, 45}, -27.5, 0.5};
/// A super mine's plate is larger and further out, on the same slant as a point's.
inline constexpr LevelPlate resSuperMineLv{{315, -8}, resLv.skew, 1};
inline constexpr LevelPlate MCLv{{256, 85}, -27.5, 0.75};

/// The end of a super mine's animation name, by its RESOUCE_STATE.
inline constexpr auto AllianceTerritoryAnimName =
    mapOf({{ProtocolConst::RESOUCE_STATE_TAKE, "_gathering"}, {ProtocolConst::RESOUCE_STATE_RELOAD, "_cd"}});

/// Who occupies a resource point: a stranger, an ally, the player.
inline constexpr auto resGetIcon =
    listFrom(1, {"worldmap_occupant_enemy.png", "worldmap_occupant_ally.png", "worldmap_occupant_own.png"});
inline constexpr Vec2 res_icon_offset{128, 130};
/// From the wormhole's picture, where the other points' icons stand off their tile.
inline constexpr Vec2 res_icon_worm_offset{20, 22};
inline constexpr Vec2 supermine_icon_offset{128, 220};
inline constexpr Vec2 supermine_txt_icon_offset{44, 0};

namespace nameColor {

inline constexpr Color resColor{184, 255, 251};
inline constexpr Color mainCityColor{250, 250, 250};
inline constexpr Color myMainCityColor{255, 255, 0};
inline constexpr Color myUnionColor{0, 255, 255};
inline constexpr Color monsterColor{255, 50, 0};
inline constexpr Color warmHoleColor{225, 50, 225};
inline constexpr Color mineCountColor{225, 255, 225};
inline constexpr Color eventMonsterColor{255, 200, 100};

} // namespace nameColor

// A base warps out: it rises and fades amid particles.
inline constexpr Seconds city_move_time = 0.5s;
inline constexpr Seconds city_dispear_time = 0.5s;
inline constexpr Seconds city_start_dispear_time = 1s;
inline constexpr Seconds city_start_play_delay_time = 0.8s;
inline constexpr Seconds city_dispear_time_play = 0.2s;
inline constexpr Seconds city_anim_start_dispear_time = 2s;
inline constexpr Seconds city_anim_start2_dispear_time = 2s;
inline constexpr double city_move_offset_Y = 120;
inline constexpr double city_anim_start2_offset_Y = 40;

// And it warps in.
inline constexpr Seconds city_end_appear_time = 1s;
inline constexpr Seconds city_end_play_delay_time = 0.8s;
inline constexpr Seconds city_appear_time_play = 0.2s;
inline constexpr Seconds city_end_par_dispear_time = 2s;
inline constexpr Seconds city_end2_par_dispear_time = 2s;
inline constexpr double city_target_offset_Y = 120;
inline constexpr double city_end2_par_offset_Y = 40;

/// The digits of a march's troop flag, from the units up. Those from `heroLine` to `laserLine` are its rows of ships.
enum LineKind : int {
    modelLine,
    greedLine,
    heroLine,
    gunLine,
    tropedoLine,
    missileLine,
    laserLine,
    dectLine,
    kLineKinds
};

// A march: how far short of its target it stops to fight, the spacing of its ships, and their rows' fading.
inline constexpr double battleLength = 260;
inline constexpr double mapShipWidth = 44;
inline constexpr double mapsmallShipHeight = 40;
inline constexpr double mapBigShipHeight = 64;
inline constexpr Seconds alphaJiangeTime = 0.3s;
inline constexpr Seconds alphaBackJiangeTime = 0.2s;
/// The flow of its line, in points a second.
inline constexpr double lineSpeed = 64;
/// How far apart the rows of the own-troop list stand: a row's height and the gap under it.
inline constexpr double troopBarOffset = 74;
/// The question before a troop is called home from its row.
inline constexpr std::string_view ResReturnStr = "ResReturnStr";

/// An arc of places around a target, centred on the line of the march.
struct BattleArc {
    double maxangle;
    int posCount;
    double distance;

    constexpr double startAngle() const { return -maxangle / 2; }
    constexpr double perAngle() const { return maxangle / (posCount - 1); }
};

inline constexpr std::array<BattleArc, 3> battlePositionConfig{{{150, 6, 200}, {130, 6, 290}, {70, 3, 370}}};

// The battle on arrival: ships fly to their places, fight and turn back.
inline constexpr Seconds battleMoveTime = 0.8s;
inline constexpr Seconds battleRowMoveTimeDiff = 0.15s;
inline constexpr Seconds battleColMoveTimeDiff = 0.1s;
inline constexpr Seconds battle2ndMoveTime = 1.5s;
inline constexpr Seconds battle2ndMoveWaitTime = 0.4s;
inline constexpr Seconds battleLoopTime = 5s;
inline constexpr Seconds all_back_time = 1.5s;
inline constexpr Seconds airPlane_back_time = 1s;
inline constexpr Seconds ship_back_time = 1.2s;
inline constexpr Seconds back_ship_delay_row = 0.1s;
inline constexpr Seconds back_ship_delay_col = 0.05s;
inline constexpr Seconds canResumeBattleTime = battle2ndMoveTime + battleLoopTime;
inline constexpr Seconds battleCostTime = canResumeBattleTime + all_back_time;
// The sharpest turn on the way back, in degrees a hundredth of a second.
inline constexpr double airPlane_MaxRadians = 6;
inline constexpr double ship_MaxxRadians = 3;

// The target's answer.
inline constexpr Seconds monsterBattlechijing = 0.3s;
inline constexpr Seconds monsterBattleTime = 1s;
inline constexpr Seconds monsterattackJiange = 0.6s;

// The time that a shot takes for one point of distance, and how far it may stray.
inline constexpr Seconds bullet_move_speed = 0.001s;
inline constexpr Seconds trope_move_speed = 0.002s;
inline constexpr Seconds missle_move_speed = 0.003s;
inline constexpr int bullet_attack_range_x = 50;
inline constexpr int bullet_attack_range_y = 30;
inline constexpr Seconds laser_continue_time = 0.5s;
inline constexpr Seconds laser_sacle_start = 0.2s;
inline constexpr Seconds laser_sacle_end = 0.1s;

// The waits between the shots of gunships and of torpedo ships.
inline constexpr std::array<Seconds, 4> battleFireTime{0.3s, 0.12s, 0.12s, 0.9s};
inline constexpr std::array<Seconds, 2> battleTroFireTime{0.5s, 1s};

/// A pause of some whole seconds, then a burst of shots.
struct FireBurst {
    uiConfig::IntRange pause;
    int maxcounter;
    Seconds delayFire;
};

inline constexpr FireBurst battleGunShipFireTime{{1, 2}, 3, 0.15s};
inline constexpr FireBurst battleLaserShipFireTime{{1, 2}, 1, 0.3s};

// A small ship's loop through its target: the time of a leg, its control points, and how far it may miss the middle.
inline constexpr Seconds battleBerizerTime = 0.9s;
inline constexpr std::array<Vec2, 2> battleBerizer{{{60, 40}, {140, 90}}};
inline constexpr int ship_target_x = 40;
inline constexpr int ship_target_y = 25;
inline constexpr uiConfig::BezierRanges MapBattleMissleBerizer{{30, 90}, {20, 60}, {60, 140}, {40, 100}};

} // namespace brim::mapConfig
