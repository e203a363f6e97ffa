/*
 * Shows a countdown in whole seconds, and remembers the last one written to tell whether the text
 * has to change.
 */
#include "app/ui/components/TimeLeft.h"

#include <cmath>

#include "app/util/times.h"

namespace brim {

void TimeLeft::show(std::optional<double> seconds) {
    setVisible(seconds.has_value());
    if (!seconds)
        return;
    const double whole = std::floor(std::max(*seconds, 0.0));
    // 59.9 and 59.2 both floor to 59, so the second of them writes nothing.
    if (std::exchange(_wholeSeconds, whole) != whole)
        setText("Text_time", _prefix + utils::durationText(whole));
}

void TimeLeft::setPrefix(std::string prefix) {
    // The exchange has already stored the new prefix, so this compares old with new. Forgetting
    // the second makes the next show() write.
    if (std::exchange(_prefix, std::move(prefix)) != _prefix)
        _wholeSeconds.reset();
}

REGISTER_COMPONENT(TimeLeft);

} // namespace brim
