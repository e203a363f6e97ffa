#include "platform/text/TextLayout.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/text/BitmapFont.h"
#include "platform/text/FontFace.h"
#include "platform/text/Fonts.h"
#include "platform/text/Shaper.h"
#include "platform/text/utf8.h"

namespace brim {
namespace {

constexpr double kUnbounded = std::numeric_limits<double>::infinity();
/// A text fits the box that was measured from it, whatever rounding did in between.
constexpr double kSlack = 0.01;
/// Shrinking stops at half the type's size, and never goes below the smallest type that the game shows.
constexpr double kSmallestShrink = 0.5;
constexpr double kShrinkStep = 0.5;
constexpr double kGameLineHeight = 1.2;
constexpr double kSystemLineHeight = 1.35;

/// The glyphs of one line, in reading order. Its width is in ems.
struct Span {
    size_t begin = 0;
    size_t end = 0;
    double width = 0;
};

double fractionOf(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5 : 1;
}

double fractionOf(VerticalAlign align) {
    return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Middle ? 0.5 : 1;
}

} // namespace

/// Does the work of TextLayout::set, in buffers that all layouts share.
class TextLayout::Typesetter {
public:
    void set(TextLayout& layout, std::string_view text, const TextStyle& style, Size box) {
        _style = &style;
        _box = box;
        _textLength = text.size();
        _fontSize = style.font == FontKind::Bitmap ? BitmapFont::named(style.bitmapFont).height() : style.size;
        const auto shaped = _shaper.shape(text, style, isBounded());
        _glyphs.assign(shaped.begin(), shaped.end());

        breakLines();
        if (style.overflow == Overflow::Shrink && isBounded())
            shrink();
        layout._isCut = style.overflow == Overflow::Ellipsis && isBounded() && cut();
        measure(layout);
        place(layout);
    }

private:
    bool isBounded() const { return _style->overflow != Overflow::Grow && _box.width > 0; }

    double lineHeight() const {
        const double ems = _style->font == FontKind::Bitmap ? 1
                           : _style->font == FontKind::Game ? kGameLineHeight
                                                            : kSystemLineHeight;
        return std::max(1.0, std::round(_fontSize * ems * _style->lineSpacing));
    }

    size_t linesInBox() const { return static_cast<size_t>(std::max(1.0, (_box.height + kSlack) / lineHeight())); }
    double widthInEms() const { return (_box.width + kSlack) / _fontSize; }

    double widestLine() const { return std::ranges::max_element(_spans, {}, &Span::width)->width * _fontSize; }

    void breakLines() {
        const bool wraps = isBounded() && (_style->overflow == Overflow::Wrap || linesInBox() > 1);
        _spans.clear();
        for (size_t begin = 0; begin <= _glyphs.size();)
            begin = takeLine(begin, wraps ? widthInEms() : kUnbounded);
    }

    /// Adds the line that starts at a glyph, and answers where the next one starts.
    size_t takeLine(size_t begin, double limit) {
        size_t wordBreak = begin, hyphenBreak = begin, clusterBreak = begin, end = begin;
        double width = 0;
        for (; end < _glyphs.size() && !_glyphs[end].isLineFeed; ++end) {
            const ShapedGlyph& glyph = _glyphs[end];
            // "Speed-up" stays whole when a space earlier on the line can take the break.
            if (glyph.mayBreakBefore)
                (glyph.followsHyphen ? hyphenBreak : wordBreak) = end;
            if (end > begin && glyph.cluster != _glyphs[end - 1].cluster)
                clusterBreak = end;
            width += glyph.advance;
            // A word that is wider than the box is split, unless smaller type may still save it.
            const bool splits = _style->overflow != Overflow::Shrink || _splitsWords;
            const size_t wordOrHyphen = wordBreak > begin ? wordBreak : hyphenBreak;
            const size_t next = wordOrHyphen > begin || !splits ? wordOrHyphen : clusterBreak;
            if (width > limit && !glyph.isSpace && next > begin) {
                _spans.push_back(withoutTrailingSpaces(begin, next));
                return next;
            }
        }
        _spans.push_back(width > limit ? withoutTrailingSpaces(begin, end) : Span{begin, end, width});
        return end + 1;
    }

    Span withoutTrailingSpaces(size_t begin, size_t end) const {
        while (end > begin && _glyphs[end - 1].isSpace)
            --end;
        Span span{begin, end};
        for (size_t i = begin; i < end; ++i)
            span.width += _glyphs[i].advance;
        return span;
    }

    /// Without a height, the lines that the text itself asks for are not held against it.
    bool fits() const {
        return widestLine() <= _box.width + kSlack && (_box.height <= 0 || _spans.size() <= linesInBox());
    }

