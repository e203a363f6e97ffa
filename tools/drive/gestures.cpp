#include "tools/drive/gestures.h"

#include "platform/scene/Director.h"
#include "platform/widget/ZoomView.h"
#include "tools/drive/matching.h"
#include "tools/drive/nodes.h"

namespace brim::drive {
namespace {

/// Slower than this, in points a frame, counts as standing still; so a bobbing bubble can be tapped.
constexpr double kRestingSpeed = 1.5;

Vec2 targetOf(const Node& node) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    return node.toWorld((widget ? widget->hitRect() : node.localBox()).center());
}

bool isInView(const Node& node) {
    return Rect{Vec2(), screenSize()}.contains(targetOf(node)) && !node.isClippedAt(targetOf(node));
}

bool isClearOfEdges(const Node& node) {
    constexpr double kEdge = 0.2;
    const Size screen = screenSize();
    const Vec2 edge(screen.width * kEdge, screen.height * kEdge);
    return Rect{edge, Size(screen.width - 2 * edge.x, screen.height - 2 * edge.y)}.contains(targetOf(node));
}

/// A map brings the node to its middle, clear of what floats over its edges; a list only as far as it must.
void scrollIntoView(const Node& node) {
    for (Node* above = node.parent(); above; above = above->parent())
        if (auto* map = dynamic_cast<ZoomView*>(above); map && !isClearOfEdges(node))
            map->lookAt(map->inner().toWorldTransform().inverse().apply(targetOf(node)), map->size().center());
        else if (auto* scroll = dynamic_cast<ScrollView*>(above); scroll && !map && !isInView(node))
            scroll->reveal(node);
}

bool isWithin(const Node& node, const Node& other) {
    return &node == &other || node.isDescendantOf(other);
}

/// A control must get the touch itself. For a mere picture or label it is enough that its own screen does.
bool hasReached(const Node& target, std::span<Node* const> holders) {
    const auto* widget = dynamic_cast<const Widget*>(&target);
    if (widget && widget->isTouchEnabled())
        return std::ranges::any_of(holders, [&](const Node* holder) { return isWithin(*holder, target); });
    return holders.empty() || &layerOf(*holders.back()) == &layerOf(target) || target.isDescendantOf(*holders.back());
}

/// Empty if the finger is now down on the node.
std::string tryToPress(const Ref<Node>& node, Vec2 place) {
    input().injectTouch(TouchPhase::Began, place);
    const auto holders = input().claimantsOf(0);
    if (!node->isOnStage() || hasReached(*node, holders))
        return {};
    if (holders.empty())
        failWith("{} did not take the touch", pathOf(*node));
    const std::string complaint = fmt::format("{} is covered by {}", pathOf(*node), pathOf(*holders.back()));
    // What is not on the stack goes away by itself.
    if (isOnStack(*holders.back()))
        fail(complaint);
    input().cancelTouches();
    return complaint;
}

} // namespace

Tile tileOf(std::string_view text) {
    const auto tile = parsePoint(text);
    if (!tile)
        failWith("{} is no tile", text);
    return {static_cast<int>(tile->x), static_cast<int>(tile->y)};
}

Vec2 placeOf(Journey& journey, std::string_view pointOrPath) {
    if (const auto point = parsePoint(pointOrPath))
        return *point;
    // PATH+DX,DY: so far from the node, which stays where it is on the screen whatever the screen's size.
    if (const size_t plus = findOutsideBrackets(pointOrPath, "+"); plus < pointOrPath.size()) {
        const auto offset = parsePoint(pointOrPath.substr(plus + 1));
        if (!offset)
            failWith("{} is no offset", pointOrPath.substr(plus + 1));
        return targetOf(journey.node(pointOrPath.substr(0, plus))) + *offset;
    }
    return targetOf(journey.node(pointOrPath));
}

Vec2 pressOn(Journey& journey, std::string_view pointOrPath) {
    if (const auto point = parsePoint(pointOrPath)) {
        press(journey, *point);
        return *point;
    }
    std::optional<Vec2> place;
    journey.await(Journey::kActionPatience, [&]() -> std::string {
        const auto nodes = findShown(pointOrPath);
        if (nodes.empty())
            return explainAbsence(pointOrPath);
        const auto inView = std::ranges::find_if(nodes, [](const Node* node) { return isInView(*node); });
        const Ref<Node> node = refOf(inView == nodes.end() ? *nodes.front() : **inView);
        scrollIntoView(*node);
        const auto last = std::exchange(place, targetOf(*node));
        if (!isInView(*node))
            return fmt::format("{} is out of view at {:.0f},{:.0f}", pathOf(*node), place->x, place->y);
        if (director().isFading() || !last || (*place - *last).length() > kRestingSpeed)
            return fmt::format("{} does not come to rest", pathOf(*node));
        return tryToPress(node, *place);
    });
    journey.step();
    return *place;
}

void press(Journey& journey, Vec2 place) {
    input().injectTouch(TouchPhase::Began, place);
    journey.step();
}

void release(Journey& journey, Vec2 place) {
    input().injectTouch(TouchPhase::Ended, place);
    journey.letGameAnswer();
}

void tap(Journey& journey, std::string_view pointOrPath) {
    release(journey, pressOn(journey, pointOrPath));
}

void slide(Journey& journey, Vec2 from, Vec2 to, Seconds duration) {
    const double moves = std::max(1.0, std::round(duration / Journey::kFrame));
    for (int move = 1; move <= moves; ++move) {
        input().injectTouch(TouchPhase::Moved, lerp(from, to, move / moves));
        journey.step();
    }
}

} // namespace brim::drive
