#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextStyle.h"

namespace brim {

class FontFace;

/// A glyph before lines are broken. Lengths are in ems.
struct ShapedGlyph {
    /// Null for a glyph of a bitmap font, whose id is its character, and for a line feed.
    const FontFace* face = nullptr;
    uint32_t id = 0;
    /// The byte of the text at which its cluster begins.
    uint32_t cluster = 0;
    double advance = 0;
    Vec2 offset;
    /// Its bidi level: odd runs right to left.
    uint8_t level = 0;
    bool isSpace = false;
    bool isLineFeed = false;
    bool mayBreakBefore = false;
    /// The break before it follows a hyphen, which a line takes only when it has no other.
    bool followsHyphen = false;
};

/// Turns a text into glyphs in reading order: picks a font for each character, and resolves directions, ligatures,
/// marks and the places where a line may break. It keeps its buffers, so a warm one allocates nothing.
class Shaper {
public:
    Shaper();
    ~Shaper();

    /// The result is good until the next call. Finding breaks is skipped for a text that will not wrap.
    std::span<const ShapedGlyph> shape(std::string_view text, const TextStyle& style, bool findBreaks);

private:
    struct Libraries;

    /// One UTF-16 unit of the text. Units that agree in face, script and level are shaped together.
    struct Unit {
        uint32_t byte = 0;
        const FontFace* face = nullptr;
        uint32_t script = 0;
        uint8_t level = 0;
        bool mayBreakBefore = false;
    };

    void decode(std::string_view text, const TextStyle& style);
    void resolveDirections(const TextStyle& style);
    void resolveParagraph(size_t begin, size_t end, uint8_t level);
    void markBreaks();
    void shapeOutlines(const TextStyle& style);
    void shapeRun(size_t begin, size_t end, const TextStyle& style);
    void shapeBitmap(const TextStyle& style);
    ShapedGlyph glyphAt(size_t unit) const;

    std::unique_ptr<Libraries> _libraries;
    std::u16string _text;
    std::vector<Unit> _units;
    std::vector<ShapedGlyph> _glyphs;
};

} // namespace brim
