/*
 * Hands the pill the time left on every call, but sets its prefix and colours only when the
 * activity's state differs from the one kept in `_state`.
 */
#include "app/ui/components/ActivityCountdown.h"

#include "app/config/text.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/rules/activities.h"
#include "app/ui/components/TimeLeft.h"
#include "platform/layout/Layouts.h"

namespace brim {

namespace {

constexpr Color kWaitingGrey{150, 150, 150};

} // namespace

std::optional<double> ActivityCountdown::show(const proto::GActivtyItem& item, std::string_view beginText) {
    auto& pill = get<TimeLeft>("TimeLeft_activity");
    const auto left = rules::activityTimeLeft(item, gameTime());
    // `_state` starts empty, so the first call sets them whatever the state is. A different
    // `beginText` alone is not picked up until the state changes.
    if (std::exchange(_state, item.nState) != item.nState) {
        const bool isRunning = item.nState == rules::kActivityRunning;
        pill.setPrefix(getText(isRunning ? "EndInTips" : beginText));
        const Color color = isRunning ? themeColor("amount") : kWaitingGrey;
        pill.get("Text_time").setColor(color);
        pill.get("Image_clock").setColor(color);
    }
    pill.show(left);
    return left;
}

REGISTER_COMPONENT(ActivityCountdown);

} // namespace brim
