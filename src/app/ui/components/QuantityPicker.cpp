/*
 * Keeps one whole number in step across a slider, two buttons and a field. What the player does
 * goes through `pick`, which fires `onChange` only if the number differs; `setValue` and
 * `setLimits` go straight to `show` and fire nothing.
 */
#include "app/ui/components/QuantityPicker.h"

#include "app/config/language.h"
#include "app/util/numbers.h"
#include "platform/text/utf8.h"
#include "platform/widget/EditBox.h"
#include "platform/widget/Slider.h"

namespace brim {

void QuantityPicker::wire() {
    onTap("Button_minus", [this] {
        // At the floor the same value is picked again, which fires nothing.
        pick(_value > _limits.minusFloor.value_or(_limits.least) ? _value - 1 : _value, _stepsMoveSlider);
    });
    onTap("Button_plus", [this] { pick(_value < _limits.most ? _value + 1 : _value, _stepsMoveSlider); });
    get<Slider>("Slider_quantity").setOnChange(bind([this](int64_t value) {
        // The slider's range starts at 0, so its value is raised to the floor last: with `least`
        // 1, `most` 0 and a slider floor of 5, it picks 5.
        pick(std::max(within(value), _limits.sliderFloor.value_or(_limits.least)), !_sliderKeepsPlace);
    }));
    // Only whole numbers are read, and held within the limits: a fraction changes nothing, a negative is the least.
    get<EditBox>("TextField_quantity").setOnEnded(bind([this](const std::string& typed) {
        // Even when the quantity stays as it was, `pick` writes it to the field again and so
        // replaces the unreadable text.
        pick(within(typedCount(typed).value_or(_limits.unreadable.value_or(_value))));
    }));
    setLimits(_limits);
}

void QuantityPicker::setLimits(Limits limits) {
    _limits = limits;
    auto& slider = get<Slider>("Slider_quantity");
    // The slider can move even when nothing fits, and then gives its own least once it is past half way.
    const int64_t sliderFloor = limits.sliderFloor.value_or(0);
    slider.setRounding(limits.most >= sliderFloor ? limits.sliderRounding : Slider::Rounding::Nearest);
    slider.setRange(0, std::max(limits.most, sliderFloor));
    setValue(_value);
}

void QuantityPicker::setSliderKeepsPlace(bool keepsPlace) {
    _sliderKeepsPlace = keepsPlace;
    get<Slider>("Slider_quantity").setSnaps(!keepsPlace);
}

void QuantityPicker::setGrouped(bool isGrouped) {
    _isGrouped = isGrouped;
    const std::string_view mark = utils::thousandsSeparator();
    size_t offset = 0;
    // The field takes a single character as its mark, so only the first of the separator is used,
    // and 0 where there is no grouping.
    get<EditBox>("TextField_quantity").setGroupMark(isGrouped && !mark.empty() ? utf8::next(mark, offset) : 0);
    show(_value, false);
}

std::optional<int64_t> QuantityPicker::typedCount(std::string_view typed) const {
    if (!_isGrouped)
        return parseInteger(trim(typed));
    // Where the language groups with a point, "1.234" reads as 1234; commas go in any language.
    return parseInteger(trim(replaceAll(replaceAll(typed, utils::thousandsSeparator(), ""), ",", "")));
}

void QuantityPicker::setValue(int64_t value) {
    show(within(value));
}

int64_t QuantityPicker::within(int64_t value) const {
    // `least` is applied last, so it wins when the limits cross: `least` 1 and `most` 0 give 1 for
    // every value.
    return std::max(std::min(value, _limits.most), _limits.least);
}

void QuantityPicker::show(int64_t value, bool movesSlider) {
    _value = value;
    if (movesSlider)
        get<Slider>("Slider_quantity").setValue(_value);
    get<EditBox>("TextField_quantity")
        .setString(_isGrouped ? utils::thousands(static_cast<double>(_value)) : std::to_string(_value));
}

void QuantityPicker::pick(int64_t value, bool movesSlider) {
    const int64_t before = _value;
    show(value, movesSlider);
    if (_value != before)
        _slots.onChange(_value);
}

REGISTER_COMPONENT(QuantityPicker);

} // namespace brim
