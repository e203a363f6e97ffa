/*
 * Shows a frame in the node's box, stretched or tiled. Names are resolved to frames first, and one
 * setter then stores the frame and resizes the node, unless a size was set by hand.
 */
#include "platform/scene/Sprite.h"

#include "platform/render/FrameCache.h"
#include "platform/render/Renderer.h"

namespace brim {

Sprite::Sprite() {
    setAnchor(kCenter);
}

Sprite::Sprite(std::string_view frameName) : Sprite() {
    setFrame(frameName);
}

Sprite::Sprite(FrameRef frame) : Sprite() {
    setFrame(std::move(frame));
}

void Sprite::setFrame(std::string_view name) {
    setFrame(name.empty() ? nullptr : frameCache().load(name));
}

void Sprite::setFrame(FrameRef frame) {
    _frame = std::move(frame);
    if (!_hasOwnSize)
        sizeToFrame();
}

void Sprite::setSize(Size size) {
    _hasOwnSize = true;
    Node::setSize(size);
}

void Sprite::sizeToFrame() {
    // Cleared so that later frames set the size too. The base's setter is called because this
    // class's own would raise the flag again.
    _hasOwnSize = false;
    Node::setSize(_frame ? _frame->size : Size());
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!_frame)
        return;
    if (_isTiled)
        renderer.drawTiled(*_frame, localBox(), state);
    else
        renderer.drawFrame(*_frame, localBox(), state);
}

} // namespace brim
