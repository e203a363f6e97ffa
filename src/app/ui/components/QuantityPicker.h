#pragma once

#include "app/ui/Component.h"
#include "platform/widget/Slider.h"

namespace brim {

/// Picks a whole number with a slider, a minus and a plus button, and a field to type in.
class QuantityPicker final : public ComponentOf<QuantityPicker> {
public:
    struct Limits {
        int64_t least = 1;
        /// Below `least`, the quantity stays at `least`.
        int64_t most = 0;
        /// Where the minus button stops, if that is not at `least`.
        std::optional<int64_t> minusFloor;
        /// The least that the slider picks, even where that is above `most`.
        std::optional<int64_t> sliderFloor;
        /// What a typed text that is no whole number gives; without it the quantity stays as it was.
        std::optional<int64_t> unreadable;
        /// How the slider reads a place between two quantities.
        Slider::Rounding sliderRounding = Slider::Rounding::Nearest;
    };

    /// Keeps the quantity as far as the limits allow.
    void setLimits(Limits limits);
    /// Writes the quantity with its thousands apart, as the language writes them, and reads a typed one past those
    /// marks and past commas.
    void setGrouped(bool isGrouped);
    /// Whether the slider follows the minus and plus buttons; it always follows a typed count and `setValue`.
    void setStepsMoveSlider(bool isMoving) { _stepsMoveSlider = isMoving; }
    /// Whether the knob stays where the finger lets it go, rather than on the place of the quantity it picks.
    void setSliderKeepsPlace(bool keepsPlace);
    int64_t most() const { return _limits.most; }

    int64_t value() const { return _value; }
    /// Within the limits. Like `setLimits`, it fires nothing.
    void setValue(int64_t value);
    /// Each new quantity that the player picks.
    void setOnChange(Callback<void(int64_t)> callback) { _slots.onChange = std::move(callback); }

private:
    struct Slots {
        Callback<void(int64_t)> onChange;
    };

    void wire() override;
    int64_t within(int64_t value) const;
    std::optional<int64_t> typedCount(std::string_view typed) const;
    void show(int64_t value, bool movesSlider = true);
    /// Shows a value that the caller has held within the limits, and tells the screen of a change.
    void pick(int64_t value, bool movesSlider = true);

    NotCloned<Slots> _slots;
    Limits _limits;
    int64_t _value = 1;
    bool _stepsMoveSlider = true;
    bool _sliderKeepsPlace = false;
    bool _isGrouped = false;
};

} // namespace brim
