#include "platform/widget/CheckBox.h"

#include "platform/render/Renderer.h"
#include "platform/text/Fonts.h"

namespace brim {
namespace {

constexpr double kCaptionGap = 10;
constexpr Color kPressedTint = Color::hex(0xc4c4cc);

} // namespace

void CheckBox::setOffFrame(std::string_view name) {
    _off = frameNamed(name);
    onTextChanged();
    refit();
}

void CheckBox::onClicked() {
    _isChecked = !_isChecked;
    _slots.onChange(_isChecked);
}

void CheckBox::onTextChanged() {
    const Size picture = _off ? _off->size : Size();
    const Size caption = string().empty() ? Size() : measureText(string(), style());
    setNaturalSize({picture.width + (string().empty() ? 0 : kCaptionGap + caption.width),
                    std::max(picture.height, caption.height)});
    notify(NodeChange::Content);
}

void CheckBox::refit() {
    const double pictureWidth = _off ? std::min(_off->size.width, _off->size.width * height() / _off->size.height) : 0;
    setTextBox({std::max(1.0, width() - pictureWidth - kCaptionGap), height()});
}

Rect CheckBox::pictureBox() const {
    if (!_off)
        return {};
    const Size shown = _off->size * std::min({1.0, width() / _off->size.width, height() / _off->size.height});
    const double x = string().empty()             ? (width() - shown.width) / 2
                     : fonts().readsRightToLeft() ? width() - shown.width
                                                  : 0;
    return {{x, (height() - shown.height) / 2}, shown};
}

void CheckBox::draw(Renderer& renderer, const DrawState& state) {
    DrawState look = isPressed() ? state.tinted(kPressedTint) : state;
    look.isGrey = state.isGrey || !isEnabled();
    const Rect box = pictureBox();
    if (const FrameRef& frame = _isChecked ? _on : _off)
        renderer.drawFrame(*frame, box, look);
    drawText(renderer, look, {fonts().readsRightToLeft() ? 0 : box.right() + kCaptionGap, 0});
}

} // namespace brim
