/*
 * Drives a pooled bar layout: the fraction is set on each call, the caption when the seconds
 * differ from the last ones.
 */
#include "app/modules/city/TimerBar.h"

#include "app/util/times.h"

namespace brim {

// `_layout` is declared before `_bar`, so it already owns the node when the bar is looked up in
// it.
TimerBar::TimerBar(Pooled<Node> layout) : _layout(std::move(layout)), _bar(_layout->get<Bar>("Image_bar")) {}

void TimerBar::show(double fraction, int secondsLeft) {
    _bar.setFraction(fraction);
    if (std::exchange(_secondsShown, secondsLeft) != secondsLeft)
        _bar.setCaption(utils::durationText(secondsLeft));
}

} // namespace brim
