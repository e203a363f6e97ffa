#pragma once

#include <span>

#include "app/util/richMarkup.h"
#include "platform/render/SpriteFrame.h"
#include "platform/text/TextStyle.h"

namespace brim {

/// The elements of a rich text, wrapped into lines and measured. It makes no nodes.
class RichLines {
public:
    /// An image, or as much of a text or link as stands on one line.
    struct Piece {
        size_t element = 0;
        std::string words;
        FrameRef frame;
        Size size;
    };

    struct Line {
        std::vector<Piece> pieces;
        Size size;
        bool endsInLineFeed = false;
    };

    RichLines() = default;
    RichLines(std::span<const RichElement> elements, const TextStyle& base, double width);

    /// The style in which a text or link is drawn.
    static TextStyle styleOf(const RichElement& element, const TextStyle& base);

    const std::vector<Line>& lines() const { return _lines; }
    /// The widest line, and the height of all.
    Size size() const { return _size; }

private:
    class Wrapper;

    std::vector<Line> _lines;
    Size _size;
};

} // namespace brim
