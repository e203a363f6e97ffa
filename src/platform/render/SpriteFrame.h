#pragma once

#include <string>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace brim {

class Texture;

/// A part of a texture, in fractions of its size from its top left corner.
struct TextureArea {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;

    bool operator==(const TextureArea&) const = default;

    /// The point at these fractions of the area, counted like a node's: from the lower left.
    Vec2 at(Vec2 fractions) const {
        return {left + (right - left) * fractions.x, bottom + (top - bottom) * fractions.y};
    }
    /// The area between two such points.
    TextureArea part(Vec2 lowerLeft, Vec2 upperRight) const {
        const Vec2 low = at(lowerLeft), high = at(upperRight);
        return {static_cast<float>(low.x), static_cast<float>(high.y), static_cast<float>(high.x),
                static_cast<float>(low.y)};
    }
};

/// One picture: where it lies on its sheet, and how large it is in points.
struct SpriteFrame {
    Ref<Texture> texture;
    TextureArea area;
    Size size;
    /// The borders that keep their size when the picture is stretched.
    Insets insets;
    std::string name;

    bool isSliced() const { return insets != Insets(); }
};

using FrameRef = Ref<const SpriteFrame>;

} // namespace brim
