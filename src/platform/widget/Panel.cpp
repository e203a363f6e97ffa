/*
 * Fills the box with the tinted background unless that is fully transparent, then draws the frame
 * over it.
 */
#include "platform/widget/Panel.h"

#include "platform/render/Renderer.h"

namespace brim {

void Panel::draw(Renderer& renderer, const DrawState& state) {
    if (_background.a > 0)
        renderer.fillRect(localBox(), state.tinted(_background));
    if (_frame)
        renderer.drawFrame(*_frame, localBox(), state);
}

} // namespace brim
