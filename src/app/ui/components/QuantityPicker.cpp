#include "app/ui/components/QuantityPicker.h"

#include "platform/widget/EditBox.h"
#include "platform/widget/Slider.h"

namespace brim {

void QuantityPicker::wire() {
    onTap("Button_minus", [this] { pick(_value > _limits.minusFloor.value_or(_limits.least) ? _value - 1 : _value); });
    onTap("Button_plus", [this] { pick(_value + 1); });
    get<Slider>("Slider_quantity").setOnChange(bind([this](int64_t value) { pick(value); }));
    get<EditBox>("TextField_quantity").setOnEnded(bind([this](const std::string& typed) {
        pick(parseInteger(typed).value_or(_value));
    }));
    setLimits(_limits);
}

void QuantityPicker::setLimits(Limits limits) {
    _limits = limits;
    get<Slider>("Slider_quantity").setRange(0, limits.most);
    setValue(_value);
}

void QuantityPicker::setValue(int64_t value) {
    _value = std::max(std::min(value, _limits.most), _limits.least);
    get<Slider>("Slider_quantity").setValue(_value);
    get<EditBox>("TextField_quantity").setString(std::to_string(_value));
}

void QuantityPicker::pick(int64_t value) {
    const int64_t before = _value;
    setValue(value);
    if (_value != before)
        _slots.onChange(_value);
}

REGISTER_COMPONENT(QuantityPicker);

} // namespace brim
