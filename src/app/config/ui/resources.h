#pragma once

#include "app/config/ui/tunables.h"

namespace brim::uiConfig {

// Resource types are 0 antimatter, 1 crystal, 2 electricity and 3 gas; on the map, 4 is credits.
inline constexpr auto ResIconArray =
    listFrom(0, {"xtb_05.png", "xtb_04.png", "xtb_01.png", "xtb_03.png", "eml_datb_01.png"});
/// The text key of a resource's name.
inline constexpr auto ResTextArray =
    listFrom(0, {"ResTextArray5", "ResTextArray1", "ResTextArray2", "ResTextArray3", "ResTextArray4"});
/// Its row of the table resData_res.
inline constexpr auto ResMapExcel = listFrom<int>(0, {4, 1, 2, 3, 5});
/// Its icon in a toast.
inline constexpr auto noticeBarResIcon =
    listFrom(0, {"items_tb04.png", "items_tb03.png", "items_tb01.png", "items_tb02.png"});

/// The collect kind of a reward id: 1 to 4 as the mines' building types, 6 experience, 7 credits.
inline constexpr auto itemMapRes = mapOf<int>({{0, 4}, {1, 1}, {2, 2}, {3, 3}, {100, 7}, {102, 6}, {104, 6}});
/// The animation that holds the collect effects and the hint finger.
inline constexpr std::string_view res_anim_name = "city_res_collect";
/// Its movement, by collect kind.
inline constexpr auto res_play_anim_name = mapOf({{1, "res_crystal_collect"},
                                                  {2, "res_elec_collect"},
                                                  {3, "res_gas_collect"},
                                                  {4, "res_anti_collect"},
                                                  {7, "res_credit_collect"}});
/// The font of the amount over a harvested mine, by building type.
inline constexpr auto res_move_Font =
    listFrom(1, {"battle/font/rescollect_num1.fnt", "battle/font/rescollect_num2.fnt",
                 "battle/font/rescollect_num3.fnt", "battle/font/rescollect_num4.fnt"});

// Collected icons swell, then curve to their counter one after another.
inline constexpr BezierRanges MapResBerizer{{20, 100}, {20, 50}, {20, 50}, {100, 130}};
inline constexpr Vec2 res_icon_start_offset{0, 125};
inline constexpr Seconds res_icon_scaleTime = 0.2s;
inline constexpr double res_icon_scaleBig = 1.5;
inline constexpr double res_credit_icon_scaleBig = 1.2;
inline constexpr Seconds berizer_time = 1.3s;
inline constexpr Seconds res_delay_time = 0.2s;
inline constexpr int per_greed_count = 1;
inline constexpr int max_greed_anim = 10;

// The collect effect and the rising amount over the building.
inline constexpr double res_icon_dispear_x = 0;
inline constexpr double res_icon_dispear_y = 145;
inline constexpr Seconds res_move_time = 1s;
inline constexpr Seconds res_alpha_wait_time = 0.5s;
inline constexpr double res_move_distance = 40;

// A gain or a loss shown at a counter of the top bar.
inline constexpr Seconds resBar_move_time = 1s;
inline constexpr Seconds resBar_alpha_wait_time = 0.7s;
inline constexpr double resBar_move_distance = -40;
inline constexpr Color fontColorPlus{0, 255, 0};
inline constexpr Color fontColorSub{255, 0, 0};
inline constexpr int fontSize = 18;

} // namespace brim::uiConfig
