#pragma once

#include "platform/render/SpriteFrame.h"
#include "platform/scene/Node.h"

namespace brim {

/// A picture, anchored at its centre. It has its frame's size until it is given one; then the picture is stretched,
/// in nine slices if the frame has insets. A missing picture is reported and draws nothing.
class Sprite : public Node {
public:
    Sprite();
    /// "x.png", "#x.png" or a path.
    explicit Sprite(std::string_view frameName);
    explicit Sprite(FrameRef frame);

    Ref<Node> clone() const override { return make<Sprite>(*this); }

    const FrameRef& frame() const { return _frame; }
    /// Empty without a frame.
    std::string_view frameName() const { return _frame ? std::string_view(_frame->name) : std::string_view(); }
    /// An empty name clears it.
    void setFrame(std::string_view name);
    void setFrame(FrameRef frame);

    void setSize(Size size) override;
    /// Takes the size of its frame again, and of those that it is given later.
    void sizeToFrame();
    /// Repeats the picture over the box instead of stretching it.
    void setTiled(bool isTiled) { _isTiled = isTiled; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    FrameRef _frame;
    bool _hasOwnSize = false;
    bool _isTiled = false;
};

} // namespace brim
