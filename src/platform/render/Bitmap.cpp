#include "platform/render/Bitmap.h"

#include <csetjmp>
#include <cstdio>

#include <SDL_image.h>
#include <png.h>

namespace brim {
namespace {

constexpr int kJpegQuality = 90;
/// The largest texture that every phone can hold. It also bounds what a picture from the web can cost.
constexpr int kLargestSide = 4096;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

Color straight(Color color) {
    if (color.a == 0 || color.a == 255)
        return color;
    const auto scale = [&](int channel) { return static_cast<uint8_t>(std::min(255, channel * 255 / color.a)); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

Surface readSurface(std::string_view bytes) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (stream && IMG_isPNG(stream.get()))
        return own(IMG_LoadPNG_RW(stream.get()));
    if (stream && IMG_isJPG(stream.get()))
        return own(IMG_LoadJPG_RW(stream.get()));
    return own(nullptr);
}

/// The pictures are many and looked at on the machine that made them, so they are written quickly rather than small:
/// the least effort of deflate, and one filter for every row in place of a search for each row's best.
bool writePng(std::FILE* file, const Color* pixels, int width, int height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(pixels + static_cast<size_t>(y) * width));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, premultiplied(fill)) {}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    const Surface file = readSurface(bytes);
    if (!file || file->w > kLargestSide || file->h > kLargestSide)
        return std::nullopt;
    const Surface rgba = own(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        return std::nullopt;
    Bitmap bitmap(rgba->w, rgba->h);
    // SDL names one format here, but treats the three colours alike: only the place of alpha matters.
    SDL_PremultiplyAlpha(rgba->w, rgba->h, SDL_PIXELFORMAT_ARGB8888, rgba->pixels, rgba->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap._pixels.data(), rgba->w * sizeof(Color));
    return bitmap;
}

Bitmap Bitmap::cropped(const Rect& area) const {
    const Rect inside = area.intersection({Vec2(), size()});
    Bitmap part(static_cast<int>(inside.width), static_cast<int>(inside.height));
    for (int y = 0; y < part._height; ++y)
        for (int x = 0; x < part._width; ++x)
            part.at(x, y) = at(static_cast<int>(inside.x) + x, static_cast<int>(inside.y) + y);
    return part;
}

bool Bitmap::save(const std::filesystem::path& path) const {
    if (_pixels.empty())
        return false;
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    if (path.extension() == ".jpg" || path.extension() == ".jpeg") {
        // A JPEG has no alpha, and premultiplied colours are the picture on black.
        std::vector<Color> pixels = _pixels;
        const Surface surface = own(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), _width, _height, 32,
                                                                       _width * sizeof(Color), SDL_PIXELFORMAT_RGBA32));
        return surface && IMG_SaveJPG(surface.get(), path.c_str(), kJpegQuality) == 0;
    }
    std::vector<Color> pixels(_pixels.size());
    std::ranges::transform(_pixels, pixels.begin(), straight);
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    return file && writePng(file.get(), pixels.data(), _width, _height) && std::fflush(file.get()) == 0;
}

} // namespace brim
