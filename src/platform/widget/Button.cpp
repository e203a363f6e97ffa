#include "platform/widget/Button.h"

#include "platform/render/Renderer.h"

namespace brim {
namespace {

constexpr Color kPressedTint = Color::hex(0xc4c4cc);
/// A small button shrinks by the factor, a large one by no more than the points.
constexpr double kPressedScale = 0.94;
constexpr double kMostPressedShrink = 10;

} // namespace

Button::Button(std::string_view frameName) {
    becomeControl();
    setAdjustsState(true);
    setStyle({.font = FontKind::Game, .bold = true, .align = TextAlign::Center, .overflow = Overflow::Shrink});
    setFrame(frameName);
}

void Button::setFrame(std::string_view name) {
    _normal = frameNamed(name);
    if (_normal)
        setNaturalSize(_normal->size);
}

void Button::setTitlePadding(Insets padding) {
    _titlePadding = padding;
    refit();
}

void Button::refit() {
    setTextBox({std::max(1.0, width() - _titlePadding.left - _titlePadding.right),
                std::max(1.0, height() - _titlePadding.top - _titlePadding.bottom)});
}

void Button::adjustState(DrawState& state) const {
    if (looksDisabled() && !_disabled)
        state.isGrey = true;
    if (!isPressed() || _pressed || !_givesFeedback)
        return;
    const double scale = std::max(kPressedScale, 1 - kMostPressedShrink / std::max({width(), height(), 1.0}));
    const Vec2 shift = size().center() * (1 - scale);
    state = state.moved({scale, 0, 0, scale, shift.x, shift.y}).tinted(kPressedTint);
}

void Button::draw(Renderer& renderer, const DrawState& state) {
    const SpriteFrame* frame = _normal.get();
    Color titleColor = style().color;
    const bool looksPressed = _isSelected || isPressed();
    if (looksDisabled() && !_isSelected) {
        frame = _disabled ? _disabled.get() : frame;
        titleColor = _disabledTitleColor;
    } else if (looksPressed) {
        frame = _pressed ? _pressed.get() : frame;
        titleColor = _pressedTitleColor.value_or(titleColor);
    }
    if (frame)
        renderer.drawFrame(*frame, localBox(), state);
    // A flip turns the frame, as a cut corner turns with the reading, and never the title.
    const DrawState upright = isFlippedX() ? state.moved({.a = -1, .tx = width()}) : state;
    drawText(renderer, upright, {_titlePadding.left, _titlePadding.bottom}, titleColor);
}

} // namespace brim
