#pragma once

#include <optional>

#include "platform/render/Bitmap.h"
#include "platform/scene/Sprite.h"

namespace brim {

/// A sprite whose picture is painted with other nodes. It starts transparent; its clones show the same picture.
class RenderTexture : public Sprite {
public:
    explicit RenderTexture(Size size, double pixelsPerPoint = 1);

    void clear(Color color) { _pendingClear = color; }
    /// Draws a node and its children now, as if it were a child of this one. Blend::Replace cuts holes.
    void paint(Node& node);
    /// To crop or to save.
    Bitmap read();

    Ref<Node> clone() const override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Renderer& beginPass();

    /// A clearing waits for the next painting, so that a plain mask costs no pass.
    std::optional<Color> _pendingClear = kTransparent;
};

} // namespace brim
