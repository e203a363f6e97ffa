/*
 * Turns mark-up into one child node per wrapped piece and places these line by line. New text is
 * parsed into elements, `rebuild` wraps them and makes the nodes, and `computePos` sizes the box
 * and positions the pieces. A new text, style or wrap width needs the whole path, while alignment
 * and box height need only the last step. The placed nodes stand in the same order as the pieces
 * of the lines, because `computePos` walks both in step.
 */
#include "app/ui/richText/RichText.h"

#include <algorithm>

#include "app/ui/richText/underlinedLabel.h"
#include "platform/base/Log.h"
#include "platform/layout/elements.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Sprite.h"
#include "platform/text/Fonts.h"
#include "platform/text/Label.h"
#include "platform/text/TextLayout.h"

namespace brim {
namespace {

// With infinite room no piece is ever too wide, so only line break elements end a line.
double wrapWidthFor(double width) {
    return width > 0 ? width : std::numeric_limits<double>::infinity();
}

/// The least width at which a text stays on its lines: words do only while they are narrower.
double roomFor(double textWidth) {
    // A width of 80 gives 81, and so does 80.5. Rounding up would leave 80 at 80, where the last
    // word is no longer narrower than the room and wraps.
    return textWidth > 0 ? std::floor(textWidth) + 1 : 0;
}

Ref<Node> makeRichText(const Element& element) {
    const TextStyle style = readTextStyle(element);
    auto text = make<RichText>(element.text("text").value_or(""), style);
    text->setAlignHeightCenter(style.verticalAlign == VerticalAlign::Top);
    return text;
}

Size measureRichText(Node& node, std::optional<double> width) {
    const Size size = static_cast<RichText&>(node).measure(width.value_or(0));
    return {roomFor(size.width), std::ceil(size.height)};
}

const bool kIsRegistered = registerElement("RichText", {.make = makeRichText, .box = {.measure = measureRichText}});

} // namespace

RichText::RichText(std::string_view markup, const TextStyle& style, double width)
    : _settings{.style = style, .box = {width, 0}} {
    if (!markup.empty())
        setString(markup);
}

/// Links have callbacks, which are not cloned, so the pieces are made anew.
RichText::RichText(const RichText& other) : Node(other), _settings(other._settings), _elements(other._elements) {
    // The line count outlives `clearAll`, so the copy of a cleared text has its pieces again.
    if (other.getLineNum() > 0)
        rebuild();
}

void RichText::setString(std::string_view markup) {
    // The same mark-up is skipped only while the pieces are intact. After `clearAll`, or when the
    // number of children has changed, it builds again.
    if (markup == string() && !_placed.empty() && _placed.size() == childCount())
        return;
    _settings.markup = markup;
    _elements = parseRichMarkup(_settings.markup);
    rebuild();
    notify(NodeChange::Content);
}

std::string RichText::plainText() const {
    std::string text;
    for (const RichElement& element : _elements)
        if (element.kind != RichElement::Kind::Image)
            text += element.kind == RichElement::Kind::LineBreak ? "\n" : element.content;
    return text;
}

void RichText::setStyle(const TextStyle& style) {
    // The exchange stores the style even when there is nothing to rebuild, so a text set later
    // uses it. Any built text has at least one line, so a count of 0 means that none was built.
    if (std::exchange(_settings.style, style) == style || getLineNum() == 0)
        return;
    rebuild();
    notify(NodeChange::Content);
}

void RichText::setTextAlignStyle(TextAlign align) {
    // Pieces are measured and drawn left-aligned whatever this says, so the line breaks stay valid
    // and only positions change.
    _settings.style.align = align;
    computePos();
}

void RichText::setAlignHeightCenter(bool startsAtTop) {
    _settings.startsAtTop = startsAtTop;
    computePos();
}

void RichText::setSize(Size box) {
    // Only the width decides where lines break; a new height just moves them.
    const bool isNewWidth = std::exchange(_settings.box, box).width != box.width;
    if (isNewWidth && getLineNum() > 0)
        rebuild();
    else
        computePos();
}

void RichText::adapterRenderSize() {
    _settings.box = _lines.size();
    computePos();
}

Size RichText::measure(double width) const {
    if (width == _settings.box.width || getLineNum() == 0)
        return _lines.size();
    return RichLines(_elements, style(), wrapWidthFor(width)).size();
}

std::vector<Node*> RichText::getNodesByTag(double tag) const {
    std::vector<Node*> nodes;
    // A child can be gone while its record remains, hence the test of the node.
    for (const Placed& placed : _placed)
        if (placed.node && _elements[placed.element].tag == tag)
            nodes.push_back(placed.node.get());
    return nodes;
}

void RichText::setFlippedX(bool isFlipped) {
    for (const Placed& placed : _placed)
        if (placed.node)
            placed.node->setFlippedX(isFlipped);
}

void RichText::clearAll() {
    removeAllChildren();
    _placed.clear();
}

void RichText::rebuild() {
    clearAll();
    _lines = RichLines(_elements, style(), wrapWidthFor(_settings.box.width));
    for (const RichLines::Line& line : _lines.lines())
        for (const RichLines::Piece& piece : line.pieces) {
            Node& node = addChild(makePiece(piece));
            // The zero anchor makes a position mean the lower left corner, which `computePos`
            // counts on.
            node.setAnchor({});
            _placed.push_back({node, piece.element});
        }
    computePos();
}

Ref<Node> RichText::makePiece(const RichLines::Piece& piece) const {
    const RichElement& element = _elements[piece.element];
    if (element.kind == RichElement::Kind::Image) {
        auto image = make<Sprite>(piece.frame);
        // The line was measured with the frame's size times this same scale, so the two must
        // agree.
        image->setScale(element.scale);
        image->setColor(element.color.value_or(style().color));
        return image;
    }
    const TextStyle look = RichLines::styleOf(element, style());
    if (element.kind == RichElement::Kind::Text)
        return make<Label>(piece.words, look);
    // Line breaks never become pieces, so what is left here is a link.
    return utils::createUnderLineLabel(piece.words, look,
                                       unowned([url = element.url] { logDebug("open url is {}", url); }));
}

void RichText::computePos() {
    const Size box = _settings.box, text = _lines.size();
    const double width = box.width > 0 ? box.width : roomFor(text.width);
    const bool followsText = box.width > 0 && box.height <= 0;
    // The base class is called by name because the override would come back here without end. For
    // a text of 80 by 40, a box of 0 by 0 gives 81 by 40, one of 200 by 0 gives 80 by 40, and one
    // of 200 by 100 stays as it is.
    Node::setSize({followsText ? std::min(width, text.width) : width, box.height > 0 ? box.height : text.height});

    // Where the language reads from the right, lines start there, and a text with letters that read from the right
    // puts its pieces from the right, each reading in its own direction.
    const bool startsRight = fonts().readsRightToLeft();
    const bool runsFromRight = startsRight && readsFromRight();
    const TextAlign align = startsRight && style().align == TextAlign::Left ? TextAlign::Right : style().align;
    const double share = align == TextAlign::Center ? 0.5 : align == TextAlign::Right ? 1 : 0;
    // Centred, a text 40 high in a box of 100 starts at 70 and ends at 30.
    double y = _settings.startsAtTop ? height() : (height() + text.height) / 2;
    auto placed = _placed.begin();
    for (const RichLines::Line& line : _lines.lines()) {
        y -= line.size.height;
        // In a width of 200, a centred line of 120 starts at 40. Running from the right it starts
        // at 160, and each piece steps back by its own width before it is placed.
        double x = (width - line.size.width) * share + (runsFromRight ? line.size.width : 0);
        // After `clearAll` the lines remain but no nodes do, so the walk must also stop at the end
        // of the nodes.
        for (auto piece = line.pieces.begin(); piece != line.pieces.end() && placed != _placed.end();
             ++piece, ++placed) {
            if (runsFromRight)
                x -= piece->size.width;
            if (placed->node)
                placed->node->setPosition(x, y);
            if (!runsFromRight)
                x += piece->size.width;
        }
    }
}

// One such piece on any line turns the order of them all, so that the lines of a text run the same
// way.
bool RichText::readsFromRight() const {
    return std::ranges::any_of(_lines.lines(), [](const RichLines::Line& line) {
        return std::ranges::any_of(line.pieces,
                                   [](const RichLines::Piece& piece) { return hasRightToLeftLetters(piece.words); });
    });
}

void RichText::draw(Renderer& renderer, const DrawState& state) {
    if (!_settings.showsBox)
        return;
    for (const Rect& edge : {Rect(0, 0, width(), 1), Rect(0, height() - 1, width(), 1), Rect(0, 0, 1, height()),
                             Rect(width() - 1, 0, 1, height())})
        renderer.fillRect(edge, state.tinted(Color::hex(0xff0000)));
}

} // namespace brim
