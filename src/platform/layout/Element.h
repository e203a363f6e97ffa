#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"

namespace brim {

/// One element of a layout file. Reading an attribute marks it, so that one which nobody read can be refused; a
/// malformed value throws a ParseError with the file and line.
struct Element {
    struct Attribute {
        std::string value;
        /// A style may serve several kinds of element, so what comes from one need not be read.
        bool isFromStyle = false;
        mutable bool wasRead = false;
    };

    std::string type;
    std::map<std::string, Attribute, std::less<>> attributes;
    std::vector<Element> children;
    /// The text between its tags.
    std::string body;
    std::string file;
    int line = 0;

    static Element parse(std::string_view xml, std::string_view file);

    [[noreturn]] void fail(std::string_view problem) const;
    void refuseUnreadAttributes() const;

    bool has(std::string_view name) const { return attributes.contains(name); }
    bool isFromStyle(std::string_view name) const { return has(name) && attributes.find(name)->second.isFromStyle; }
    std::optional<std::string_view> string(std::string_view name) const;
    std::string_view required(std::string_view name) const;
    std::optional<double> number(std::string_view name) const;
    /// "true" or "false".
    std::optional<bool> flag(std::string_view name) const;
    /// "x y", or one number for both.
    std::optional<Vec2> pair(std::string_view name) const;
    /// "all", "vertical horizontal" or "top right bottom left".
    std::optional<Insets> insets(std::string_view name) const;
    /// "#rrggbb", "#rrggbbaa" or a colour of the theme.
    std::optional<Color> color(std::string_view name) const;
    /// The text whose key the attribute names; after a leading "=" the value is the text itself.
    std::optional<std::string> text(std::string_view name) const;

    /// One of `names`, which stand in the order of the enumeration.
    template <class Enum>
    std::optional<Enum> choice(std::string_view name, std::initializer_list<std::string_view> names) const {
        const auto index = indexAmong(name, names);
        return index ? std::optional(static_cast<Enum>(*index)) : std::nullopt;
    }

private:
    std::vector<double> numbers(std::string_view name) const;
    std::optional<int> indexAmong(std::string_view name, std::initializer_list<std::string_view> names) const;
};

} // namespace brim
