/*
 * Sets a node up with a size and a colour, and fills its box with the state it is handed at each
 * draw.
 */
#include "platform/scene/ColorLayer.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"

namespace brim {

ColorLayer::ColorLayer(Color color) : ColorLayer(color, screenSize()) {}

ColorLayer::ColorLayer(Color color, Size size) {
    setSize(size);
    setColor(color);
    setOpacity(color.a);
    setCascadeColor(false);
    setCascadeOpacity(false);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.fillRect(localBox(), state);
}

} // namespace brim
