/*
 * Looks a glyph up by its key, and on a miss rasterizes it, packs it into the current page and
 * remembers where it lies. Space is handed out along a shelf, then on a new shelf below, then on a
 * new page, which empties the map.
 */
#include "platform/text/GlyphAtlas.h"

#include "platform/render/Texture.h"
#include "platform/text/FontFace.h"

namespace brim {
namespace {

constexpr int kPageSize = 2048;
/// Clear pixels around each glyph, so that a scaled one has soft edges and nothing of its neighbours.
constexpr int kMargin = 1;

} // namespace

const GlyphAtlas::Entry& GlyphAtlas::get(const Key& key) {
    if (const auto found = _entries.find(key); found != _entries.end())
        return found->second;
    constexpr double kStep = 1.0 / kStepsPerPixel;
    GlyphBitmap glyph;
    key.face->rasterize(key.glyph, key.size * kStep, key.outline * kStep, key.shift * kStep, glyph);
    Entry entry = pack(glyph);
    // Stored only after packing, since makeRoom may clear the map. An entry with a null page is
    // kept too, which saves rasterizing it again.
    return _entries[key] = std::move(entry);
}

GlyphAtlas::Entry GlyphAtlas::pack(const GlyphBitmap& glyph) {
    const int width = glyph.width + 2 * kMargin, height = glyph.height + 2 * kMargin;
    if (glyph.width == 0 || glyph.height == 0 || std::max(width, height) > kPageSize)
        return {};
    makeRoom(width, height);
    const int x = std::exchange(_x, _x + width);
    _page->write(x + kMargin, _shelfTop + kMargin, glyph.width, glyph.height, glyph.coverage);

    const auto fraction = [](int pixels) { return static_cast<float>(pixels) / kPageSize; };
    // With top 10 and height 10, the padded height is 12 and the box starts at 10 + 1 - 12 = -1.
    return {.page = _page,
            .area = {fraction(x), fraction(_shelfTop), fraction(x + width), fraction(_shelfTop + height)},
            .box = {glyph.left - kMargin, glyph.top + kMargin - height, width, height}};
}

void GlyphAtlas::makeRoom(int width, int height) {
    // At _x 2040 a width of 20 would end at 2060, past 2048, so a new shelf begins.
    if (_x + width > kPageSize) {
        _shelfTop += std::exchange(_shelfHeight, 0);
        _x = 0;
    }
    if (!_page || _shelfTop + height > kPageSize) {
        _page = make<Texture>(kPageSize, kPageSize, Texture::Format::Coverage);
        _entries.clear();
        _x = _shelfTop = _shelfHeight = 0;
    }
    _shelfHeight = std::max(_shelfHeight, height);
}

} // namespace brim
