#pragma once

#include <string>
#include <vector>

#include "platform/render/Bitmap.h"

namespace brim {

/// Pixels on the graphics card. They go there when first drawn, so making and changing a texture needs no OpenGL.
class Texture {
public:
    /// Coverage is one byte to a pixel, drawn as white of that opacity.
    enum class Format { Color, Coverage };

    /// Transparent, to be written or drawn into.
    Texture(int width, int height, Format format = Format::Color);
    explicit Texture(const Bitmap& pixels);
    /// A picture among the resources, which is read only when it is needed.
    Texture(std::string path, int width, int height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int width() const { return _width; }
    int height() const { return _height; }
    Size size() const { return {_width, _height}; }

    /// Replaces the pixels whose top left corner is at x, y.
    void write(int x, int y, const Bitmap& pixels);
    /// The same in the texture's own format, row after row without gaps.
    void write(int x, int y, int width, int height, std::span<const uint8_t> bytes);
    /// Whether coordinates beyond 0..1 wrap around.
    void setRepeats(bool repeats);

    /// Sends the pixels to the card now, if there is one, so that the first drawing does not have to.
    void preload();
    bool isLoaded() const { return _name != 0; }
    /// Frees the card's copy of a resource, which is read again if it is drawn again. Other textures stay.
    void unload();

    struct Usage {
        size_t count = 0;
        size_t bytes = 0;
    };
    /// All that lies on the card.
    static Usage usage() { return _usage; }
    /// Every texture that exists, on the card or not yet.
    static size_t liveCount() { return _liveCount; }

private:
    friend class Material;
    friend class Renderer;

    struct Patch {
        int x;
        int y;
        int width;
        int height;
        std::vector<uint8_t> bytes;
    };

    /// Brings the card's copy up to date, and leaves it bound to the active unit.
    void bind();
    void create();
    void release();
    size_t bytesPerPixel() const { return _format == Format::Color ? sizeof(Color) : 1; }

    static Usage _usage;
    static size_t _liveCount;

    std::string _path;
    int _width;
    int _height;
    Format _format = Format::Color;
    std::vector<Patch> _unsent;
    bool _repeats = false;
    bool _isWrapSent = false;
    unsigned _name = 0;
    unsigned _context = 0;
};

} // namespace brim
