#pragma once

#include "app/config/ui/tunables.h"

namespace brim::uiConfig {

/// The picture of a main task. Empty for the kinds that show a picture of their own.
std::string_view taskIcon(int kind, int parameter);
/// The picture in a task's icon panel: that of `taskIcon`, or the panel's own for the kinds without one. Empty for a
/// kind that has no panel.
std::string_view taskPicture(int kind, int parameter);
/// The picture of a daily task; `parameter` is the second one of its row, -1 for a kind that has none.
std::string_view dailyTaskIcon(int kind, int parameter);

/// The panel of a daily task's cell that shows its picture, by kind. Other kinds take "Panel_produceres" without its
/// mark.
inline constexpr auto dailyTaskPanelImgList = mapOf({{2, "Panel_produceres"},
                                                     {3, "Panel_produceres"},
                                                     {16, "Panel_produceres"},
                                                     {4, "Panel_train"},
                                                     {5, "Panel_upgrade"},
                                                     {6, "Panel_repair"},
                                                     {8, "Panel_gather"},
                                                     {9, "Panel_research"},
                                                     {15, "Panel_merchant"},
                                                     {19, "Panel_buildtrap"},
                                                     {20, "Panel_salute"}});

// A main task's rewards line up; items then fly to the bag, and experience to the portrait.
inline constexpr double task_tem_height = 275;
inline constexpr Seconds Task_item_move_time = 1s;
inline constexpr Seconds Task_item_scale_small_time = 0.2s;
inline constexpr double Task_item_end_Scale_size = 0.4;
inline constexpr Seconds Task_Exp_move_time = 1s;
inline constexpr Seconds Task_Exp_scale_small_time = 0.2s;
inline constexpr double Task_Exp_end_Scale_size = 0.4;

// Daily tasks: the pulsing points, and a cell that is completed.
inline constexpr Seconds dailyTaskPointScaleTime = 0.75s;
inline constexpr double dailyTaskPointScale = 0.7;
inline constexpr double dailyTaskCompleteGouMoveOffsetY = 30;
inline constexpr Seconds dailyTaskCompleteGouMoveTime = 1s;
inline constexpr std::array<ScaleStep, 3> dailyTaskTextCompleteScale{{{0.4s, 3}, {0.1s, 0.8}, {0.1s, 1}}};
inline constexpr Seconds dailyTaskGouDelayTime = 3s;
inline constexpr Seconds dailytaskParticleMoveTime = 1s;

// A line of a box's rewards.
inline constexpr Seconds daiyTaskRewardItemFadeInTime = 0.3s;
inline constexpr Seconds daiyTaskRewardItemDelayTime = 1.5s;
inline constexpr Seconds daiyTaskRewardItemMoveUpTime = 1s;
inline constexpr double daiyTaskRewardItemMoveUpOffset = 50;

} // namespace brim::uiConfig
