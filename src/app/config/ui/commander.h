#pragma once

#include "app/config/ui/tunables.h"

namespace brim::uiConfig {

/// The text key of a profile panel's title, by panel type.
inline constexpr auto commanderInfoTitle = mapOf({{1, "commanderInfoTitle1"},
                                                  {2, "commanderInfoTitle2"},
                                                  {3, "commanderInfoTitle3"},
                                                  {4, "commanderInfoTitle4"},
                                                  {6, "commanderInfoTitle6"},
                                                  {7, "commanderInfoTitle7"}});

// The VIP screens' arrows.
inline constexpr Seconds activeVIPArrowTime = 0.3s;
inline constexpr double activeVIPArrowOffsetX = 10;
inline constexpr Seconds nextVIPArrowTime = 0.5s;
inline constexpr double nextVIPArrowScaleY2 = 0.9;
inline constexpr double nextVIPArrowScaleY = 0.75;

// The skill trees.
inline constexpr double commanderSkillOffsetPosY = -20;
inline constexpr double commanderSkillScrollViewOffsetContainerHeight = 40;
inline constexpr double commanderSkillOffsetY = 220;
inline constexpr Color SkillLevelMaxColor{255, 190, 0};
inline constexpr std::string_view SkillLevelMaxTips = "Lv. %d [MAX]";
/// The opacity or the grey of a locked skill, from 0 to 1.
inline constexpr double LockEdColor = 0.35;
inline constexpr Seconds SkillPointArrowTipsMoveTime = 0.3s;
inline constexpr double SkillPointArrowTipsMoveX = 5;

// Active skills. The mask's opacity is from 0 to 1.
inline constexpr double skillInfoOpcaity = 0.5;
inline constexpr Color SkillBuffColor{0, 255, 0};
inline constexpr Color SkillOtherColor{255, 0, 0};
inline constexpr Seconds SkillActivePanelScaleTime = 0.25s;
inline constexpr Seconds SkillActiveIconScaleTime = 0.5s;
inline constexpr double SkillActiveIconScale = 2.5;
inline constexpr int skillResAnimCount = 10;

// A new level: the title, the level and the gains appear one after another.
inline constexpr Seconds commanderLvUp_show_lvup_starttime = 0.1s;
inline constexpr Seconds commanderLvUp_show_lvup_scaletime = 0.25s;
inline constexpr Seconds commanderLvUp_show_lv_starttime = 0.4s;
inline constexpr Seconds commanderLvUp_show_lv_scaletime = 0.25s;
inline constexpr Seconds commanderLvUp_show_growth_starttime = 0.7s;
inline constexpr Seconds commanderLvUp_show_growth_scaletime = 0.2s;
inline constexpr Seconds commanderLvUp_show_eff_fadetime = 0.75s;
inline constexpr double commanderLvUp_show_lvup_scale = 3;
inline constexpr double commanderLvUp_show_lv_scale = 3;
inline constexpr double commanderLvUp_show_growth_scale = 1.5;
inline constexpr int commanderLvUp_show_eff_Opacity = 110;

// Its rewards then rise, pulse and fly to the bag.
inline constexpr Seconds commanderLvUpDelayTime = 0.3s;
inline constexpr Seconds commanderLvUpMoveToTime = 0.6s;
inline constexpr Seconds commanderLvUp_p1_movetime = 0.3s;
inline constexpr double commanderLvUp_p1_endscale = 1.1;
inline constexpr double commanderLvUp_p1_offsety = 60;
inline constexpr std::array<ScaleStep, 3> commanderLvUp_ScaleArray{{{0.1s, 1.25}, {0.1s, 0.9}, {0.1s, 1}}};
inline constexpr Seconds commanderLvUp_p3_bgfadestart = 0.4s;
inline constexpr Seconds commanderLvUp_p3_bgfadetime = 0.3s;
inline constexpr Seconds commanderLvUp_p3_timegap = 0.15s;
inline constexpr Seconds btnBagScaleTime = 0.1s;
inline constexpr double commanderLvUp_p3_endscale = 0.3;
inline constexpr double btnBagScale = 1.2;

} // namespace brim::uiConfig
