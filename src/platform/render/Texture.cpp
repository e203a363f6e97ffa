/*
 * Holds pixel changes in memory until a texture is bound, and then brings the card's copy up to
 * date. `bind` creates the OpenGL texture if there is none for the live context, sends the waiting
 * patches and then the wrap mode if it changed. `create` and `release` keep the shared usage
 * totals in step.
 */
#include "platform/render/Texture.h"

#include <utility>

#include <GLES3/gl3.h>

#include "platform/base/Errors.h"
#include "platform/base/Files.h"
#include "platform/render/GlProgram.h"

namespace brim {

Texture::Usage Texture::_usage;
size_t Texture::_liveCount = 0;

Texture::Texture(int width, int height, Format format) : _width(width), _height(height), _format(format) {
    ++_liveCount;
}

Texture::Texture(const Bitmap& pixels) : Texture(pixels.width(), pixels.height()) {
    write(0, 0, pixels);
}

Texture::Texture(std::string path, int width, int height) : _path(std::move(path)), _width(width), _height(height) {
    // This constructor doesn't delegate to the first one, so it counts the texture itself.
    ++_liveCount;
}

Texture::~Texture() {
    release();
    --_liveCount;
}

void Texture::write(int x, int y, const Bitmap& pixels) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(pixels.pixels().data());
    write(x, y, pixels.width(), pixels.height(), {bytes, pixels.pixels().size_bytes()});
}

void Texture::write(int x, int y, int width, int height, std::span<const uint8_t> bytes) {
    // The byte count must match exactly: a patch of 4 by 2 pixels takes 32 bytes in colour and 8
    // as coverage.
    if (x < 0 || y < 0 || x + width > _width || y + height > _height ||
        bytes.size() != bytesPerPixel() * width * height)
        fail("the pixels don't fit the texture");
    _unsent.push_back({x, y, width, height, {bytes.begin(), bytes.end()}});
}

void Texture::setRepeats(bool repeats) {
    if (repeats != _repeats)
        _isWrapSent = false;
    _repeats = repeats;
}

void Texture::unload() {
    // Only a texture with a path can get its pixels back from a file.
    if (!_path.empty())
        release();
}

void Texture::preload() {
    if (liveGlContext() != 0)
        bind();
}

void Texture::bind() {
    // A name means something only in the context that made it, so the context is compared too.
    if (_name == 0 || _context != liveGlContext())
        create();
    glBindTexture(GL_TEXTURE_2D, _name);
    // Patches go in the order they were written, so where two overlap the later one wins.
    for (const Patch& patch : _unsent)
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height,
                        _format == Format::Color ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, patch.bytes.data());
    _unsent.clear();
    if (!std::exchange(_isWrapSent, true))
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, _repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Texture::create() {
    // Takes the old copy out of the totals before the new one is added.
    release();
    glGenTextures(1, &_name);
    _usage = {_usage.count + 1, _usage.bytes + bytesPerPixel() * _width * _height};
    _context = liveGlContext();
    _isWrapSent = false;
    glBindTexture(GL_TEXTURE_2D, _name);
    // OpenGL's default minifying filter expects mipmaps, and without them the texture would count
    // as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    if (_format == Format::Coverage) {
        // Copies red to the other channels: a coverage of 128 is read as 128 in all four, which is
        // premultiplied white at about half opacity.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        const std::vector<uint8_t> blank(static_cast<size_t>(_width) * _height);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, _width, _height, 0, GL_RED, GL_UNSIGNED_BYTE, blank.data());
        return;
    }
    std::optional<Bitmap> pixels;
    if (!_path.empty()) {
        pixels = Bitmap::decode(files::read(_path).value_or(""));
        if (!pixels)
            reportMissing("picture", _path);
    }
    // A resource that gave no pixels becomes a blank picture of the declared size, so drawing goes
    // on.
    if (!pixels)
        pixels.emplace(_width, _height);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels->width(), pixels->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels->pixels().data());
}

void Texture::release() {
    if (isLoaded())
        _usage = {_usage.count - 1, _usage.bytes - bytesPerPixel() * _width * _height};
    // A name from an earlier context is merely forgotten, because the same number may belong to
    // another texture in the live one.
    if (_name != 0 && _context == liveGlContext())
        glDeleteTextures(1, &_name);
    _name = 0;
}

} // namespace brim
