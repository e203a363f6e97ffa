#pragma once

#include "app/config/ui/tunables.h"

namespace brim::uiConfig {

/// Where a toast stands. `Low` is for trained ships, building tips and the merchant; `Fleet` for arrivals and returns.
enum class NoticePos { Center, Low, High, Fleet };

/// From the screen's centre.
constexpr Vec2 noticePos(NoticePos place, Size screen) {
    switch (place) {
    case NoticePos::Low:
        return {0, -0.25 * screen.height};
    case NoticePos::High:
        return {0, 0.3 * screen.height};
    default:
        return {};
    }
}

// A toast opens, stays for the time of its kind, and closes.
inline constexpr Seconds noticeBarScaleBigTime = 0.2s;
inline constexpr Seconds noticeBarScaleSmallTime = 0.2s;
inline constexpr Seconds noticeBarDisplayTime = 1.5s;
inline constexpr Seconds noticeBarDisplayTime_upgraded = 0.5s;
inline constexpr Seconds noticeBarDisplayTime_itemused = 0.5s;
inline constexpr Seconds noticeBarDisplayTime_cannotupgrade = 0.5s;

// The toast of a locked chapter or level.
inline constexpr Seconds ChapterNoticeBarDelayTime = 1s;
inline constexpr Seconds ChapterNoticeBarScaleBigTime = 0.15s;
inline constexpr Seconds ChapterNoticeBarScaleSmallTime = 0.15s;
inline constexpr double ChapterNoticeBarOffsetY = -150;
inline constexpr double ChapterNoticeBarIconScale = 1.3;
inline constexpr std::string_view dungeonNoticeIcon = "hint_upgrade_disabl.png";

// The toast of a fleet that arrived or came home.
inline constexpr Seconds ChapterNoticeBarDelayTime_armyDaoda = 2s;
inline constexpr std::string_view armyDaoDaIcon = "wm_antb_10.png";
inline constexpr std::string_view armyGoHomeIcon = "wm_antb_08.png";

// The ticker: points a second, and its place as a fraction of the screen's height.
inline constexpr double scrollMessageSpeed = 50;
inline constexpr double scrollMessagePosYPercent = 0.88;

} // namespace brim::uiConfig