    void shrink() {
        const double smallest = std::min(_fontSize, std::max(kSmallestTextSize, _fontSize * kSmallestShrink));
        while (!fits() && _fontSize > smallest) {
            _fontSize = std::max(smallest, _fontSize - kShrinkStep);
            _splitsWords = _fontSize == smallest;
            breakLines();
        }
        _splitsWords = false;
    }

    /// Ends the last line that the box holds with an ellipsis, if anything had to be left out.
    bool cut() {
        if (_spans.size() <= linesInBox() && widestLine() <= _box.width + kSlack)
            return false;
        _spans.resize(std::min(_spans.size(), linesInBox()));
        const auto ellipsis = _shaper.shape(_style->font == FontKind::Bitmap ? "..." : "…", *_style, false);
        double room = widthInEms();
        for (const ShapedGlyph& glyph : ellipsis)
            room -= glyph.advance;

        Span& last = _spans.back();
        size_t end = last.begin;
        for (; end < _glyphs.size() && !_glyphs[end].isLineFeed && _glyphs[end].advance <= room; ++end)
            room -= _glyphs[end].advance;
        while (end > last.begin && end < _glyphs.size() && _glyphs[end].cluster == _glyphs[end - 1].cluster)
            --end;
        last = withoutTrailingSpaces(last.begin, end);

        const uint32_t cluster = byteOf(last.end);
        const uint8_t level = last.end > last.begin ? _glyphs[last.end - 1].level : 0;
        _glyphs.resize(last.end);
        for (ShapedGlyph glyph : ellipsis) {
            glyph.cluster = cluster;
            glyph.level = level;
            _glyphs.push_back(glyph);
            last.width += glyph.advance;
        }
        last.end = _glyphs.size();
        _textLength = cluster;
        return true;
    }

    uint32_t byteOf(size_t glyph) const {
        return glyph < _glyphs.size() ? _glyphs[glyph].cluster : static_cast<uint32_t>(_textLength);
    }

    void measure(TextLayout& layout) const {
        const Size text(widestLine(), lineHeight() * static_cast<double>(_spans.size()));
        const bool grows = _style->overflow == Overflow::Grow;
        const auto side = [grows](double box, double needed) {
            return grows || box <= 0 ? std::max(box, needed) : box;
        };
        layout._fontSize = _fontSize;
        layout._textSize = text;
        layout._size = {side(_box.width, text.width), side(_box.height, text.height)};
        // One line may be a little higher than its box: the air above and below its letters is part of it.
        const double needed = text.width == 0 ? 0 : _spans.size() == 1 ? _fontSize : text.height;
        layout._overflows =
            (_box.width > 0 && text.width > _box.width + kSlack) || (_box.height > 0 && needed > _box.height + kSlack);
    }

    /// About as many letters as fill the box, if it has a width: a label that is given other texts, as a row of a
    /// list that is reused is, then makes its room once for what its box can show.
    size_t boxful() const {
        constexpr double kNarrowLetter = 0.5;
        constexpr size_t kMost = 160;
        if (_box.width <= 0 || _fontSize <= 0)
            return 0;
        const double lines = _box.height > 0 ? std::max(1.0, std::floor(_box.height / lineHeight())) : 1;
        return std::min(kMost, static_cast<size_t>(lines * _box.width / (_fontSize * kNarrowLetter)));
    }

    /// Capitals are centred in their line, so that a text is centred on a button whatever its font.
    double baselineHeight() const {
        if (_style->font == FontKind::Bitmap)
            return lineHeight() / 2;
        return (lineHeight() - fonts().primary(_style->font, _style->bold).capHeight() * _fontSize) / 2;
    }

    void place(TextLayout& layout) {
        layout._glyphs.clear();
        layout._lines.clear();
        reserveWithRoom(layout._glyphs, std::max(_glyphs.size(), boxful()));
        reserveWithRoom(layout._lines, _spans.size());
        const Size size = layout._size;
        const double height = lineHeight(), baseline = baselineHeight();
        double y = size.height - (size.height - layout._textSize.height) * fractionOf(_style->verticalAlign);
        for (const Span& span : _spans) {
            y -= height;
            const double width = span.width * _fontSize;
            const double x = (size.width - width) * fractionOf(alignment());
            layout._lines.push_back({.begin = byteOf(span.begin),
                                     .end = byteOf(span.end),
                                     .bounds = {x, y, width, height},
                                     .firstGlyph = layout._glyphs.size(),
                                     .glyphCount = span.end - span.begin});
            placeGlyphs(layout, span, {x, y + baseline});
        }
    }

