#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/text/TextStyle.h"

namespace brim {

class FontFace;

struct PlacedGlyph {
    /// Null for a glyph of a bitmap font, whose id is its character.
    const FontFace* face = nullptr;
    uint32_t id = 0;
    /// The byte of the text at which its cluster begins.
    uint32_t cluster = 0;
    /// The pen, on the baseline, and the glyph's own offset from it.
    Vec2 pen;
    Vec2 offset;
    double advance = 0;
    bool rightToLeft = false;
};

struct TextLine {
    /// The bytes of the text that it shows, without the line feed or the blanks at which it was wrapped.
    size_t begin = 0;
    size_t end = 0;
    Rect bounds;
    size_t firstGlyph = 0;
    size_t glyphCount = 0;
};

/// A text broken into lines and aligned in a box, in points from the box's lower left corner. It draws nothing.
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, Size box = {}) { set(text, style, box); }

    /// Lays another text out in the same buffers.
    void set(std::string_view text, const TextStyle& style, Size box);

    /// The box, with its free sides filled in.
    Size size() const { return _size; }
    /// What the lines themselves cover. An empty text is one line high.
    Size textSize() const { return _textSize; }
    /// The style's size, or less if the text was shrunk.
    double fontSize() const { return _fontSize; }
    /// Whether the lines reach beyond a side of the box that is not free. A text that was cut does not.
    bool overflows() const { return _overflows; }
    bool isCut() const { return _isCut; }

    /// Never empty once a text is set.
    std::span<const TextLine> lines() const { return _lines; }
    /// Line by line, from left to right.
    std::span<const PlacedGlyph> glyphs() const { return _glyphs; }
    /// How many glyphs it has room for without growing.
    size_t glyphRoom() const { return _glyphs.capacity(); }
    std::span<const PlacedGlyph> glyphs(const TextLine& line) const {
        return glyphs().subspan(line.firstGlyph, line.glyphCount);
    }

    /// Where a caret before this byte stands: a rectangle without width, one line high.
    Rect caretAt(size_t offset) const;
    /// The byte before which a caret is nearest to the point.
    size_t offsetAt(Vec2 point) const;

private:
    class Typesetter;

    double caretX(const TextLine& line, size_t offset) const;

    std::vector<PlacedGlyph> _glyphs;
    std::vector<TextLine> _lines;
    Size _size;
    Size _textSize;
    double _fontSize = 0;
    bool _overflows = false;
    bool _isCut = false;
};

/// The size of a text in this style, wrapped at `maxWidth` unless that is 0.
Size measureText(std::string_view text, const TextStyle& style, double maxWidth = 0);

/// The bytes, in order, before which a line of a text may begin.
struct LineBreaks {
    /// Where its language breaks lines: after a blank, between two Chinese characters, between two Thai words. Not
    /// after a hyphen, which a line takes only when it has nothing else.
    std::vector<size_t> words;
    /// Between any two letters, each with its marks: for a word that is wider than a line.
    std::vector<size_t> letters;
};
LineBreaks lineBreaks(std::string_view text);

/// Whether the text has a letter of a script that reads from the right. In a language that reads from there, such a
/// text reads from the right as a whole; any other reads from the left.
bool hasRightToLeftLetters(std::string_view text);

/// Room for `count` items and half as many again, made at once: a label that is given texts a little longer than
/// its last (a row of a list that is reused, a counter) then grows its buffers once rather than at each new text.
template <class T>
void reserveWithRoom(std::vector<T>& items, size_t count) {
    if (items.capacity() < count)
        items.reserve(count + count / 2);
}

} // namespace brim
