#pragma once

#include "platform/text/TextBlock.h"
#include "platform/widget/Widget.h"

namespace brim {

/// A box that a tap ticks and clears, with a caption after it, which is its TextBlock: to its right, or to its left
/// where the language reads from the right. It is as large as both until
/// it is given a size. Setting it in code fires nothing.
class CheckBox : public Widget, public TextBlock {
public:
    CheckBox() { becomeControl(); }

    Ref<Node> clone() const override { return make<CheckBox>(*this); }

    /// Each is the whole picture of its state.
    void setOffFrame(std::string_view name);
    void setOnFrame(std::string_view name) { _on = frameNamed(name); }

    bool isChecked() const { return _isChecked; }
    void setChecked(bool isChecked) { _isChecked = isChecked; }
    void setOnChange(Callback<void(bool)> callback) { _slots.onChange = std::move(callback); }

    /// Where the box is drawn, in its own points: where lines start, and smaller than its frame only where the widget
    /// is. Alone, it is centred.
    Rect pictureBox() const;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    void onClicked() override;
    void onTextChanged() override;
    void refit() override;

private:
    struct Slots {
        Callback<void(bool)> onChange;
    };

    NotCloned<Slots> _slots;
    FrameRef _off;
    FrameRef _on;
    bool _isChecked = false;
};

} // namespace brim