    /// A text aligned to the left is aligned to where lines start: the right, in a language that reads from there,
    /// whatever the script of the text, so that it stays beside what a row puts before it.
    TextAlign alignment() const {
        const bool startsRight = fonts().readsRightToLeft() && !_style->keepsAlignment;
        return _style->align == TextAlign::Left && startsRight ? TextAlign::Right : _style->align;
    }

    void placeGlyphs(TextLayout& layout, const Span& span, Vec2 pen) {
        _levels.clear();
        for (size_t i = span.begin; i < span.end; ++i)
            _levels.push_back(_glyphs[i].level);
        _visualOrder.resize(_levels.size());
        ubidi_reorderVisual(_levels.data(), static_cast<int32_t>(_levels.size()), _visualOrder.data());
        for (const int32_t index : _visualOrder) {
            const ShapedGlyph& glyph = _glyphs[span.begin + static_cast<size_t>(index)];
            layout._glyphs.push_back({.face = glyph.face,
                                      .id = glyph.id,
                                      .cluster = glyph.cluster,
                                      .pen = pen,
                                      .offset = glyph.offset * _fontSize,
                                      .advance = glyph.advance * _fontSize,
                                      .rightToLeft = glyph.level % 2 != 0});
            pen.x += glyph.advance * _fontSize;
        }
    }

    Shaper _shaper;
    std::vector<ShapedGlyph> _glyphs;
    std::vector<Span> _spans;
    std::vector<UBiDiLevel> _levels;
    std::vector<int32_t> _visualOrder;
    const TextStyle* _style = nullptr;
    Size _box;
    size_t _textLength = 0;
    double _fontSize = 0;
    bool _splitsWords = false;
};

void TextLayout::set(std::string_view text, const TextStyle& style, Size box) {
    static Typesetter typesetter;
    typesetter.set(*this, text, style, box);
}

double TextLayout::caretX(const TextLine& line, size_t offset) const {
    const PlacedGlyph* before = nullptr;
    for (const PlacedGlyph& glyph : glyphs(line))
        if (glyph.cluster < offset &&
            (!before || glyph.cluster > before->cluster || (glyph.cluster == before->cluster && !glyph.rightToLeft)))
            before = &glyph;
    if (before)
        return before->pen.x + (before->rightToLeft ? 0 : before->advance);
    const auto first = std::ranges::min_element(glyphs(line), {}, &PlacedGlyph::cluster);
    if (line.glyphCount == 0)
        return line.bounds.x;
    return first->pen.x + (first->rightToLeft ? first->advance : 0);
}

Rect TextLayout::caretAt(size_t offset) const {
    const TextLine& line =
        *std::prev(std::ranges::upper_bound(_lines.begin() + 1, _lines.end(), offset, {}, &TextLine::begin));
    return {caretX(line, offset), line.bounds.y, 0, line.bounds.height};
}

size_t TextLayout::offsetAt(Vec2 point) const {
    const TextLine& line =
        *std::find_if(_lines.begin(), _lines.end() - 1, [&](const TextLine& each) { return point.y >= each.bounds.y; });
    size_t nearest = line.end;
    double distance = std::abs(caretX(line, nearest) - point.x);
    for (const PlacedGlyph& glyph : glyphs(line)) {
        const double leadingEdge = glyph.pen.x + (glyph.rightToLeft ? glyph.advance : 0);
        if (std::abs(leadingEdge - point.x) < distance) {
            distance = std::abs(leadingEdge - point.x);
            nearest = glyph.cluster;
        }
    }
    return nearest;
}

Size measureText(std::string_view text, const TextStyle& style, double maxWidth) {
    static TextLayout layout;
    static TextStyle wrapping;
    wrapping = style;
    wrapping.overflow = Overflow::Wrap;
    layout.set(text, wrapping, {maxWidth, 0});
    return layout.textSize();
}

LineBreaks lineBreaks(std::string_view text) {
    static Shaper shaper;
    LineBreaks breaks;
    uint32_t previous = 0;
    for (const ShapedGlyph& glyph : shaper.shape(text, {}, true)) {
        if (glyph.mayBreakBefore && !glyph.followsHyphen)
            breaks.words.push_back(glyph.cluster);
        if (glyph.cluster != previous)
            breaks.letters.push_back(glyph.cluster);
        previous = glyph.cluster;
    }
    // Glyphs that read from right to left come in the order in which they are drawn.
    for (auto* list : {&breaks.words, &breaks.letters}) {
        std::ranges::sort(*list);
        list->erase(std::ranges::unique(*list).begin(), list->end());
        std::erase(*list, 0);
    }
    return breaks;
}

bool hasRightToLeftLetters(std::string_view text) {
    for (size_t offset = 0; offset < text.size();) {
        const auto direction = u_charDirection(static_cast<UChar32>(utf8::next(text, offset)));
        if (direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC)
            return true;
    }
    return false;
}

} // namespace brim
