/*
 * Turns the attributes of a resolved element into settings: the common properties of a node, the
 * box rules by which it is arranged, and the style of its text. The three readers are independent
 * of each other and keep nothing between calls. Each asks the element for one attribute at a time
 * and supplies a default where it is absent. Positions and sizes are not worked out here: box
 * rules only record what the layout says, to be used when nodes are arranged. Two settings do
 * depend on the reading direction at the time of the call, the mirrored picture and text aligned
 * to its end.
 */
#include "platform/layout/elements.h"

#include <array>

#include "platform/text/Fonts.h"
#include "platform/widget/Widget.h"

namespace brim {
namespace {

/// "120", "50%", "fill", "2 fill" or "content".
Length parseLength(const Element& element, std::string_view text) {
    // A default Length is of kind Content.
    if (text == "content")
        return {};
    if (text == "fill")
        return {Length::Kind::Fill, 1};
    if (const auto points = parseNumber(text))
        return {Length::Kind::Points, *points};
    // "50%" gives the number 50 and so the fraction 0.5. For an empty text the subtraction wraps
    // round to the largest size, and substr then takes the whole text, so nothing is read out of
    // range.
    if (const auto percent = parseNumber(text.substr(0, text.size() - 1)); percent && text.ends_with('%'))
        return {Length::Kind::Fraction, *percent / 100};
    // "2 fill" is cut before "fill" and trimmed to "2", which becomes the weight. Without "fill"
    // in the text, rfind answers npos and the whole text is tried, but the last condition refuses
    // it.
    if (const auto weight = parseNumber(trim(text.substr(0, text.rfind("fill")))); weight && text.ends_with("fill"))
        return {Length::Kind::Fill, *weight};
    element.fail(fmt::format("\"{}\" is no length", text));
}

/// `width` and `height` hold over `size`, which is one length for both or two.
void readLengths(BoxRules& rules, const Element& element) {
    // "100 40" gives width 100 and height 40. With the single word "100", front and back are the
    // same word, so both sides become 100.
    if (const auto both = words(element.string("size").value_or("")); !both.empty()) {
        rules.width = parseLength(element, both.front());
        rules.height = parseLength(element, both.back());
    }
    // What the element says itself beats what a style says. If a style sets width="200" and the
    // element has size="50", the style's width is passed over and the box is 50 by 50. If both
    // come from styles, or both from the element, the single side holds.
    const auto isOverridden = [&](std::string_view side) {
        return element.has("size") && element.isFromStyle(side) && !element.isFromStyle("size");
    };
    if (const auto width = element.string("width"); width && !isOverridden("width"))
        rules.width = parseLength(element, *width);
    if (const auto height = element.string("height"); height && !isOverridden("height"))
        rules.height = parseLength(element, *height);
}

/// `start` and `end` are the sides where lines start and end: left and right, unless the language reads from the right.
void readSpot(BoxRules& rules, const Element& element) {
    // The grid cells of the last six names of the list below, in the same order, so the two must
    // be changed together. "end" is number 12, which picks entry 3, the cell 5 of "right".
    constexpr std::array kReadingSides{0, 2, 3, 5, 6, 8};
    const auto spot = element.choice<size_t>("at", {"bottom-left", "bottom", "bottom-right", "left", "center", "right",
                                                    "top-left", "top", "top-right", "bottom-start", "bottom-end",
                                                    "start", "end", "top-start", "top-end"});
    if (!spot)
        return;
    const size_t onGrid = *spot < 9 ? *spot : kReadingSides.at(*spot - 9);
    // The first nine names run row by row from the bottom left, so column and row, halved, give a
    // point from 0 to 1. "right" is 5: column 2 and row 1 give (1, 0.5).
    rules.at = Vec2(static_cast<double>(onGrid % 3), static_cast<double>(onGrid / 3)) / 2;
    // The point stays that of a language read from the left. The flag leaves the change of sides
    // to the arranging.
    rules.atReadingSide = *spot >= 9;
}

std::optional<Align> readAlign(const Element& element, std::string_view name) {
    // The place of a name in the list becomes the enum value, so the names must keep the order of
    // Align. The other choices that are read as an enum depend on their order in the same way.
    return element.choice<Align>(name, {"start", "center", "end", "stretch"});
}

void readWidgetAttributes(Widget& widget, const Element& element) {
    widget.setTouchEnabled(element.flag("touch").value_or(widget.isTouchEnabled()));
    widget.setSwallowTouches(element.flag("swallow").value_or(widget.swallowsTouches()));
    widget.setEnabled(element.flag("enabled").value_or(true));
    widget.setClickSound(element.string("sound").value_or(""));
}

} // namespace

// Expects a node that its maker has just set up. Anchor, scale, opacity, tint, clipping and blend
// fall back to what the node already has, so the defaults of its kind survive; name, tag, z,
// rotation, visibility, grey and flips are reset to fixed values if the layout is silent.
void readNodeAttributes(Node& node, const Element& element) {
    node.setName(element.string("name").value_or(""));
    node.setTag(static_cast<int>(element.number("tag").value_or(kNoTag)));
    if (const auto text = element.string("user"))
        node.setUserText(*text);
    node.setZ(static_cast<int>(element.number("z").value_or(0)));
    node.setAnchor(element.pair("anchor").value_or(node.anchor()));
    node.setScale(element.pair("scale").value_or(node.scale()));
    node.setRotation(element.number("rotation").value_or(0));
    node.setVisible(element.flag("visible").value_or(true));
    node.setOpacity(element.number("opacity").value_or(node.opacity()));
    node.setColor(element.color("tint").value_or(node.color()));
    node.setGrey(element.flag("grey").value_or(false));
    // A picture that points along a line (an arrow to what comes next, the way back) turns with the reading.
    const bool turnsWithReading = element.choice<int>("mirror", {"reading"}).has_value();
    // The two reasons to flip cancel out: a picture with flipX="true" that also turns with the
    // reading is shown unflipped where lines read from the right.
    node.setFlippedX(element.flag("flipX").value_or(false) != (turnsWithReading && fonts().readsRightToLeft()));
    node.setFlippedY(element.flag("flipY").value_or(false));
    node.setClipping(element.flag("clip").value_or(node.isClipping()));
    node.setBlend(element.choice<Blend>("blend", {"normal", "add", "replace", "multiply"}).value_or(node.blend()));
    if (auto* widget = dynamic_cast<Widget*>(&node))
        readWidgetAttributes(*widget, element);
}

BoxRules readBoxRules(const Element& element) {
    BoxRules rules;
    readLengths(rules, element);
    rules.least = {element.number("minWidth").value_or(0), element.number("minHeight").value_or(0)};
    rules.mostHeight = element.number("maxHeight");
    rules.margin = element.insets("margin").value_or(Insets());
    rules.offset = element.pair("offset").value_or(Vec2());
    readSpot(rules, element);
    rules.position = element.pair("position");
    rules.alignSelf = readAlign(element, "self");

    rules.flow = element.choice<Flow>("flow", {"free", "row", "column", "grid"}).value_or(Flow::Free);
    rules.padding = element.insets("padding").value_or(Insets());
    rules.gap = element.pair("gap").value_or(Vec2());
    // The fraction is cut off before the limit applies: 2.9 gives 2 columns, and 0.5, zero or a
    // negative number gives 1.
    rules.columns = std::max(1, static_cast<int>(element.number("columns").value_or(1)));
    // Depends on the flow read above. A row centres its children across its direction, and the
    // other flows stretch them, unless the layout says otherwise.
    rules.align = readAlign(element, "align").value_or(rules.flow == Flow::Row ? Align::Center : Align::Stretch);
    rules.justify = element.choice<Justify>("justify", {"start", "center", "end", "between"}).value_or(Justify::Start);
    rules.keepsOrder = element.choice<bool>("order", {"reading", "fixed"}).value_or(false);
    return rules;
}

TextStyle readTextStyle(const Element& element) {
    TextStyle style;
    // Without a font, or with "system", the style keeps its default kind. A name other than "game"
    // and "system" is taken as that of a bitmap font.
    if (const auto font = element.string("font"); font == "game") {
        style.font = FontKind::Game;
    } else if (font && font != "system") {
        style.font = FontKind::Bitmap;
        style.bitmapFont = *font;
    }
    style.bold = element.flag("bold").value_or(style.bold);
    style.size = element.number("fontSize").value_or(style.size);
    style.color = element.color("color").value_or(style.color);
    style.outline.width = element.number("outline").value_or(0);
    style.outline.color = element.color("outlineColor").value_or(style.outline.color);
    style.shadow.offset = element.pair("shadow").value_or(Vec2());
    style.keepsAlignment = element.choice<bool>("order", {"reading", "fixed"}).value_or(false);
    // "end" is where lines end: the right, or the left in a language that reads from the right.
    if (const auto align = element.choice<int>("textAlign", {"left", "center", "right", "end"}); align == 3) {
        // The side is settled here for the present language, so the alignment is marked as kept,
        // even if order="reading" was given. isAlignedToEnd still records that the end was asked
        // for.
        style.align = fonts().readsRightToLeft() ? TextAlign::Left : TextAlign::Right;
        style.keepsAlignment = true;
        style.isAlignedToEnd = true;
    } else if (align) {
        style.align = static_cast<TextAlign>(*align);
    }
    style.verticalAlign =
        element.choice<VerticalAlign>("textVAlign", {"top", "middle", "bottom"}).value_or(style.verticalAlign);
    style.letterSpacing = element.number("letterSpacing").value_or(0);
    style.lineSpacing = element.number("lineSpacing").value_or(1);
    style.capitals = element.flag("capitals").value_or(false);
    style.overflow =
        element.choice<Overflow>("overflow", {"grow", "wrap", "shrink", "ellipsis"}).value_or(style.overflow);
    // Comes last, so that it gets the style with all attributes read.
    layouts().adaptText(style);
    return style;
}

} // namespace brim
