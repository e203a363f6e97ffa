/*
 * Shows a short message whose kind sets its timing, and for a chapter notice also its offset, icon
 * size and sound. The texts and images are filled first, then the inherited toast plays the panel.
 */
#include "app/ui/Toast.h"
#include "framework/Audio.h"

namespace brim {

/// The ordinary toast: a line of text, with an icon or without.
class NoticeLayer final : public Toast {
public:
    void open(const route::NoticeLayer& route) {
        initUI("ui/Node/node_result_info");
        const bool isTextOnly =
            route.isIconVisible || route.type1 == NoticeKind::buildTips || route.type1 == NoticeKind::helpedTips;
        setShown("Image_icon", !isTextOnly && !route.spriteName.empty());
        setImage("Image_icon", isTextOnly ? "" : route.spriteName);
        setText("Text_des", route.str);

        // A copy, since the route is const and a chapter notice shifts the panel further.
        Vec2 offset = route.pos;
        if (route.type1 == NoticeKind::ChapterNotice) {
            offset.y += uiConfig::ChapterNoticeBarOffsetY;
            node("Image_icon").setScale(uiConfig::ChapterNoticeBarIconScale);
            audio().playSound("sound/city_buzzerror.wav");
        }
        play(node("Panel_item"), offset, timingOf(route.type1));
        if (route.isBlack)
            setMaskOpacity(kDarkMask);
    }

private:
    static constexpr double kDarkMask = 170;

    // Kinds that name only the stay keep the toast's defaults for the rest, and a kind not listed
    // keeps all of them.
    static Timing timingOf(NoticeKind kind) {
        using namespace uiConfig;
        switch (kind) {
        case NoticeKind::buildTips:
            return {.stay = noticeBarDisplayTime_upgraded};
        case NoticeKind::itemUse:
            return {.stay = noticeBarDisplayTime_itemused};
        case NoticeKind::notUpgraded:
            return {.stay = noticeBarDisplayTime_cannotupgrade};
        case NoticeKind::ChapterNotice:
            // Filled by position, so the three values must follow the order of the fields in
            // Timing.
            return {ChapterNoticeBarScaleBigTime, ChapterNoticeBarDelayTime, ChapterNoticeBarScaleSmallTime};
        case NoticeKind::armyDaoda:
            return {.stay = ChapterNoticeBarDelayTime_armyDaoda};
        default:
            return {};
        }
    }
};
REGISTER_VIEW(NoticeLayer);

} // namespace brim
