#pragma once

#include "platform/scene/Node.h"

namespace brim {

/// A rectangle of one colour, whose alpha becomes the node's opacity. Its children take over neither.
class ColorLayer : public Node {
public:
    /// As large as the screen.
    explicit ColorLayer(Color color);
    ColorLayer(Color color, Size size);

    Ref<Node> clone() const override { return make<ColorLayer>(*this); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

} // namespace brim
