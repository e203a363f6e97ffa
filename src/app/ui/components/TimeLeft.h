#pragma once

#include <optional>
#include <string>

#include "app/ui/Component.h"

namespace brim {

/// The time left of a buff, a skin or anything else that runs out, in its pill.
class TimeLeft final : public ComponentOf<TimeLeft> {
public:
    /// Hidden for none. The text changes only with the whole seconds, so a screen may call it every frame.
    void show(std::optional<double> seconds);
    /// A text before the time, such as "Ends in ".
    void setPrefix(std::string prefix);

private:
    std::optional<double> _wholeSeconds;
    std::string _prefix;
};

} // namespace brim
