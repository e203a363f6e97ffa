#include "app/ui/skipTutorial.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "app/config/LocalSaveData.h"
#include "app/config/guide/guideConfig.h"
#include "app/data/task/TaskMgr.h"
#include "app/routes/Application.h"
#include "app/ui/WidgetsOf.h"
#include "platform/layout/Layouts.h"
#include "platform/scene/Director.h"
#include "platform/text/TextLayout.h"
#include "platform/widget/Button.h"
#include "platform/widget/CheckBox.h"
#include "platform/widget/EditBox.h"
#include "platform/widget/Image.h"
#include "platform/widget/Panel.h"
#include "platform/widget/Slider.h"

namespace brim::utils {
namespace {

constexpr int kAboveGuide = 100;

/// Loads the layout the first time only.
Node& showOverlay(Node& layer, std::string_view name, std::string_view layout) {
    Node* overlay = layer.findChild(name);
    if (!overlay) {
        overlay = &layer.addChild(loadLayout(layout), kAboveGuide);
        overlay->setName(name);
        overlay->setAnchor(kCenter);
        overlay->setPosition(screenSize().center());
    }
    overlay->setVisible(true);
    return *overlay;
}

// The skip keeps clear of what the screens beneath it show: their texts and controls, and the guide's holes. While its
// place is clear it stays; when something comes under it, it slides along its edge to the nearest clear place.

constexpr Seconds kLookInterval = 0.1s;
/// Room kept around the skip, and the steps in which it slides, in points.
constexpr double kClearance = 6;
constexpr double kStep = 4;
/// A control larger than this share of the screen is a backdrop that takes touches, not something to keep clear of;
/// a picture that takes none is an icon up to the smaller share.
constexpr double kLargestControl = 0.3;
constexpr double kLargestIcon = 0.04;
constexpr std::array kHoles{std::string_view("Image_mask"), std::string_view("Image_mask1")};
constexpr std::string_view kTitleBar = "title_bar.png";

double shareOfScreen(const Rect& box) {
    const Size screen = screenSize();
    return box.width * box.height / (screen.width * screen.height);
}

bool isControl(const Node& node) {
    return dynamic_cast<const Button*>(&node) || dynamic_cast<const CheckBox*>(&node) ||
           dynamic_cast<const Slider*>(&node) || dynamic_cast<const EditBox*>(&node);
}

/// What the node shows that the skip must leave in sight: a text's place (a name under an item wraps into it in other
/// languages), or its lines where the place is a large one; a control's box; or a title bar, whose frame reaches below
/// its controls.
std::optional<Rect> shownBox(const Node& node) {
    if (const auto* panel = dynamic_cast<const Panel*>(&node); panel && panel->frameName() == kTitleBar)
        return node.worldBox();
    if (const auto* text = dynamic_cast<const TextBlock*>(&node)) {
        std::optional<Rect> lines;
        for (const TextLine& line : text->textLayout().lines())
            lines = lines ? lines->united(line.bounds) : line.bounds;
        if (lines && !lines->isEmpty() && !isControl(node)) {
            const Rect place = node.worldBox();
            const Rect shown = node.toWorldTransform().bounds(*lines);
            return shareOfScreen(place) > kLargestControl ? shown : place.united(shown);
        }
    }
    const auto* image = dynamic_cast<const Image*>(&node);
    const bool isIcon = image && !image->isTouchEnabled();
    if (!isControl(node) && !image)
        return std::nullopt;
    const Rect box = node.worldBox();
    if (box.isEmpty() || shareOfScreen(box) > (isIcon ? kLargestIcon : kLargestControl))
        return std::nullopt;
    return box;
}

void gatherInTheWay(const Node& node, const Node& skip, std::vector<Rect>& boxes) {
    if (!node.isVisible() || node.opacity() == 0 || &node == &skip)
        return;
    if (const auto box = shownBox(node); box && !node.isClippedAt(box->center()))
        boxes.push_back(*box);
    for (const Ref<Node>& child : node.childSpan())
        gatherInTheWay(*child, skip, boxes);
}

/// A hole with its frame and finger, which reach past it.
Rect holeBox(const Node& node) {
    Rect box = node.worldBox();
    for (const Ref<Node>& child : node.childSpan())
        if (child->isVisible())
            if (const Rect inner = holeBox(*child); !inner.isEmpty())
                box = box.isEmpty() ? inner : box.united(inner);
    return box;
}

bool isClear(const Rect& place, std::span<const Rect> boxes) {
    const Rect around = place.expanded(kClearance, kClearance);
    return std::ranges::none_of(boxes, [&](const Rect& box) { return box.intersects(around); });
}

/// Looks again at what lies under the skip, and moves it clear of it.
void keepClear(Node& layer, Node& overlay, std::vector<Rect>& boxes) {
    Node* panel = overlay.findChild("Panel_skiptutorail");
    const Node* confirm = layer.findChild("confirmWidget");
    if (!panel || !overlay.isShown() || (confirm && confirm->isShown()))
        return;
    const Node* scene = &layer;
    while (scene->parent())
        scene = scene->parent();
    boxes.clear();
    gatherInTheWay(*scene, overlay, boxes);
    for (const auto name : kHoles)
        if (const Node* hole = layer.find<Node>(name); hole && hole->isShown())
            boxes.push_back(holeBox(*hole));

    const Rect place = panel->get("Button_skiptutorial").worldBox();
    if (isClear(place, boxes))
        return;
    const double screenTop = screenSize().height;
    for (double shift = kStep; shift < screenTop; shift += kStep)
        for (const double dy : {-shift, shift}) {
            const Rect moved{place.x, place.y + dy, place.width, place.height};
            if (moved.y < kClearance || moved.top() > screenTop - kClearance || !isClear(moved, boxes))
                continue;
            panel->setWorldPosition(panel->worldPosition() + Vec2(0, dy));
            return;
        }
}

void skipGuide() {
    auto& settings = gLocalSaveData();
    // A second tap before the restart must not overwrite the step at which the player left.
    if (settings.nGuideID <= guideConfig::kSequenceCount)
        settings.endGuide = std::exchange(settings.nGuideID, guideConfig::kSequenceCount + 1);
    settings.save();
    taskMgr().clearRask();
    gApp().restartAppOnNextFrame();
}

void askToSkip(Node& layer) {
    Node& question = showOverlay(layer, "confirmWidget", "ui/Layer/skip_tutorial_confirm");
    WidgetsOf(question).setOnTap("Button_rate", [] { skipGuide(); });
    for (const auto name : {"Button_close", "Button_complain"})
        WidgetsOf(question).setOnTap(name, question.bind([&question] { question.setVisible(false); }));
}

} // namespace

void addTSkip(Node& layer) {
    const bool isNew = !layer.findChild("skipWidget");
    Node& overlay = showOverlay(layer, "skipWidget", "ui/Layer/skip_tutorial");
    WidgetsOf(overlay).setOnTap("Button_skiptutorial", layer.bind([&layer] { askToSkip(layer); }));
    if (!isNew)
        return;
    auto look = [&layer, &overlay, boxes = std::vector<Rect>()](Seconds) mutable { keepClear(layer, overlay, boxes); };
    look(0s);
    overlay.every(kLookInterval, overlay.bind(std::move(look)));
}

} // namespace brim::utils
