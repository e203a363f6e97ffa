#pragma once

#include "platform/scene/Node.h"
#include "platform/text/TextBlock.h"

namespace brim {

/// A text as a plain node, anchored at its centre. It is as large as its text until `setSize` gives it a box.
class Label : public Node, public TextBlock {
public:
    explicit Label(std::string_view text = {}, const TextStyle& style = {});

    Ref<Node> clone() const override { return make<Label>(*this); }

    /// A side that is 0 follows the text; the style's overflow says what happens at the others.
    void setSize(Size box) override { setTextBox(box); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override { drawText(renderer, state); }
    void onTextChanged() override { Node::setSize(textLayout().size()); }
};

} // namespace brim
