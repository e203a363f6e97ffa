#pragma once

#include "app/ui/richText/RichLines.h"
#include "platform/scene/Node.h"

namespace brim {

/// A text in mark-up, with colours, sizes, pictures and links (see docs/rich-text.md). Each piece is a child node, and
/// every change builds them all anew. Other players' words go in through `richLiteral`.
class RichText : public Node {
public:
    /// The style gives font, default size and colour, and the lines' alignment. A width of 0 never wraps.
    explicit RichText(std::string_view markup = {}, const TextStyle& style = {}, double width = 0);
    RichText(const RichText& other);

    Ref<Node> clone() const override { return make<RichText>(*this); }

    const std::string& string() const { return _settings.markup; }
    /// Removes every child, also those that a caller added. No tag of one text reaches the next.
    void setString(std::string_view markup);
    /// What it reads as, without tags and pictures.
    std::string plainText() const;

    const TextStyle& style() const { return _settings.style; }
    void setStyle(const TextStyle& style);
    void setTextAlignStyle(TextAlign align);
    /// In a box of fixed height the lines are centred at first; this flag, despite its name, starts them at the top.
    void setAlignHeightCenter(bool startsAtTop);

    /// The width at which it wraps, and the box's height. With a height of 0 the box follows the text.
    void setSize(Size box) override;
    void setWrapWidth(double width) { setSize({width, _settings.box.height}); }
    /// Makes the box that of the text, for later texts too.
    void adapterRenderSize();
    /// The size that the text would have at another width.
    Size measure(double width) const;

    size_t getLineNum() const { return _lines.lines().size(); }
    double getMaxWidth() const { return _lines.size().width; }
    double getTotalHeight() const { return _lines.size().height; }
    /// The pieces that were written inside `<tag=n>`.
    std::vector<Node*> getNodesByTag(double tag) const;

    /// Mirrors each piece in its place.
    void setFlippedX(bool isFlipped);
    /// Removes the pieces and keeps the measurements.
    void clearAll();
    /// A debugging aid: frames the box in red.
    void drawNode() { _settings.showsBox = true; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Settings {
        std::string markup;
        TextStyle style;
        Size box;
        bool startsAtTop = false;
        bool showsBox = false;
    };

    struct Placed {
        Handle<Node> node;
        size_t element = 0;
    };

    void rebuild();
    Ref<Node> makePiece(const RichLines::Piece& piece) const;
    void computePos();
    bool readsFromRight() const;

    Settings _settings;
    std::vector<RichElement> _elements;
    RichLines _lines;
    /// One for each piece, in the order of the lines.
    std::vector<Placed> _placed;
};

} // namespace brim
