#include "app/util/richMarkup.h"

#include <fmt/core.h>

#include <array>

#include "platform/base/strings.h"

namespace brim {
namespace {

/// Unicode keeps these two code points for a program's own use. They stand for the brackets of literal text.
constexpr std::string_view kLiteralOpen = "\xef\xb7\x90";
constexpr std::string_view kLiteralClose = "\xef\xb7\x91";

// Must run only on what goes into an element. Run before parsing, it would let brackets in literal
// words act as tags.
std::string restored(std::string_view text) {
    return replaceAll(replaceAll(text, kLiteralOpen, "<"), kLiteralClose, ">");
}

/// Nothing unless the value is exactly that many numbers between commas.
template <size_t count>
std::optional<std::array<double, count>> numbersOf(std::string_view value) {
    const auto fields = split(value, ',');
    if (fields.size() != count)
        return std::nullopt;
    std::array<double, count> numbers{};
    for (size_t i = 0; i < count; ++i) {
        const auto number = parseNumber(fields[i]);
        // Infinity and NaN are refused here because a clamp passes NaN through, and converting
        // that to a channel is undefined.
        if (!number || !std::isfinite(*number))
            return std::nullopt;
        numbers[i] = *number;
    }
    return numbers;
}

uint8_t channel(double value) {
    return static_cast<uint8_t>(std::clamp(value, 0.0, 255.0));
}

template <class T>
class Stack {
public:
    void push(T value) { _values.push_back(value); }
    // On an empty stack this resizes 0 to 0, so a closing tag without its opening one does no
    // harm.
    void pop() { _values.resize(std::max<size_t>(_values.size(), 1) - 1); }
    std::optional<T> top() const { return _values.empty() ? std::nullopt : std::optional(_values.back()); }

private:
    std::vector<T> _values;
};

// Good for one text, since parse moves the elements out. Each attribute has a stack of its own, so
// tags of different kinds may overlap: in "<color=...>a<size=20>b</color>c</size>" the c keeps its
// size and loses its colour.
class Parser {
public:
    std::vector<RichElement> parse(std::string_view rest) {
        size_t close = rest.find('>');
        while (!rest.empty()) {
            // With no ">" left this wraps to 0, but the branch below then replaces it.
            size_t taken = close + 1;
            if (close == rest.npos || rest[0] != '<' || !applyTag(rest.substr(1, close - 1))) {
                // The search starts at 1, so a "<" that begins no tag is passed as text and the
                // loop always advances. In "<<size=20>x" the first "<" becomes text, and the next
                // turn reads the tag.
                taken = std::min(close == rest.npos ? rest.npos : rest.find('<', 1), rest.size());
                addText(rest.substr(0, taken));
            }
            rest.remove_prefix(taken);
            // The known ">" is shifted along with the text and searched for again only once it has
            // been passed, which spares a fresh scan on each turn.
            close = close == rest.npos ? close : close >= taken ? close - taken : rest.find('>');
        }
        return std::move(_elements);
    }

private:
    using Kind = RichElement::Kind;

    /// False if it is no tag of ours.
    bool applyTag(std::string_view written) {
        // A tag ends before the next begins, which also keeps a run of "<" from being read again and again.
        if (written.find('<') != written.npos)
            return false;
        // Spaces go from the whole tag, so "<size = 20>" is read, but an image's name or a link's
        // words lose theirs too.
        const std::string body = replaceAll(written, " ", "");
        const std::string_view tag = body;
        if (tag.starts_with('/'))
            return close(tag.substr(1));
        const size_t equals = tag.find('=');
        return equals != tag.npos && open(tag.substr(0, equals), tag.substr(equals + 1));
    }

    // A known name with a value of the wrong form falls through to the end and answers false:
    // "<color=255,0,0>" has three numbers instead of four and shows as text. The fourth number of
    // a colour is required but not used. A fntName tag is accepted without effect.
    bool open(std::string_view name, std::string_view value) {
        const auto number = numbersOf<1>(value);
        if (const auto c = numbersOf<4>(value); c && name == "color")
            _colors.push({channel((*c)[0]), channel((*c)[1]), channel((*c)[2])});
        else if (const auto o = numbersOf<5>(value); o && name == "outline")
            _outlines.push({{channel((*o)[0]), channel((*o)[1]), channel((*o)[2]), channel((*o)[3])},
                            std::clamp((*o)[4], 0.0, RichElement::kMostOutline)});
        else if (number && name == "size")
            _sizes.push(std::clamp(number->front(), RichElement::kLeastSize, RichElement::kMostSize));
        else if (number && name == "scale")
            _scales.push(std::clamp(number->front(), RichElement::kLeastScale, RichElement::kMostScale));
        else if (number && name == "tag")
            _tags.push(number->front());
        else if (name == "img")
            add(Kind::Image, value).scale = _scales.top().value_or(1);
        else if (name == "link")
            addLink(split(value, '|'));
        else
            return name == "fntName";
        return true;
    }

    // The last three names have no stack, so their closing tags are just swallowed. An unknown
    // name answers false and shows as text.
    bool close(std::string_view name) {
        if (name == "color")
            _colors.pop();
        else if (name == "outline")
            _outlines.pop();
        else if (name == "size")
            _sizes.pop();
        else if (name == "scale")
            _scales.pop();
        else if (name == "tag")
            _tags.pop();
        else
            return name == "fntName" || name == "img" || name == "link";
        return true;
    }

    // The reference points into the vector and holds only until the next element is added, so
    // callers use it at once.
    RichElement& add(Kind kind, std::string_view content) {
        _elements.push_back({.kind = kind, .content = restored(content), .color = _colors.top(), .tag = _tags.top()});
        return _elements.back();
    }

    void addLink(const std::vector<std::string_view>& fields) {
        add(Kind::Link, fields[0]).url = restored(fields.size() > 1 ? fields[1] : "");
    }

    /// Only the first line feed ends a line of the layout; the others stay inside their element.
    void addText(std::string_view text) {
        // "a\nb\nc" gives the text "a", a line break and the text "b\nc".
        const size_t feed = text.find('\n');
        addWords(text.substr(0, feed));
        if (feed == text.npos)
            return;
        _elements.push_back({.kind = Kind::LineBreak});
        addWords(text.substr(feed + 1));
    }

    void addWords(std::string_view words) {
        if (words.empty())
            return;
        RichElement& element = add(Kind::Text, words);
        element.size = _sizes.top();
        element.outline = _outlines.top();
    }

    std::vector<RichElement> _elements;
    Stack<Color> _colors;
    Stack<RichElement::Outline> _outlines;
    Stack<double> _sizes;
    Stack<double> _scales;
    Stack<double> _tags;
};

} // namespace

std::vector<RichElement> parseRichMarkup(std::string_view markup) {
    return Parser().parse(markup);
}

std::string richLiteral(std::string_view words) {
    return replaceAll(replaceAll(words, "<", kLiteralOpen), ">", kLiteralClose);
}

std::string richColored(std::string_view words, Color color) {
    // The words are made literal first, so a "</color>" inside them cannot end the colour early.
    return fmt::format("<color={},{},{},255>{}</color>", color.r, color.g, color.b, richLiteral(words));
}

} // namespace brim
