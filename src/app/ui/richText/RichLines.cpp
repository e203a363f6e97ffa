#include "app/ui/richText/RichLines.h"

#include "platform/base/Errors.h"
#include "platform/render/FrameCache.h"
#include "platform/text/TextLayout.h"
#include "platform/text/utf8.h"

namespace brim {

/// Fills the lines from the first element to the last. Every step places something, so it always comes to an end.
class RichLines::Wrapper {
public:
    Wrapper(std::vector<Line>& lines, double width) : _lines(lines), _width(width) { newLine(); }

    void add(size_t index, const RichElement& element, const TextStyle& base) {
        _element = index;
        _style = styleOf(element, base);
        if (element.kind == RichElement::Kind::LineBreak)
            feedLine();
        else if (element.kind == RichElement::Kind::Image)
            addImage(element);
        else
            addText(element.content);
    }

private:
    double room() const { return _width - _lines.back().size.width; }
    double widthOf(std::string_view words) const { return measureText(words, _style).width; }
    void newLine() { _lines.emplace_back(); }

    void feedLine() {
        _lines.back().endsInLineFeed = true;
        newLine();
    }

    void place(Piece piece) {
        Line& line = _lines.back();
        line.size = {line.size.width + piece.size.width, std::max(line.size.height, piece.size.height)};
        line.pieces.push_back(std::move(piece));
    }

    void place(std::string_view words) {
        place({.element = _element, .words = std::string(words), .size = measureText(words, _style)});
    }

    /// One that is wider than any line stands alone on its own.
    void addImage(const RichElement& element) {
        const FrameRef frame = frameCache().findShipped(element.content);
        if (!frame)
            return reportMissing("picture", element.content);
        const Size size = frame->size * element.scale;
        if (size.width > room() && !_lines.back().pieces.empty())
            newLine();
        place({.element = _element, .frame = frame, .size = size});
    }

    void addText(std::string_view text) {
        _text = text;
        _breaks = lineBreaks(text);
        if (_breaks.words.empty())
            addWhole();
        else
            addWords();
    }

    /// A text in which no line may break moves to the next line whole, and is cut only if it is wider than a line.
    void addWhole() {
        if (widthOf(_text) > room())
            newLine();
        splitByLetters(0, _text.size());
    }

    /// Lines break where the language lets them: after a blank, or between two Chinese characters.
    void addWords() {
        for (size_t begin = 0; begin < _text.size();) {
            size_t fitting = begin;
            for (size_t end = wordEnd(begin); fitting < _text.size() && widthOf(slice(begin, end)) < room();) {
                fitting = end;
                end = wordEnd(end);
            }
            if (fitting > begin)
                place(slice(begin, fitting));
            begin = fitting;
            if (begin == _text.size())
                return;
            newLine();
            if (const size_t end = wordEnd(begin); widthOf(slice(begin, end)) >= _width) {
                splitByLetters(begin, end);
                begin = end;
            }
        }
    }

    /// A word takes the blank after it along.
    size_t wordEnd(size_t from) const {
        const auto next = std::ranges::upper_bound(_breaks.words, from);
        return next == _breaks.words.end() ? _text.size() : *next;
    }

    std::string_view slice(size_t begin, size_t end) const { return _text.substr(begin, end - begin); }

    void splitByLetters(size_t begin, size_t end) {
        while (begin < end) {
            const size_t piece = longestPrefix(begin, end);
            place(slice(begin, piece));
            begin = piece;
            if (begin < end || room() <= 0)
                newLine();
        }
    }

    /// Where the most letters that fit the line end, but at least one. A letter keeps its marks.
    size_t longestPrefix(size_t begin, size_t end) const {
        const auto first = std::ranges::upper_bound(_breaks.letters, begin);
        const std::span inside(first, std::ranges::lower_bound(first, _breaks.letters.end(), end));
        const auto fits = [&](size_t letterEnd) { return widthOf(slice(begin, letterEnd)) <= room(); };
        const auto tooMany = std::ranges::partition_point(inside, fits);
        if (tooMany == inside.end())
            return fits(end) || inside.empty() ? end : inside.back();
        return tooMany == inside.begin() ? *tooMany : *std::prev(tooMany);
    }

    std::vector<Line>& _lines;
    double _width;
    size_t _element = 0;
    std::string_view _text;
    LineBreaks _breaks;
    TextStyle _style;
};

RichLines::RichLines(std::span<const RichElement> elements, const TextStyle& base, double width) {
    Wrapper wrapper(_lines, width);
    for (size_t i = 0; i < elements.size(); ++i)
        wrapper.add(i, elements[i], base);

    // A line that the text leaves empty is as high as the first, if anything follows. One that wrapping left has no
    // height.
    double depth = 0;
    for (Line& line : _lines) {
        if (line.pieces.empty() && line.endsInLineFeed)
            line.size.height = _lines.front().size.height;
        depth += line.size.height;
        if (!line.pieces.empty())
            _size = {std::max(_size.width, line.size.width), depth};
    }
}

TextStyle RichLines::styleOf(const RichElement& element, const TextStyle& base) {
    TextStyle style = base;
    style.color = element.color.value_or(base.color);
    style.size = element.size.value_or(base.size);
    if (element.outline)
        style.outline = {element.outline->color, element.outline->width};
    style.align = TextAlign::Left;
    style.overflow = Overflow::Grow;
    return style;
}

} // namespace brim
