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
        else if (element.content.find(' ') == std::string::npos)
            addWhole(element.content);
        else
            addWords(element.content);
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

    /// A text without blanks moves to the next line whole, and is cut only if it is wider than a line.
    void addWhole(std::string_view text) {
        if (widthOf(text) > room())
            newLine();
        splitByCharacters(text);
    }

    void addWords(std::string_view rest) {
        while (!rest.empty()) {
            size_t fitting = 0;
            for (size_t end = wordEnd(rest, 0); fitting < rest.size() && widthOf(rest.substr(0, end)) < room();) {
                fitting = end;
                end = wordEnd(rest, end);
            }
            if (fitting > 0)
                place(rest.substr(0, fitting));
            rest.remove_prefix(fitting);
            if (rest.empty())
                return;
            newLine();
            if (const std::string_view word = rest.substr(0, wordEnd(rest, 0)); widthOf(word) >= _width) {
                splitByCharacters(word);
                rest.remove_prefix(word.size());
            }
        }
    }

    /// A word takes the blank after it along.
    static size_t wordEnd(std::string_view text, size_t from) {
        return std::min(text.find(' ', from), text.size() - 1) + 1;
    }

    void splitByCharacters(std::string_view rest) {
        while (!rest.empty()) {
            const std::string_view piece = longestPrefix(rest);
            place(piece);
            rest.remove_prefix(piece.size());
            if (!rest.empty() || room() <= 0)
                newLine();
        }
    }

    /// The most characters that fit the line, but at least one. It measures no more than twice as many.
    std::string_view longestPrefix(std::string_view text) const {
        constexpr size_t kFirstGuess = 32;
        const auto fits = [&](size_t characters) { return widthOf(utf8::prefix(text, characters)) <= room(); };
        size_t fitting = 1, tooMany = kFirstGuess;
        for (; fits(tooMany); tooMany *= 2) {
            if (utf8::prefix(text, tooMany).size() == text.size())
                return text;
            fitting = tooMany;
        }
        while (tooMany - fitting > 1) {
            const size_t middle = (fitting + tooMany) / 2;
            (fits(middle) ? fitting : tooMany) = middle;
        }
        return utf8::prefix(text, fitting);
    }

    std::vector<Line>& _lines;
    double _width;
    size_t _element = 0;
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
