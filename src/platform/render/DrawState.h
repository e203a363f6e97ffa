#pragma once

#include "platform/base/Geometry.h"

namespace brim {

class Material;

enum class Blend : uint8_t {
    Normal,
    /// Adds light. It shares a batch with Normal.
    Additive,
    /// Overwrites colour and alpha: a soft hole in a render texture.
    Replace,
    Multiply,
};

constexpr Color operator*(Color a, Color b) {
    const auto scale = [](int x, int y) { return static_cast<uint8_t>((x * y + 127) / 255); };
    return {scale(a.r, b.r), scale(a.g, b.g), scale(a.b, b.b), scale(a.a, b.a)};
}

/// Where and how something is drawn, after its ancestors have had their say.
struct DrawState {
    /// From the node's own space to the screen's points.
    Affine transform;
    /// Tint and opacity.
    Color color;
    Blend blend = Blend::Normal;
    bool isGrey = false;
    const Material* material = nullptr;

    DrawState tinted(Color tint) const { return {transform, color * tint, blend, isGrey, material}; }
    DrawState moved(const Affine& inner) const { return {transform * inner, color, blend, isGrey, material}; }
};

} // namespace brim
