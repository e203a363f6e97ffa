/*
 * Draws a frame into the widget's box by the chosen fit, and passes the frame's size on as the
 * natural size.
 */
#include "platform/widget/Image.h"

#include "platform/render/Renderer.h"

namespace brim {

Image::Image(std::string_view frameName) {
    setAnchor(kCenter);
    setFrame(frameName);
}

void Image::setFrame(FrameRef frame) {
    // Compared before the old frame is replaced. Clearing the frame does not count as another
    // size.
    const bool isOtherSize = frame && (!_frame || frame->size != _frame->size);
    _frame = std::move(frame);
    if (_frame)
        setNaturalSize(_frame->size);
    if (isOtherSize)
        notify(NodeChange::Content);
}

void Image::sizeToFrame() {
    forgetOwnSize();
    setFrame(_frame);
}

void Image::draw(Renderer& renderer, const DrawState& state) {
    if (!_frame || localBox().isEmpty())
        return;
    const Vec2 stretch(width() / _frame->size.width, height() / _frame->size.height);
    switch (_fit) {
    case ImageFit::Stretch:
        return renderer.drawFrame(*_frame, localBox(), state);
    case ImageFit::Tile:
        return renderer.drawTiled(*_frame, localBox(), state);
    case ImageFit::Contain: {
        // A 100 x 50 frame in a 200 x 200 box has stretches 2 and 4; the lesser shows it at 200 x
        // 100.
        const Size shown = _frame->size * std::min(stretch.x, stretch.y);
        return renderer.drawQuad(*_frame->texture, _frame->area, {size().center() - shown.center(), shown}, state);
    }
    case ImageFit::Cover: {
        // In that same box this is (0.25, 0.5): the middle half of the picture's width and its
        // full height.
        const Vec2 halfKept = stretch / (2 * std::max(stretch.x, stretch.y));
        return renderer.drawQuad(*_frame->texture, _frame->area.part(kCenter - halfKept, kCenter + halfKept),
                                 localBox(), state);
    }
    }
}

} // namespace brim
