#include "platform/render/Bitmap.h"

#include <SDL_image.h>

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
    const bool isJpeg = path.extension() == ".jpg" || path.extension() == ".jpeg";
    // A JPEG has no alpha, and premultiplied colours are the picture on black.
    std::vector<Color> pixels = _pixels;
    if (!isJpeg)
        std::ranges::transform(pixels, pixels.begin(), straight);
    const Surface surface = own(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), _width, _height, 32,
                                                                   _width * sizeof(Color), SDL_PIXELFORMAT_RGBA32));
    if (!surface || pixels.empty())
        return false;
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    return (isJpeg ? IMG_SaveJPG(surface.get(), path.c_str(), kJpegQuality)
                   : IMG_SavePNG(surface.get(), path.c_str())) == 0;
}

} // namespace brim
