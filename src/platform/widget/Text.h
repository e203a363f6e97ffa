#pragma once

#include "platform/text/TextBlock.h"
#include "platform/widget/Widget.h"

namespace brim {

/// A label that can take touches, anchored at its centre. It is as large as its text until `setSize` gives it a box.
class Text : public Widget, public TextBlock {
public:
    explicit Text(std::string_view text = {}, const TextStyle& style = {});

    Ref<Node> clone() const override { return make<Text>(*this); }

    /// A side that is 0 follows the text; the style's overflow says what happens at the others.
    void setSize(Size box) override { setTextBox(box); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override { drawText(renderer, state); }
    void onTextChanged() override {
        setNaturalSize(textLayout().size());
        notify(NodeChange::Content);
    }
};

} // namespace brim
