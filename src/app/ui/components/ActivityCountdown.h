#pragma once

#include <optional>
#include <string>

#include "app/ui/Component.h"
#include "protocol/records/GActivtyItem.h"

namespace brim {

/// An activity's countdown: "Ends in" and the time to its end while it runs, the begin text and the time to its
/// start, in grey, while it waits; hidden in any other state. It rewrites its text only when the whole seconds change,
/// so a screen may show it every frame.
class ActivityCountdown final : public ComponentOf<ActivityCountdown> {
public:
    static constexpr std::string_view kBeginText = "BeginInDotTips";

    /// Answers the seconds left on the game clock, below zero once the time has passed; none in another state.
    std::optional<double> show(const proto::GActivtyItem& item, std::string_view beginText = kBeginText);

private:
    std::optional<int> _state;
};

} // namespace brim
