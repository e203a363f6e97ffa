#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace brim {

/// A glyph's coverage, top row first. `left` and `top` lead from the pen to its upper left corner; y points up.
struct GlyphBitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

/// One outline font file. Text is shaped in the font's own units, so that a layout is the same at every pixel scale.
class FontFace {
public:
    /// Throws if the file is no font.
    FontFace(FT_LibraryRec_* library, const std::string& path, int index);

    bool has(char32_t character) const;
    hb_font_t* shaper() const { return _shaper.get(); }
    double unitsPerEm() const;
    /// In ems.
    double capHeight() const { return _capHeight; }

    /// Draws a glyph `size` pixels to the em, grown by `outline` pixels and moved right by `shift` of a pixel.
    void rasterize(uint32_t glyph, double size, double outline, double shift, GlyphBitmap& bitmap) const;

private:
    struct Release {
        void operator()(FT_FaceRec_* face) const;
        void operator()(hb_font_t* font) const;
    };

    std::unique_ptr<FT_FaceRec_, Release> _face;
    std::unique_ptr<hb_font_t, Release> _shaper;
    double _capHeight = 0;
};

} // namespace brim
