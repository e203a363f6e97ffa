#pragma once

#include <cstdint>

#include "platform/widget/Bar.h"

namespace brim {

/// A bar with a knob that picks a whole number. The range is 0 to 100 at first, so that the value is a percentage.
/// Setting anything in code fires nothing. Its box holds the knob; the track is centred in it.
class Slider : public Bar {
public:
    /// How a place of the knob between two whole numbers is read.
    enum class Rounding { Nearest, Down, Up };

    /// Its minus stands at the left and its plus at the right in every language, so it fills from the left, unless it
    /// is told to fill from where lines start: then its knob starts there too, and a drag towards where they end raises
    /// it.
    Slider() {
        becomeControl();
        setKeepsOrder(true);
    }

    Ref<Node> clone() const override { return make<Slider>(*this); }

    void setKnobFrame(std::string_view name) { _knob = frameNamed(name); }
    void setTrackHeight(double height) { _trackHeight = height; }

    int64_t minimum() const { return _minimum; }
    int64_t maximum() const { return _maximum; }
    /// Keeps the value as far as the range allows. A maximum below the minimum is raised to it.
    void setRange(int64_t minimum, int64_t maximum);
    int64_t value() const;
    void setValue(int64_t value);
    void setRounding(Rounding rounding) { _rounding = rounding; }
    /// Whether a drag leaves the knob on the place of the whole number it picks, or where the finger is. Setting a
    /// value in code always puts the knob on its place.
    void setSnaps(bool snaps) { _snaps = snaps; }

    /// Each new value that the player picks.
    void setOnChange(Callback<void(int64_t)> callback) { _slots.onChange = std::move(callback); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    void handleTouch(TouchPhase phase, const Touch& touch) override;

private:
    struct Slots {
        Callback<void(int64_t)> onChange;
    };

    Size knobSize() const;
    void slideTo(Vec2 world);

    NotCloned<Slots> _slots;
    FrameRef _knob;
    double _trackHeight = 22;
    int64_t _minimum = 0;
    int64_t _maximum = 100;
    Rounding _rounding = Rounding::Nearest;
    bool _snaps = true;
};

} // namespace brim
