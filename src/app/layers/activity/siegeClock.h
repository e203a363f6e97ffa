#pragma once

// The countdown of the siege's pages: to its start while it is coming, to its end while it runs.

#include <cmath>
#include <optional>
#include <utility>

#include "app/config/text.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/util/times.h"
#include "platform/widget/Text.h"
#include "protocol/records/GActivtyItem.h"

namespace brim::siege {

/// Rewrites its label only when the whole seconds change, so a screen may tick it every frame. In a state other
/// than coming or running the label keeps its text.
class Clock {
public:
    void tick(Text& label, const proto::GActivtyItem& activity) {
        constexpr int kComing = 0, kRunning = 1;
        if (activity.nState != kComing && activity.nState != kRunning)
            return;
        const bool isRunning = activity.nState == kRunning;
        const double left = (isRunning ? activity.nEndTime : activity.nNextTime) - gameTime();
        const double whole = std::floor(std::max(left, 0.0));
        if (std::exchange(_shown, whole) == whole)
            return;
        label.setString(getText(isRunning ? "EndInTips" : "BeginInTips") + utils::durationText(whole));
    }

private:
    std::optional<double> _shown;
};

} // namespace brim::siege
