/*
 * Builds the nodes for the built-in element types. The table at the end pairs each type's name
 * with a function that makes the node from its attributes and, for some types, with a BoxKind that
 * tells the arranging how to measure the node or reach its inside. Makers set only what is
 * particular to their kind and share readers for text, bars, panels and scrolling views. The
 * functions of a BoxKind run later, on the finished node, and cast it without a check, so each
 * must be paired with a maker of a fitting class.
 */
#include "platform/layout/elements.h"

#include "platform/scene/RadialProgress.h"
#include "platform/text/Fonts.h"
#include "platform/widget/Button.h"
#include "platform/widget/CheckBox.h"
#include "platform/widget/EditBox.h"
#include "platform/widget/Image.h"
#include "platform/widget/PageView.h"
#include "platform/widget/Slider.h"
#include "platform/widget/Text.h"
#include "platform/widget/ZoomView.h"

namespace brim {
namespace {

std::string_view frameOf(const Element& element, std::string_view attribute = "frame") {
    return element.string(attribute).value_or("");
}

void readText(TextBlock& block, const Element& element) {
    block.setStyle(readTextStyle(element));
    block.setString(element.text("text").value_or(""));
}

Size measureText(const TextBlock& block, std::optional<double> width) {
    // A text that sits whole on one line of its box has been measured already.
    const TextLayout& shown = block.textLayout();
    // The shown layout can answer only if the text was neither wrapped, cut nor shrunk, and is no
    // wider than the width asked for. With no width given, the last test compares the text's width
    // with itself and passes.
    const bool isKnown = shown.lines().size() == 1 && !shown.isCut() && shown.fontSize() == block.style().size &&
                         shown.textSize().width <= width.value_or(shown.textSize().width);
    if (isKnown)
        return {std::ceil(shown.textSize().width), std::ceil(shown.textSize().height)};
    // Kept, so that a text measured again in a later frame finds its room made.
    static TextLayout measured;
    // A missing width is passed as 0, as is the height.
    measured.set(block.string(), block.style(), {width.value_or(0), 0});
    return {std::ceil(measured.textSize().width), std::ceil(measured.textSize().height)};
}

Size measureFrame(const FrameRef& frame, std::optional<double> width) {
    if (!frame)
        return {};
    // A plain picture keeps its proportions: 200 by 100 at width 50 becomes 50 by 25. A sliced one
    // answers its own size whatever the width.
    return width && !frame->isSliced() ? frame->size * (*width / frame->size.width) : frame->size;
}

// T must be a class that the node really has, as the cast is unchecked. Only when T is Sprite
// itself does the node go on following its frames; an Image does not.
template <class T>
constexpr BoxKind kPicture{
    .measure = [](Node& node,
                  std::optional<double> width) { return measureFrame(static_cast<T&>(node).frame(), width); },
    .keepsShape = true,
    .followsFrame = std::is_same_v<T, Sprite>};

constexpr BoxKind kText{
    .measure = [](Node& node, std::optional<double> width) { return measureText(static_cast<Text&>(node), width); }};

// Gives a width only. A title 100.2 wide makes 101 + 48 = 149, measured without a limit on its
// width. The height of 0 leaves the real one to be set by the layout, and a button without a title
// asks for no room at all.
constexpr BoxKind kButton{.measure = [](Node& node, std::optional<double>) {
    constexpr double kTitleMargins = 48;
    const auto& button = static_cast<Button&>(node);
    return button.title().empty() ? Size() : Size(measureText(button, std::nullopt).width + kTitleMargins, 0);
}};

constexpr BoxKind kCheckBox{.measure = [](Node& node, std::optional<double>) {
    constexpr double kBoxAndGap = 52;
    const auto& box = static_cast<CheckBox&>(node);
    // Without a label the width is the node's height at this moment, which makes the box square,
    // so the answer changes with the height. With a label 80 wide it is 52 + 80 = 132.
    return Size(box.string().empty() ? node.height() : kBoxAndGap + measureText(box, std::nullopt).width, 0);
}};

constexpr BoxKind kScrolling{.inside = [](Node& node, std::optional<Size> size) -> Node& {
    // Called without a size, it only answers the inner node and changes nothing.
    auto& view = static_cast<ScrollView&>(node);
    if (!size)
        return view.inner();
    // Where lines read from the right, a sideways strip starts at its right end, and keeps its distance from it.
    const bool startsRight = view.direction() == ScrollDirection::Horizontal && fonts().readsRightToLeft();
    // Must be taken before the inner size changes, because maxOffset() depends on it. If the strip
    // stood at 400 of 500, it was 100 from the right; when the new content allows 700, it is
    // scrolled to 600. At the first sizing, with both values still 0, it lands at the right end.
    const double fromRight = view.maxOffset().x - view.offset().x;
    view.setInnerSize(*size);
    if (startsRight)
        view.scrollTo({view.maxOffset().x - fromRight, view.offset().y});
    return view.inner();
}};

Ref<Node> makePanel(const Element& element) {
    auto panel = make<Panel>();
    readPanel(*panel, element);
    return panel;
}

Ref<Node> makeImage(const Element& element) {
    auto image = make<Image>(frameOf(element));
    const auto fit = element.choice<ImageFit>("fit", {"stretch", "contain", "cover", "tile"});
    // The frame is already set by the constructor, so the default can depend on it: a sliced frame
    // is stretched, while a plain or missing one is fitted with its shape kept.
    image->setFit(fit.value_or(image->frame() && image->frame()->isSliced() ? ImageFit::Stretch : ImageFit::Contain));
    return image;
}

template <class T>
Ref<Node> makeSprite(const Element& element) {
    auto sprite = make<T>();
    sprite->setFrame(frameOf(element));
    return sprite;
}

Ref<Node> makeText(const Element& element) {
    auto text = make<Text>();
    readText(*text, element);
    return text;
}

// Title padding and the pressed and disabled title colours are set only if given, so that the
// button's own defaults stay. Feedback is on unless the layout turns it off.
Ref<Node> makeButton(const Element& element) {
    auto button = make<Button>(frameOf(element));
    button->setPressedFrame(frameOf(element, "pressedFrame"));
    button->setDisabledFrame(frameOf(element, "disabledFrame"));
    button->setPressFeedback(element.flag("feedback").value_or(true));
    button->setSelected(element.flag("selected").value_or(false));
    readText(*button, element);
    if (const auto padding = element.insets("textPadding"))
        button->setTitlePadding(*padding);
    if (const auto color = element.color("pressedColor"))
        button->setPressedTitleColor(*color);
    if (const auto color = element.color("disabledColor"))
        button->setDisabledTitleColor(*color);
    return button;
}

// Shared by Bar and Slider, so a slider accepts every attribute of a bar. Fill padding and reading
// order are left as the class has them unless they are given.
void readBar(Bar& bar, const Element& element) {
    bar.setTrackFrame(frameOf(element, "track"));
    bar.setFillFrame(frameOf(element, "fill"));
    if (const auto padding = element.number("fillPadding"))
        bar.setFillPadding(*padding);
    bar.setPercent(element.number("percent").value_or(0));
    if (const auto keeps = element.choice<bool>("order", {"reading", "fixed"}))
        bar.setKeepsOrder(*keeps);
    // "cut" is the default; "stretch" squeezes the whole fill picture into the filled part.
    bar.setSqueezesFill(element.choice<bool>("fit", {"cut", "stretch"}).value_or(false));
    readText(bar, element);
}

Ref<Node> makeBar(const Element& element) {
    auto bar = make<Bar>();
    readBar(*bar, element);
    return bar;
}

Ref<Node> makeSlider(const Element& element) {
    auto slider = make<Slider>();
    readBar(*slider, element);
    slider->setKnobFrame(frameOf(element, "knob"));
    if (const auto height = element.number("trackHeight"))
        slider->setTrackHeight(*height);
    return slider;
}

Ref<Node> makeCheckBox(const Element& element) {
    auto box = make<CheckBox>();
    box->setOffFrame(frameOf(element, "offFrame"));
    box->setOnFrame(frameOf(element, "onFrame"));
    box->setChecked(element.flag("checked").value_or(false));
    readText(*box, element);
    return box;
}

// Does not go through readText(): the layout gives the box a text style and a placeholder, but a
// "text" attribute is not read here.
Ref<Node> makeEditBox(const Element& element) {
    auto box = make<EditBox>();
    box->setFrame(frameOf(element));
    box->setStyle(readTextStyle(element));
    box->setPlaceholder(element.text("placeholder").value_or(""));
    box->setMaxLength(static_cast<size_t>(element.number("maxLength").value_or(0)));
    box->setNumeric(element.flag("numeric").value_or(false));
    box->setSigned(element.flag("signed").value_or(false));
    box->setMultiline(element.flag("multiline").value_or(false));
    if (const auto padding = element.insets("textPadding"))
        box->setPadding(*padding);
    if (const auto color = element.color("placeholderColor"))
        box->setPlaceholderColor(*color);
    if (const auto color = element.color("caretColor"))
        box->setCaretColor(*color);
    return box;
}

template <class T>
Ref<Node> makeScrolling(const Element& element) {
    auto view = make<T>();
    readScrollView(*view, element);
    return view;
}

/// A list lines its items up itself.
template <class T>
ElementType listElement() {
    const auto makeList = [](const Element& element) -> Ref<Node> {
        auto list = make<T>();
        readScrollView(*list, element);
        list->setGap(element.number("gap").value_or(0));
        list->setPadding(element.insets("padding").value_or(Insets()));
        // Children in the layout are refused with an error that points to the element, not
        // silently dropped.
        if (!element.children.empty())
            element.fail("a list is filled by code; a Scroll takes children");
        return list;
    };
    return {.make = makeList};
}

} // namespace

void readPanel(Panel& panel, const Element& element) {
    panel.setFrame(frameOf(element));
    panel.setBackgroundColor(element.color("background").value_or(panel.backgroundColor()));
}

// Reads the panel's attributes first, as a scrolling view has a frame and background too.
// Direction and bounce keep the view's own defaults if absent.
void readScrollView(ScrollView& view, const Element& element) {
    readPanel(view, element);
    if (const auto direction = element.choice<ScrollDirection>("direction", {"vertical", "horizontal", "both"}))
        view.setDirection(*direction);
    if (const auto bounces = element.flag("bounce"))
        view.setBounces(*bounces);
}

// Types listed without a box get the default BoxKind, which has no measure and no inside. A
// ZoomView is one of them: it is made like a Scroll, but its inside is not sized through
// kScrolling. RadialProgress uses the box of Sprite, so it must derive from Sprite, and it follows
// its frames as a Sprite does; a box made for its own class would not.
ElementTypes builtInElements() {
    return {
        {"Node", {.make = [](const Element&) { return make<Node>(); }}},
        {"Panel", {.make = makePanel}},
        {"Image", {.make = makeImage, .box = kPicture<Image>}},
        {"Sprite", {.make = makeSprite<Sprite>, .box = kPicture<Sprite>}},
        {"RadialProgress", {.make = makeSprite<RadialProgress>, .box = kPicture<Sprite>}},
        {"Text", {.make = makeText, .box = kText}},
        {"Button", {.make = makeButton, .box = kButton}},
        {"Bar", {.make = makeBar}},
        {"Slider", {.make = makeSlider}},
        {"CheckBox", {.make = makeCheckBox, .box = kCheckBox}},
        {"EditBox", {.make = makeEditBox}},
        {"Scroll", {.make = makeScrolling<ScrollView>, .box = kScrolling}},
        {"ZoomView", {.make = makeScrolling<ZoomView>}},
        {"ListView", listElement<ListView>()},
        {"PageView", listElement<PageView>()},
    };
}

} // namespace brim
