#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"

// The mark-up of RichText, described in docs/rich-text.md.
namespace brim {

/// One piece of a marked-up text. What it leaves unset is the node's default.
struct RichElement {
    enum class Kind { Text, Image, Link, LineBreak };

    struct Outline {
        Color color;
        double width = 0;

        bool operator==(const Outline&) const = default;
    };

    // Whatever a text asks for is held within these.
    static constexpr double kLeastSize = 6;
    static constexpr double kMostSize = 96;
    static constexpr double kLeastScale = 0.05;
    static constexpr double kMostScale = 4;
    static constexpr double kMostOutline = 6;

    Kind kind = Kind::Text;
    /// The words, or an image's frame name.
    std::string content;
    std::string url;
    std::optional<Color> color;
    std::optional<double> size;
    double scale = 1;
    std::optional<Outline> outline;
    std::optional<double> tag;

    bool operator==(const RichElement&) const = default;
};

/// It has no errors: whatever is no well-formed tag is text.
std::vector<RichElement> parseRichMarkup(std::string_view markup);

/// Words that are to show as they are, wherever in a mark-up they are put. Every player's name and message goes through
/// this. The result is good for nothing but mark-up.
std::string richLiteral(std::string_view words);

/// Literal words in a colour.
std::string richColored(std::string_view words, Color color);

} // namespace brim
