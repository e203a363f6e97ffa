#pragma once

#include <compare>
#include <cstdint>
#include <map>

#include "platform/base/Current.h"
#include "platform/render/SpriteFrame.h"

namespace brim {

class FontFace;
struct GlyphBitmap;

/// The glyphs that have been drawn, packed into a texture. When the page is full it starts another and forgets the old
/// one, which lives on for as long as a text shows it.
class GlyphAtlas : public Current<GlyphAtlas> {
public:
    /// Lengths in a key count in these parts of a pixel.
    static constexpr int kStepsPerPixel = 12;

    struct Key {
        const FontFace* face = nullptr;
        uint32_t glyph = 0;
        int size = 0;
        int outline = 0;
        int shift = 0;

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        /// Null for a glyph without ink.
        Ref<Texture> page;
        TextureArea area;
        /// In pixels from the pen.
        Rect box;
    };

    /// The answer is good until the next call.
    const Entry& get(const Key& key);

private:
    Entry pack(const GlyphBitmap& glyph);
    void makeRoom(int width, int height);

    std::map<Key, Entry> _entries;
    Ref<Texture> _page;
    // Glyphs fill shelves from the left, and shelves fill the page from the top.
    int _x = 0;
    int _shelfTop = 0;
    int _shelfHeight = 0;
};

} // namespace brim
