/*
 * Parses layout XML into a tree of elements and turns their attributes into typed values. The tree
 * copies its names and values, so it outlives the pugixml document it came from. The typed readers
 * all go through `string`, which marks the attribute as read, and `refuseUnreadAttributes` relies
 * on those marks, so it has to come after the last reader. An absent attribute gives an empty
 * optional, whereas a malformed one throws with the element's file and line.
 */
#include "platform/layout/Element.h"

#include <charconv>

#include <pugixml.hpp>

#include "platform/base/strings.h"
#include "platform/layout/Layouts.h"

namespace brim {
namespace {

/// Turns offsets into line numbers. They must be asked for in rising order.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : _text(text) {}

    int lineAt(size_t offset) {
        for (; _offset < std::min(offset, _text.size()); ++_offset)
            _line += _text[_offset] == '\n';
        return _line;
    }

private:
    std::string_view _text;
    size_t _offset = 0;
    int _line = 1;
};

// Asks for its own line before it goes into its children, in document order, which gives
// LineCounter its rising offsets.
Element convert(pugi::xml_node node, std::string_view file, LineCounter& lines) {
    Element element{.type = node.name(), .body = node.child_value(), .file = std::string(file)};
    // Set before the attributes are read, since `fail` reports this line.
    element.line = lines.lineAt(node.offset_debug());
    for (const auto attribute : node.attributes())
        if (!element.attributes.emplace(attribute.name(), Element::Attribute{attribute.value()}).second)
            element.fail(fmt::format("{} is given twice", attribute.name()));
    for (const auto child : node.children())
        if (child.type() == pugi::node_element)
            element.children.push_back(convert(child, file, lines));
    return element;
}

std::optional<Color> parseHexColor(std::string_view text) {
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    // The test for "#" comes first and keeps `data() + 1` within the text. All the rest must be
    // hex digits: "#12g" stops at the "g" and is refused. A lone "#" gets past this line but not
    // past the length checks.
    if (!text.starts_with('#') || std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        return std::nullopt;
    // The last two digits are the alpha: "#11223344" splits into 0x112233 and 0x44.
    if (text.size() == std::string_view("#rrggbbaa").size())
        return Color::hex(value >> 8, static_cast<uint8_t>(value));
    return text.size() == std::string_view("#rrggbb").size() ? std::optional(Color::hex(value)) : std::nullopt;
}

} // namespace

Element Element::parse(std::string_view xml, std::string_view file) {
    LineCounter lines(xml);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result)
        throw ParseError(file, lines.lineAt(result.offset), result.description());
    return convert(document.document_element(), file, lines);
}

void Element::fail(std::string_view problem) const {
    throw ParseError(file, line, fmt::format("<{}>: {}", type, problem));
}

// Looks at this element alone, not at its children; each element has to be checked by whoever
// reads it.
void Element::refuseUnreadAttributes() const {
    for (const auto& [name, attribute] : attributes)
        if (!attribute.wasRead && !attribute.isFromStyle)
            fail(fmt::format("unknown attribute {}", name));
}

std::optional<std::string_view> Element::string(std::string_view name) const {
    const auto found = attributes.find(name);
    if (found == attributes.end())
        return std::nullopt;
    found->second.wasRead = true;
    return found->second.value;
}

// `fail` doesn't return, so the dereference below it has a value. An empty attribute counts as
// present.
std::string_view Element::required(std::string_view name) const {
    if (!has(name))
        fail(fmt::format("{} is missing", name));
    return *string(name);
}

// An absent attribute is read as empty text, so the callers take an empty list to mean that
// nothing was given.
std::vector<double> Element::numbers(std::string_view name) const {
    std::vector<double> values;
    for (const auto word : words(string(name).value_or(""))) {
        const auto value = parseNumber(word);
        if (!value)
            fail(fmt::format("{}: \"{}\" is no number", name, word));
        values.push_back(*value);
    }
    return values;
}

std::optional<double> Element::number(std::string_view name) const {
    const auto values = numbers(name);
    if (values.size() > 1)
        fail(fmt::format("{} takes one number", name));
    return values.empty() ? std::nullopt : std::optional(values[0]);
}

std::optional<bool> Element::flag(std::string_view name) const {
    // The index becomes the bool, so "false" has to stand first.
    return choice<bool>(name, {"false", "true"});
}

std::optional<Vec2> Element::pair(std::string_view name) const {
    const auto values = numbers(name);
    if (values.size() > 2)
        fail(fmt::format("{} takes one or two numbers", name));
    // With one number, front and back are the same: "4" gives (4, 4) and "4 8" gives (4, 8).
    return values.empty() ? std::nullopt : std::optional(Vec2(values.front(), values.back()));
}

std::optional<Insets> Element::insets(std::string_view name) const {
    const auto values = numbers(name);
    if (values.empty())
        return std::nullopt;
    // One, two and four divide 4; three leaves 1, and more than four leave 4. The empty list has
    // returned above, as a remainder by zero is undefined.
    if (4 % values.size() != 0)
        fail(fmt::format("{} takes one, two or four numbers", name));
    // Missing sides wrap round to the opposite one: for "10 20" the bottom is values[2 % 2] = 10
    // and the left is values[3 % 2] = 20.
    const auto side = [&](size_t clockwiseFromTop) { return values[clockwiseFromTop % values.size()]; };
    return Insets{.left = side(3), .top = side(0), .right = side(1), .bottom = side(2)};
}

std::optional<Color> Element::color(std::string_view name) const {
    const auto value = string(name);
    if (!value)
        return std::nullopt;
    const auto color = value->starts_with('#') ? parseHexColor(*value) : layouts().theme().findColor(*value);
    if (!color)
        fail(fmt::format("{}: \"{}\" is no colour", name, *value));
    return color;
}

std::optional<std::string> Element::text(std::string_view name) const {
    const auto value = string(name);
    if (!value)
        return std::nullopt;
    // "=Play" gives "Play" untranslated, while "play" is looked up as a key.
    return value->starts_with('=') ? std::string(value->substr(1)) : layouts().translate(*value);
}

std::optional<int> Element::indexAmong(std::string_view name, std::initializer_list<std::string_view> names) const {
    const auto value = string(name);
    if (!value)
        return std::nullopt;
    const auto* found = std::ranges::find(names, *value);
    if (found == names.end())
        fail(fmt::format("{} is one of: {}", name, fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

} // namespace brim
