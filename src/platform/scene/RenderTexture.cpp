/*
 * Paints nodes into a texture that then serves as the sprite's own frame. Painting and reading
 * both go through one helper that opens a render pass on that texture, and a waiting clear colour
 * is used up by the first pass that follows it.
 */
#include "platform/scene/RenderTexture.h"

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Director.h"

namespace brim {

RenderTexture::RenderTexture(Size size, double pixelsPerPoint) {
    const auto pixels = [&](double points) {
        // Keeps each side at one pixel or more: 0.3 points at 1 pixel per point would round to 0.
        return std::max(1, static_cast<int>(std::lround(points * pixelsPerPoint)));
    };
    setFrame(make<SpriteFrame>(
        SpriteFrame{.texture = make<Texture>(pixels(size.width), pixels(size.height)), .size = size}));
}

Ref<Node> RenderTexture::clone() const {
    return make<RenderTexture>(*this);
}

void RenderTexture::paint(Node& node) {
    Renderer& renderer = beginPass();
    node.render(renderer, {});
    renderer.end();
}

Bitmap RenderTexture::read() {
    Renderer& renderer = beginPass();
    Bitmap pixels = renderer.readPixels();
    renderer.end();
    return pixels;
}

// Leaves the pass open, so each caller must end it.
Renderer& RenderTexture::beginPass() {
    Renderer& renderer = director().renderer();
    Texture& texture = *frame()->texture;
    // Taking the colour out of the field lets later passes add to the picture instead of wiping
    // it.
    renderer.begin({&texture, texture.size(), frame()->size}, std::exchange(_pendingClear, std::nullopt));
    return renderer;
}

void RenderTexture::draw(Renderer& renderer, const DrawState& state) {
    // The texture does not hold the waiting colour yet, so the box is filled with it directly.
    if (_pendingClear)
        renderer.fillRect(localBox(), state.tinted(*_pendingClear));
    else
        Sprite::draw(renderer, state);
}

} // namespace brim
