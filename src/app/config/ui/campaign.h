#pragma once

#include "app/config/ui/tunables.h"

namespace brim::uiConfig {

/// The figures and words that float over a ship in battle.
namespace actor {

// A figure waits, then rises and fades.
inline constexpr double offy_number_effect = -20;
inline constexpr Seconds dt_number_effect_stay = 0.5s;
inline constexpr Seconds dt_number_effect_stay_crit = 0.7s;
inline constexpr Seconds dt_number_effect = 1s;
inline constexpr double distance_number_effect = 130;

// A critical figure swells and returns.
inline constexpr double cri_number_scale_size1 = 2;
inline constexpr double cri_number_scale_size2 = 1;
inline constexpr Seconds cri_number_scale_dt1 = 0.1s;
inline constexpr Seconds cri_number_scale_dt2 = 0.1s;

// A word grows, settles, stays and fades.
inline constexpr double cri_font_offX = 5;
inline constexpr double cri_font_offY = 20;
inline constexpr double cri_font_scale_size1 = 0.1;
inline constexpr double cri_font_scale_size2 = 1.2;
inline constexpr double cri_font_scale_size2_2 = 0.8;
inline constexpr Seconds cri_font_scale_dt = 0.1s;
inline constexpr Seconds cri_font_scale_dt_2 = 0.1s;
inline constexpr Seconds cri_font_stay_dt = 1s;
inline constexpr Seconds cri_font_fade_dt = 0.2s;
inline constexpr int cri_font_fade_value = 0;

} // namespace actor

// Chapter cards.
inline constexpr Seconds chapterMoveToTime = 0.3s;
inline constexpr Seconds chapterOutScaleTime = 0.3s;
inline constexpr double chapterOutScale = 0.01;
inline constexpr int chapterOpacity = 125;

// The current chapter's glow.
inline constexpr Seconds chapterEffectScaleTime = 2.75s;
inline constexpr Seconds chapterEffectRotateTime = 2.5s;
inline constexpr double chapterEffectScale = 1.5;
inline constexpr double chapterEffectRotateValue = 30;
inline constexpr int chapterEffectOpacity = 100;

// The level screen: its list, the rings around monsters and bosses, and the hint on the next level.
inline constexpr double dungeonChapterMoveRange = 80;
inline constexpr double dungeonScrollViewBottomOffset = 120;
inline constexpr double dungeonScrollViewTopOffset = 160;
inline constexpr double dungeonMonsterOffsetR = 8;
inline constexpr double dungeonMonsterOffsetY = 20;
inline constexpr double dungeonBossOffsetR = 4;
inline constexpr double dungeonBossOffsetY = 30;
inline constexpr int dungeonMonsterCompleteOpacity = 120;
inline constexpr Seconds dungeonImgTipDelayTime = 1s;
inline constexpr Seconds dungeonImgHintDelayTime = 0.5s;
inline constexpr Seconds dungeonImgHintScaleTime = 1.0s;
inline constexpr double dungeonImgHintScale = 0.8;
inline constexpr double dungeonImgHintScaleEnd = 1.6;
inline constexpr double dungeonImgHintScaleEnd2 = 2.2;

// The time in which each ring turns one degree.
inline constexpr Seconds dungeonMonsterRotateSpeed1 = 0.03s;
inline constexpr Seconds dungeonMonsterRotateSpeed2 = 0.02s;
inline constexpr Seconds dungeonBossRotateSpeed = 0.05s;
inline constexpr Seconds dungeonPanelSelectionSpeed = 0.02s;

} // namespace brim::uiConfig
