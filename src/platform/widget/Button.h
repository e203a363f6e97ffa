#pragma once

#include "platform/text/TextBlock.h"
#include "platform/widget/Widget.h"

namespace brim {

/// A picture with three looks and a title, which is its TextBlock and shrinks to fit. Without a pressed frame it
/// darkens and shrinks a little under the finger, and without a disabled frame it turns grey; its children do so with
/// it. It has its frame's size until it is given one. Flipped, it turns its frames and not its title.
class Button : public Widget, public TextBlock {
public:
    explicit Button(std::string_view frameName = {});

    Ref<Node> clone() const override { return make<Button>(*this); }

    std::string_view frameName() const { return nameOf(_normal); }
    /// An empty name clears a frame.
    void setFrame(std::string_view name);
    void setPressedFrame(std::string_view name) { _pressed = frameNamed(name); }
    void setDisabledFrame(std::string_view name) { _disabled = frameNamed(name); }
    /// Off for a button that is only an area to tap, or that is too large to shrink.
    void setPressFeedback(bool givesFeedback) { _givesFeedback = givesFeedback; }

    const std::string& title() const { return string(); }
    void setTitle(std::string_view title) { setString(title); }
    /// The room between the button's edge and its title's box.
    void setTitlePadding(Insets padding);
    void setPressedTitleColor(Color color) { _pressedTitleColor = color; }
    void setDisabledTitleColor(Color color) { _disabledTitleColor = color; }

    /// Holds the pressed frame and title colour, as the chosen tab does.
    bool isSelected() const { return _isSelected; }
    void setSelected(bool isSelected) { _isSelected = isSelected; }
    /// Off, it looks disabled and still takes clicks.
    bool isBright() const { return _isBright; }
    void setBright(bool isBright) { _isBright = isBright; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    void adjustState(DrawState& state) const override;
    void refit() override;
    void onTextChanged() override { notify(NodeChange::Content); }

private:
    bool looksDisabled() const { return !isEnabled() || !_isBright; }

    FrameRef _normal;
    FrameRef _pressed;
    FrameRef _disabled;
    Insets _titlePadding{12, 0, 12, 0};
    std::optional<Color> _pressedTitleColor;
    Color _disabledTitleColor = Color::hex(0xa3abbf);
    bool _givesFeedback = true;
    bool _isSelected = false;
    bool _isBright = true;
};

} // namespace brim
