#pragma once

#include "platform/widget/Widget.h"

namespace brim {

/// How a picture fills a box that is not its own size.
enum class ImageFit {
    Stretch, ///< In nine slices if the frame has insets.
    Contain, ///< As large as fits with its shape kept, centred.
    Cover,   ///< Fills the box with its shape kept, and loses what sticks out.
    Tile
};

/// A picture, anchored at its centre. It has its frame's size until it is given one.
class Image : public Widget {
public:
    explicit Image(std::string_view frameName = {});

    Ref<Node> clone() const override { return make<Image>(*this); }

    const FrameRef& frame() const { return _frame; }
    std::string_view frameName() const { return nameOf(_frame); }
    /// An empty name clears it.
    void setFrame(std::string_view name) { setFrame(frameNamed(name)); }
    void setFrame(FrameRef frame);
    /// Takes the size of its frame again, and of those that it is given later.
    void sizeToFrame();
    void setFit(ImageFit fit) { _fit = fit; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    FrameRef _frame;
    ImageFit _fit = ImageFit::Stretch;
};

} // namespace brim
