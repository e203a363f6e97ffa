#pragma once

#include "app/config/buildingIds.h"
#include "app/config/ui/tunables.h"

namespace brim::uiConfig {

/// Where on the screen a building stands once the city has zoomed in on it.
constexpr Vec2 cityPos(Size screen) {
    return {screen.width / 2, 720};
}

/// Where on the screen a building stands once the city has scrolled to it.
constexpr Vec2 moveCityPos(Size screen) {
    return {screen.width / 2, 500};
}

/// The first view: the map layer lies at the screen's size minus this.
constexpr Vec2 MainCityInitPos(Size screen) {
    return screen.center() + Vec2(1650, 900);
}

// The camera.
inline constexpr double scaleTo = 1.6;
inline constexpr Seconds buildScaleTime = 0.3s;
inline constexpr Seconds buildMoveScrollTime = 0.5s;
inline constexpr double intoWorkShopOffsetY = -50;
inline constexpr double mainCity_top_height = 60;

// The selected building's colour swings between white and these factors.
inline constexpr double build_select_R = 0.6;
inline constexpr double build_select_G = 0.6;
inline constexpr double build_select_B = 0.6;
inline constexpr Seconds build_anim_time = 0.5s;

// Timers over buildings; the icons are by building type, and the second holds while it produces.
inline constexpr Vec2 cdTextOffset{15, -54};
inline constexpr Vec2 produceTextOffset{0, -74};
inline constexpr auto mainCityLayerCDBarIcon = mapOf({{26, "Rescuecenter_xtb09.png"}, {28, "bulup_xtb13.png"}});
inline constexpr auto mainCityLayerProduceCDBarIcon = mapOf({{8, "bulup_xtb09.png"},
                                                             {9, "bulup_xtb10.png"},
                                                             {10, "bulup_xtb08.png"},
                                                             {11, "bulup_xtb11.png"},
                                                             {19, "bulup_xtb12.png"},
                                                             {20, "bulup_xtb07.png"},
                                                             {24, "bulup_xtb14.png"},
                                                             {26, "Rescuecenter_xtb09.png"},
                                                             {30, "bulup_xtb15.png"}});

/// The docks and the defense center doze while they are idle.
constexpr bool buildingNeedSleepAnim(int type) {
    return buildingType::buildsShips(type);
}

constexpr bool buildingNeedProAnim(int type) {
    return buildingType::buildsShips(type);
}

/// The map icon of a building type.
inline constexpr auto IconMap = listFrom(
    1, {"wm_map_cjtb06.png", "wm_map_cjtb04.png", "wm_map_cjtb05.png", "wm_map_cjtb07.png", "wm_map_cjtb09.png",
        "wm_map_cjtb07.png", "wm_map_cjtb07.png", "wm_map_cjtb08.png", "wm_map_cjtb08.png", "wm_map_cjtb08.png",
        "wm_map_cjtb08.png", "wm_map_cjtb07.png", "wm_map_cjtb07.png"});

/// The fraction of its store above which a mine shows its harvest bubble.
inline constexpr double shouQuPercent = 0.2;

// Construction.
inline constexpr Seconds buildingAnimFadeInTime = 0.5s;
inline constexpr double buildingAnimScaleSize = 1.5;
inline constexpr Seconds buildingSoundTime = 1s;

// The hint on an empty slot pulses between these fractions; the step is reckoned at 60 frames a second.
inline constexpr double canBuild_Opcacity_min = 0.25;
inline constexpr double canBuild_Opcacity_max = 1;
inline constexpr Seconds canBuild_Opcacity_time = 0.75s;
inline constexpr double canBuild_Opcacity_per_frame =
    (canBuild_Opcacity_max - canBuild_Opcacity_min) / (canBuild_Opcacity_time.count() * 60);

// Upgrade arrows rise, fade and wait.
inline constexpr Seconds lvUpLayer_time = 1s;
inline constexpr Seconds lvUpLayer_wait_time = 0.5s;
inline constexpr double lvUpLayer_move_y = 50;

// Ships in the base, and their shadows.
inline constexpr Seconds ship_Idle_Time = 2s;
inline constexpr Vec2 ship_Idle_Range{0, -3};
inline constexpr double shadow_offsetX = -40;
inline constexpr double shadow_offsetY = -20;
inline constexpr double shadow_scale = 1.2;
inline constexpr int shadow_opcaity = 50;

// The builders' buttons.
inline constexpr Seconds robot_scale_Wait_Time = 0.6s;
inline constexpr Seconds robot_scale_Time = 0.2s;
inline constexpr double robot_scale_size = 1.2;
inline constexpr Seconds free_scale_Time = 0.25s;
inline constexpr double free_scale_size = 1.1;
inline constexpr double par_Z_offset_x = 20;
inline constexpr double par_Z_offset_y = 20;
inline constexpr Seconds secondBuildFadeinTime = 0.3s;
inline constexpr Seconds secondBuildWaitTimeTime = 2s;

// Two glows that travel one path in opposite directions.
inline constexpr Seconds Image_fieldeff_FadeTime = 1.5s;
inline constexpr Vec2 Image_fieldeff_pos{2425, 865};
inline constexpr Vec2 Image_fieldeff_move_pos1{2545, 925};
inline constexpr Vec2 Image_fieldeff_move_pos2{2665, 985};
inline constexpr Vec2 Image_fieldeff0_pos{2665, 985};
inline constexpr Vec2 Image_fieldeff0_move_pos1{2545, 925};
inline constexpr Vec2 Image_fieldeff0_move_pos2{2425, 865};

// Badges and bubbles.
inline constexpr Seconds Maincity_unionJoin_time = 0.25s;
inline constexpr Vec2 Maincity_unionJoin_Move_Y{0, -5};
inline constexpr Seconds smFadeOutDelay = 2s;
inline constexpr Seconds smFadeJianGeDelay = 20s;
inline constexpr double activityNoticeOffsetY = -45;
inline constexpr double workShopItemScale = 1.1;
inline constexpr Seconds worlShopItemScaleTime = 0.3s;

// The hint finger, over the task panel after a while without a touch, or over a task's building.
inline constexpr Vec2 fingerPos{240, 120};
inline constexpr Seconds fingerPos_wait_time = 6s;
inline constexpr Seconds Task_ImgBG_FadeTime = 0.5s;
inline constexpr Seconds fingerPos_dispear_time = 4s;
inline constexpr Seconds fingerPos_fadeOut_time = 0.25s;
/// Its offset from a building, by the building's scaffold.
inline constexpr auto handPosDiff =
    mapOf<Vec2, std::string_view>({{"s_scaffold", {-25, -25}}, {"b_scaffold", {0, 20}}});

// The banner of a finished task.
inline constexpr Seconds taskCompeleteAnimationFadeInTime = 0.3s;
inline constexpr Seconds taskCompeleteAnimationDelayTime = 2s;
inline constexpr Seconds taskCompeleteAnimationFadeOutTime = 0.3s;
inline constexpr double taskCompeleteAnimationOffsetY = 70;

/// The pictures (1 whole to 4 ruined) of the wall's ten segments, by quarter of its defence from the lowest.
inline constexpr std::array<std::array<int, 10>, 4> wallDamdage{{
    {4, 3, 2, 3, 4, 4, 3, 2, 3, 4},
    {4, 3, 2, 3, 2, 2, 3, 2, 3, 4},
    {3, 2, 1, 2, 2, 2, 2, 1, 2, 3},
    {2, 2, 1, 1, 1, 1, 1, 1, 2, 2},
}};

} // namespace brim::uiConfig
