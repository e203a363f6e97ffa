/*
 * Opens one font file in two libraries: HarfBuzz answers which characters exist and how tall a
 * capital is, and FreeType turns glyphs into coverage bitmaps. Rasterizing loads an outline, grows
 * it if asked, shifts it, renders it and copies the pixels out.
 */
#include "platform/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <cmath>

#include "platform/base/Errors.h"

namespace brim {
namespace {

// Stands in, as a share of the em, for fonts whose H cannot be measured.
constexpr double kUsualCapHeight = 0.7;

/// FreeType counts in 64ths of a pixel.
FT_Pos toFixed(double pixels) {
    // A shift of 0.25 pixels becomes 16.
    return std::lround(pixels * 64);
}

/// Replaces a glyph by the outer border of its stroke, which is the glyph grown on every side.
void grow(FT_Glyph& glyph, double pixels) {
    FT_Stroker stroker = nullptr;
    // Without a stroker the glyph stays as it was, and is drawn without growth.
    if (FT_Stroker_New(glyph->library, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, toFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The first flag picks the outer border, and the second frees the glyph that is replaced.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

void copyOut(const FT_BitmapGlyphRec& from, GlyphBitmap& to) {
    to.left = from.left;
    to.top = from.top;
    to.width = static_cast<int>(from.bitmap.width);
    to.height = static_cast<int>(from.bitmap.rows);
    to.coverage.resize(static_cast<size_t>(to.width * to.height));
    // Copied row by row because the source's rows may be padded: pitch is the distance between
    // their starts, while the copy is packed to the width.
    for (int row = 0; row < to.height; ++row)
        std::copy_n(from.bitmap.buffer + row * from.bitmap.pitch, to.width, to.coverage.begin() + row * to.width);
}

} // namespace

void FontFace::Release::operator()(FT_FaceRec_* face) const {
    FT_Done_Face(face);
}

void FontFace::Release::operator()(hb_font_t* font) const {
    hb_font_destroy(font);
}

FontFace::FontFace(FT_LibraryRec_* library, const std::string& path, int index) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), index, &face) != 0)
        fail("cannot open the font " + path);
    _face.reset(face);

    hb_blob_t* file = hb_blob_create_from_file(path.c_str());
    hb_face_t* tables = hb_face_create(file, static_cast<unsigned>(index));
    _shaper.reset(hb_font_create(tables));
    // The font holds its own reference to the tables, and they to the file, so only the local
    // references end here.
    hb_face_destroy(tables);
    hb_blob_destroy(file);

    hb_codepoint_t capital = 0;
    hb_glyph_extents_t extents{};
    const bool measured =
        hb_font_get_nominal_glyph(shaper(), 'H', &capital) && hb_font_get_glyph_extents(shaper(), capital, &extents);
    // HarfBuzz measures in font units by default, so an H of 1400 in an em of 2000 gives 0.7. The
    // FreeType face must be set by now, as it supplies the em.
    _capHeight = measured ? extents.y_bearing / unitsPerEm() : kUsualCapHeight;
}

bool FontFace::has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper(), character, &glyph);
}

double FontFace::unitsPerEm() const {
    return _face->units_per_EM;
}

// Although const, this changes the face's current size and glyph slot, so calls on one face must
// not overlap.
void FontFace::rasterize(uint32_t glyph, double size, double outline, double shift, GlyphBitmap& bitmap) const {
    // An empty size is what the caller sees if any step below fails.
    bitmap.width = bitmap.height = 0;
    FT_Glyph picture = nullptr;
    // Light hinting sharpens horizontal edges and leaves widths as they were shaped.
    if (FT_Set_Char_Size(_face.get(), 0, toFixed(size), 0, 0) != 0 ||
        FT_Load_Glyph(_face.get(), glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(_face->glyph, &picture) != 0)
        return;
    if (outline > 0)
        grow(picture, outline);
    // Moves the outline by part of a pixel before rendering, so the coverage itself reflects the
    // shift.
    FT_Vector origin{toFixed(shift), 0};
    if (FT_Glyph_To_Bitmap(&picture, FT_RENDER_MODE_NORMAL, &origin, true) == 0)
        copyOut(*reinterpret_cast<FT_BitmapGlyph>(picture), bitmap);
    // On success the bitmap has taken the outline's place in this pointer, and on failure the
    // outline is still there; either way one release is enough.
    FT_Done_Glyph(picture);
}

} // namespace brim
