/*
 * Turns a finger's place on the bar into a whole number. No number is stored: the bar's fraction
 * is the state, and value() works the number out from it and the range at each read. A touch goes
 * through handleTouch() to slideTo(), which moves the fraction and reports a changed number;
 * draw() places the knob by the same geometry in reverse.
 */
#include "platform/widget/Slider.h"

#include <cmath>

#include "platform/render/Renderer.h"

namespace brim {

void Slider::setRange(int64_t minimum, int64_t maximum) {
    // Read before the limits change, since the same fraction means another number afterwards: 50
    // of 0 to 100 would become 100 of 0 to 200.
    const int64_t kept = value();
    _minimum = minimum;
    _maximum = std::max(minimum, maximum);
    setValue(kept);
}

int64_t Slider::value() const {
    // A knob set to a whole number reads it back, whatever the fraction lost on the way.
    constexpr double kSlack = 1e-6;
    // For 29 of 0 to 100 this gives 28.999999999999996, which Down would read as 28 without the
    // slack.
    const double exact = fraction() * static_cast<double>(_maximum - _minimum);
    switch (_rounding) {
    case Rounding::Down:
        return _minimum + static_cast<int64_t>(std::floor(exact + kSlack));
    case Rounding::Up:
        return _minimum + static_cast<int64_t>(std::ceil(exact - kSlack));
    case Rounding::Nearest:
        break;
    }
    return _minimum + std::llround(exact);
}

void Slider::setValue(int64_t value) {
    if (_maximum == _minimum)
        setFraction(_maximum > 0 ? 1 : 0);
    else
        setFraction(static_cast<double>(std::clamp(value, _minimum, _maximum) - _minimum) /
                    static_cast<double>(_maximum - _minimum));
}

Size Slider::knobSize() const {
    return _knob ? _knob->size : Size();
}

void Slider::handleTouch(TouchPhase phase, const Touch& touch) {
    // Asked before the base call, which forgets the finger when the touch ends.
    const bool wasFollowing = isFollowing(touch);
    if (wasFollowing && phase != TouchPhase::Cancelled)
        slideTo(touch.position);
    Widget::handleTouch(phase, touch);
    if (phase == TouchPhase::Began && isFollowing(touch)) {
        captureTouch(touch);
        slideTo(touch.position);
    }
}

void Slider::slideTo(Vec2 world) {
    if (!isUsable())
        return;
    const int64_t before = value();
    const double knobWidth = knobSize().width;
    const double x = toLocal(world).x;
    // The knob's centre travels the width less one knob: at width 200 and knob 40, x = 100 gives
    // (100 - 20) / 160 = 0.5.
    setFraction(((fillsFromRight() ? width() - x : x) - knobWidth / 2) / (width() - knobWidth));
    if (_snaps)
        setValue(value());
    if (value() != before)
        _slots.onChange(value());
}

void Slider::draw(Renderer& renderer, const DrawState& state) {
    DrawState look = state;
    look.isGrey = state.isGrey || !isEnabled();
    const Size knob = knobSize();
    // The knob's distance from the side that the bar fills from.
    const double knobReach = knob.width / 2 + fraction() * (width() - knob.width);
    const double knobX = fillsFromRight() ? width() - knobReach : knobReach;
    const double trackHeight = std::min(_trackHeight, height());
    const Rect track(0, (height() - trackHeight) / 2, width(), trackHeight);
    drawBar(renderer, look, track, fraction() > 0 ? knobReach / width() : 0);
    drawText(renderer, look);
    if (_knob)
        renderer.drawFrame(*_knob, {Vec2(knobX, height() / 2) - knob.center(), knob}, look);
}

} // namespace brim
