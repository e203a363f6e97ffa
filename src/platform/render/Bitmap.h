#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"

namespace brim {

/// Pixels in memory: rows from the top, colours premultiplied by their alpha.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = kTransparent);

    /// From the bytes of a PNG or JPEG file. Nothing if they are neither.
    static std::optional<Bitmap> decode(std::string_view bytes);

    int width() const { return _width; }
    int height() const { return _height; }
    Size size() const { return {_width, _height}; }
    Color& at(int x, int y) { return _pixels[y * _width + x]; }
    Color at(int x, int y) const { return _pixels[y * _width + x]; }
    std::span<Color> pixels() { return _pixels; }
    std::span<const Color> pixels() const { return _pixels; }

    /// The part of `area` (pixels from the top left) that lies inside.
    Bitmap cropped(const Rect& area) const;
    /// Writes a JPEG if the name ends in ".jpg" or ".jpeg", else a PNG. Makes missing folders.
    [[nodiscard]] bool save(const std::filesystem::path& path) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Color> _pixels;
};

constexpr Color premultiplied(Color color) {
    const auto scale = [&](int channel) { return static_cast<uint8_t>((channel * color.a + 127) / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

} // namespace brim
