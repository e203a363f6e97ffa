/*
 * Opens screens, takes pictures of them and checks what the running scene shows. A check is a
 * function that returns a complaint, empty once it is met; `unless` builds it, and
 * `journey.expect` or `journey.await` waits on it. Most checks of a single node go through
 * `expectOfNode`, which finds the shown node and puts its path before the complaint. Arguments are
 * read before the wait begins, because reading uses them up while the function may run many times.
 * Boxes are compared in world coordinates with y growing upwards, so `y` is a box's lower edge and
 * `top()` its upper one.
 */
#include <cmath>
#include <set>

#include "app/ui/richText/RichText.h"
#include "platform/animation/Armature.h"
#include "platform/base/strings.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/Director.h"
#include "platform/scene/RadialProgress.h"
#include "platform/text/Fonts.h"
#include "platform/text/TextBlock.h"
#include "platform/text/TextLayout.h"
#include "platform/text/utf8.h"
#include "platform/widget/Bar.h"
#include "platform/widget/Button.h"
#include "platform/widget/CheckBox.h"
#include "platform/widget/Image.h"
#include "platform/widget/Slider.h"
#include "tools/drive/Command.h"
#include "tools/drive/Openable.h"
#include "tools/drive/audit.h"
#include "tools/drive/nodes.h"

namespace brim::drive {
namespace {

/// Lets the animations with which a screen opens come to their end.
constexpr Seconds kPoseTime = 0.4s;
/// The toasts before it must first have their turn.
constexpr Seconds kToastPatience = 8s;

// Goes by the scene's dynamic type, since `typeid` is applied to the object and not to the
// pointer. With no running scene nothing matches.
bool isSceneNamed(std::string_view name) {
    const Scene* scene = director().runningScene();
    return scene && typeName(typeid(*scene)) == name;
}

// A name is met by the last view of the stack or by the running scene's type, so a scene counts
// even while views lie over it. The fade must have ended as well, or the next command would act on
// a screen still changing. `wait-view` and `expect-view` share this and differ in patience alone.
void awaitView(Journey& journey, Seconds patience, const std::string& name) {
    journey.await(patience, [&] {
        const auto names = UIMgr().viewNames();
        const bool isOnTop = (!names.empty() && names.back() == name) || isSceneNamed(name);
        return unless(isOnTop && !director().isFading(), "{} is not on top", name);
    });
}

// One shown node is enough, however many the path matches.
void awaitShown(Journey& journey, Seconds patience, const std::string& path) {
    journey.await(patience, [&] { return findShown(path).empty() ? explainAbsence(path) : ""; });
}

// Met when nothing shown matches: a node that exists but is invisible and a path without a node
// count alike.
void awaitHidden(Journey& journey, Seconds patience, const std::string& path) {
    journey.await(patience, [&] { return unless(findShown(path).empty(), "{} is shown", path); });
}

/// The city comes out of black each time it is entered, a while after the scene's change has ended.
void awaitCityFadedIn(Journey& journey) {
    // A running action on the layer is the sign of the fade. Where no such layer is shown the loop
    // finds nothing and the wait ends at once, so pictures of other screens are not held up.
    journey.await(Journey::kLongPatience, [] {
        bool isFading = false;
        for (const Node* fade : findShown("MainCityLayer/Layer_fade"))
            isFading = isFading || fade->actionCount() > 0;
        return unless(!isFading, "the city does not fade in");
    });
}

/// A toast unfolds and folds up again by its height; one caught between would be a picture of neither.
bool isFolding(const Node& node) {
    // Folding squeezes the height alone: a scale of 1 by 0.5 counts, while 1 by 0 and 1 by 1 are
    // the two ends. A node scaled 0.5 both ways is shrunk, not folding. The children are searched
    // too, as the squeezed node may lie deeper.
    const Vec2 scale = node.scale();
    if (std::abs(scale.x - 1) < 1e-6 && scale.y > 0 && scale.y < 0.999)
        return true;
    return std::ranges::any_of(node.children(), [](const Node* child) { return isFolding(*child); });
}

void awaitToastsUnfolded(Journey& journey) {
    journey.await(Journey::kLongPatience, [] {
        const auto toasts = findShown("NoticeLayer*");
        const bool isAnyFolding = std::ranges::any_of(toasts, [](const Node* toast) { return isFolding(*toast); });
        return unless(!isAnyFolding, "a toast keeps folding");
    });
}

/// Waits until `complain` has nothing to say of the node at the path that comes next.
template <class T = Node>
void expectOfNode(Journey& journey, const std::string& path, auto complain) {
    // Looks for the node anew on each try, so one that appears late, or is replaced while waiting,
    // is still found. Absence is turned into a complaint before the node is asked for, which keeps
    // it something to wait out.
    journey.expect([&]() -> std::string {
        if (findShown(path).empty())
            return explainAbsence(path);
        const std::string complaint = complain(journey.node<T>(path));
        return unless(complaint.empty(), "{} {}", path, complaint);
    });
}

// Greyness is inherited: a bright icon inside a disabled button looks grey because the search
// climbs through the parents. A button is grey if it is either not enabled or not bright.
bool looksGrey(const Node& node) {
    const auto* button = dynamic_cast<const Button*>(&node);
    return node.isGrey() || (button && !(button->isEnabled() && button->isBright())) ||
           (node.parent() && looksGrey(*node.parent()));
}

// A tab made of a button is chosen when selected, a check box when checked; a widget of another
// kind counts as not chosen.
bool isChosen(const Widget& widget) {
    const auto* box = dynamic_cast<const CheckBox*>(&widget);
    const auto* button = dynamic_cast<const Button*>(&widget);
    return (box && box->isChecked()) || (button && button->isSelected());
}

/// What a node and its shown descendants draw on the screen: a node that only holds others has no box of its own.
Rect drawnBox(const Node& node) {
    // Stays empty until something with an area is found, so a holder without a size does not pull
    // its own position into the box.
    std::optional<Rect> box;
    if (node.size().width > 0 && node.size().height > 0)
        box = node.worldBox();
    // Children without an area are left out, as their empty box is a mere point: one at x 500
    // would stretch a drawing that spans 0 to 10 across the whole distance.
    for (const Node* child : node.children())
        if (child->isVisible())
            if (const Rect inner = drawnBox(*child); inner.size().width > 0 || inner.size().height > 0)
                box = box ? box->united(inner) : inner;
    // A node that clips draws nothing of its children beyond its own box.
    if (box && node.isClipping())
        box = box->intersection(node.worldBox());
    // With nothing drawn, the result is an empty box at the node's position; the recursion above
    // recognises it by its zero size.
    return box.value_or(Rect(node.worldPosition(), Size()));
}

} // namespace

COMMAND("open", "ROUTE [FIELD...]") {
    const AnyRoute route = takeRoute(args);
    journey.start();
    UIMgr().push(route);
    journey.letGameAnswer();
}

COMMAND("shot", "NAME [now]") {
    const std::string name = args.word();
    journey.start();
    const bool isAtRest = !args.take("now");
    // `now` skips the three waits, and the layout check is told of it, since a screen caught in
    // motion is not at rest. The opening animations get their time first, then the city's fade and
    // the toasts are waited for.
    if (isAtRest) {
        journey.advance(kPoseTime);
        awaitCityFadedIn(journey);
        awaitToastsUnfolded(journey);
    }
    // Taken before the layout is judged, so a shot that fails still leaves its picture to look at.
    journey.takePicture(name);
    if (const auto faults = findLayoutFaults(journey.overlookedPaths, isAtRest); !faults.empty())
        failWith("{}", fmt::join(faults, "\n  and "));
}

COMMAND("overlook", "PATH") {
    // Paths add up and reach the layout check of each later `shot`, so this has to stand before
    // the shot it is meant for.
    journey.overlookedPaths.push_back(args.word());
}

COMMAND("wait-view", "SCREEN") {
    awaitView(journey, Journey::kLongPatience, args.word());
}

COMMAND("wait-for", "PATH") {
    awaitShown(journey, Journey::kLongPatience, args.word());
}

COMMAND("wait-gone", "PATH") {
    awaitHidden(journey, Journey::kLongPatience, args.word());
}

COMMAND("expect-view", "SCREEN") {
    awaitView(journey, journey.patience, args.word());
}

COMMAND("expect-no-view", "SCREEN") {
    const std::string name = args.word();
    // A misspelt screen is never open and would pass unnoticed, so the name must be a registered
    // route before its absence means anything.
    const auto routes = registeredRoutes();
    if (std::ranges::find(routes, name) == routes.end())
        failWith("there is no route {}.{}", name, suggestion(name, {routes.begin(), routes.end()}));
    journey.expect([&] { return unless(!UIMgr().findView(name), "{} is open", name); });
}

COMMAND("expect-stack", "[SCREEN...]") {
    const auto names = args.words();
    // Compares the whole stack, with the topmost screen last. Without names it expects the stack
    // to be empty.
    journey.expect([&] { return unless(std::ranges::equal(names, UIMgr().viewNames()), "other screens are open"); });
}

COMMAND("expect-shown", "PATH") {
    awaitShown(journey, journey.patience, args.word());
}

COMMAND("expect-hidden", "PATH") {
    awaitHidden(journey, journey.patience, args.word());
}

COMMAND("expect-on-screen", "PATH") {
    expectOfNode(journey, args.word(), [](const Node& node) {
        const Rect box = node.worldBox();
        // Touching the edge is still inside: on a screen 960 wide, a box ending at 960 passes and
        // one ending at 961 does not.
        const bool isInside =
            box.x >= 0 && box.y >= 0 && box.right() <= screenSize().width && box.top() <= screenSize().height;
        return unless(isInside, "reaches past the screen's edge: {:.0f},{:.0f} to {:.0f},{:.0f}", box.x, box.y,
                      box.right(), box.top());
    });
}

COMMAND("expect-apart", "PATH PATH") {
    const std::string first = args.word(), second = args.word();
    expectOfNode(journey, first, [&](const Node& node) -> std::string {
        if (findShown(second).empty())
            return explainAbsence(second);
        // Takes what the nodes draw rather than their own boxes; a holder without a size would
        // otherwise overlap nothing.
        const Rect a = drawnBox(node), b = drawnBox(journey.node(second));
        return unless(!a.intersects(b),
                      "overlaps {}: {:.0f},{:.0f} to {:.0f},{:.0f} over {:.0f},{:.0f} to {:.0f},{:.0f}", second, a.x,
                      a.y, a.right(), a.top(), b.x, b.y, b.right(), b.top());
    });
}

namespace {

/// Each edge of a box measured in from the same edge of the outer node; a `*` is any figure. Sides that follow the
/// reading are the start and the end of a line, which are the right and the left where lines read from the right.
void expectEdges(Journey& journey, Arguments& args, std::string_view usage, Rect (*boxOf)(const Node&),
                 bool followsReading = false) {
    const std::string path = args.word();
    if (!args.take("in"))
        failWith("{}", usage);
    const std::string outer = args.word();
    // An edge given as `*` stays empty and is skipped in the comparison.
    std::array<std::optional<double>, 4> wanted;
    for (auto& edge : wanted)
        if (const std::string word = args.word(); word != "*")
            edge = std::stod(word);
    expectOfNode(journey, path, [&](const Node& node) -> std::string {
        if (findShown(outer).empty())
            return explainAbsence(outer);
        const Rect box = boxOf(node), around = journey.node(outer).worldBox();
        // In the order left, top, right, bottom; a negative figure means the box reaches out past
        // that edge. A box from 120 to 460 in an outer one from 100 to 500 stands 20 in from the
        // left and 40 from the right.
        std::array edges{box.x - around.x, around.top() - box.top(), around.right() - box.right(), box.y - around.y};
        // Swapped before both the comparison and the complaint, so the figures printed are in the
        // order in which they were typed. The 20 and 40 above become a start of 40 and an end of
        // 20.
        if (followsReading && fonts().readsRightToLeft())
            std::swap(edges[0], edges[2]);
        bool isMet = true;
        // Half a point either way is allowed: a wanted 20 accepts 19.5 to 20.5.
        for (size_t i = 0; i < wanted.size(); ++i)
            isMet = isMet && (!wanted[i] || std::abs(*wanted[i] - edges[i]) <= 0.5);
        return unless(isMet, "stands {:.1f} {:.1f} {:.1f} {:.1f} in from the edges of {}", edges[0], edges[1], edges[2],
                      edges[3], outer);
    });
}

/// What the lines of a text cover, rather than its box: where the text is aligned.
Rect inkBox(const Node& node) {
    // A node that is not a text block falls back to its box, so callers may pass either kind.
    const auto* text = dynamic_cast<const TextBlock*>(&node);
    if (!text)
        return node.worldBox();
    // Line bounds are in the text's own space, hence the transform at the end. A text without
    // lines gives an empty box at the node's origin.
    std::optional<Rect> lines;
    for (const TextLine& line : text->textLayout().lines())
        lines = lines ? lines->united(line.bounds) : line.bounds;
    return node.toWorldTransform().bounds(lines.value_or(Rect()));
}

} // namespace

COMMAND("expect-edges", "PATH in PATH LEFT TOP RIGHT BOTTOM") {
    expectEdges(journey, args, "expect-edges PATH in PATH LEFT TOP RIGHT BOTTOM",
                [](const Node& node) { return node.worldBox(); });
}

COMMAND("expect-sides", "PATH in PATH START TOP END BOTTOM") {
    expectEdges(
        journey, args, "expect-sides PATH in PATH START TOP END BOTTOM",
        [](const Node& node) { return node.worldBox(); }, true);
}

COMMAND("expect-text-edges", "PATH in PATH LEFT TOP RIGHT BOTTOM") {
    expectEdges(journey, args, "expect-text-edges PATH in PATH LEFT TOP RIGHT BOTTOM", inkBox);
}

COMMAND("expect-centred", "PATH in PATH [vertically]") {
    const std::string path = args.word();
    if (!args.take("in"))
        failWith("expect-centred PATH in PATH [vertically]");
    const std::string outer = args.word();
    const bool isVertical = args.take("vertically");
    // What the text's lines cover, or the node's box, stands as far in from the left as from the right, or from the
    // top as from the bottom.
    expectOfNode(journey, path, [&](const Node& node) -> std::string {
        if (findShown(outer).empty())
            return explainAbsence(outer);
        const Rect box = inkBox(node), around = journey.node(outer).worldBox();
        // `near` and `far` are the gaps on opposite sides. Shifting the box by half a point
        // changes their difference by a whole one, so the tolerance of 1 below allows half a point
        // off centre: gaps of 20.5 and 19.5 just pass.
        const double near = isVertical ? around.top() - box.top() : box.x - around.x;
        const double far = isVertical ? box.y - around.y : around.right() - box.right();
        return unless(std::abs(near - far) <= 1, "stands {:.1f} in from the {} of {} and {:.1f} from the {}", near,
                      isVertical ? "top" : "left", outer, far, isVertical ? "bottom" : "right");
    });
}

COMMAND("expect-inside", "PATH in PATH MARGIN") {
    const std::string path = args.word();
    if (!args.take("in"))
        failWith("expect-inside PATH in PATH MARGIN");
    const std::string outer = args.word();
    const double margin = args.number();
    // At least the margin in from every edge of the outer node, whatever the screen's scale.
    expectOfNode(journey, path, [&](const Node& node) -> std::string {
        if (findShown(outer).empty())
            return explainAbsence(outer);
        const Rect box = node.worldBox(), around = journey.node(outer).worldBox();
        const std::array edges{box.x - around.x, around.top() - box.top(), around.right() - box.right(),
                               box.y - around.y};
        // The margin is a minimum, so standing further in passes too; the 0.01 takes up rounding.
        // A margin of 0 asks merely that the box does not reach out.
        const bool isMet = std::ranges::all_of(edges, [&](double edge) { return edge >= margin - 0.01; });
        return unless(isMet, "stands {:.1f} {:.1f} {:.1f} {:.1f} in from the edges of {}", edges[0], edges[1], edges[2],
                      edges[3], outer);
    });
}

COMMAND("expect-between", "PATH PATH DISTANCE") {
    const std::string upper = args.word(), lower = args.word();
    const double distance = args.number();
    expectOfNode(journey, upper, [&](const Node& node) -> std::string {
        if (findShown(lower).empty())
            return explainAbsence(lower);
        // From the lower edge of the first node to the upper edge of the second: 300 and 288 leave
        // 12. The figure is negative where they overlap.
        const double room = node.worldBox().y - journey.node(lower).worldBox().top();
        return unless(std::abs(room - distance) <= 0.5, "stands {:.1f} above {}", room, lower);
    });
}

COMMAND("expect-abutting", "PATH") {
    const std::string path = args.word();
    journey.expect([&]() -> std::string {
        std::vector<Rect> boxes;
        for (const Node* node : findShown(path))
            boxes.push_back(node->worldBox());
        // One box or none would pass the loop below without a single comparison.
        if (boxes.size() < 2)
            return fmt::format("{} is shown {} times, fewer than two", path, boxes.size());
        // In reading order: lines from the top, and along each from the left. Corners fall on whole points.
        constexpr double kSlack = 1;
        // Tops within a point of each other count as one line and are ordered from the left, so
        // rounding does not tear a row apart: boxes with tops at 200 and 199.5 are neighbours.
        std::ranges::sort(boxes, [](const Rect& a, const Rect& b) {
            return std::abs(a.top() - b.top()) > kSlack ? a.top() > b.top() : a.x < b.x;
        });
        for (size_t i = 1; i < boxes.size(); ++i) {
            const Rect &before = boxes[i - 1], &box = boxes[i];
            const bool isSameLine = std::abs(before.top() - box.top()) <= kSlack;
            // Within a line the gap runs from the right edge of one box to the left edge of the
            // next: 100 and 103 leave 3 and fail. At a line's end it runs down from the last box
            // above to the first below. An overlap gives a negative gap and fails as well, since
            // its size is what counts.
            const double gap = isSameLine ? box.x - before.right() : before.y - box.top();
            if (std::abs(gap) > kSlack)
                return fmt::format("{} {} and {} stand {:.1f} apart {}", path, i, i + 1, gap,
                                   isSameLine ? "across" : "down");
        }
        return "";
    });
}

COMMAND("expect-count", "PATH COUNT") {
    const std::string path = args.word();
    const Json count = args.value();
    // Counts for itself instead of using `expectOfNode`, which would complain of absence; so a
    // count of 0 can be met.
    journey.expect([&] {
        const size_t shown = findShown(path).size();
        return unless(matchesJson(count, shown), "{} is shown {} times", path, shown);
    });
}

COMMAND("expect-text", "PATH TEXT") {
    const std::string path = args.word(), pattern = args.text();
    expectOfNode(journey, path, [&](const Node& node) {
        return unless(matchesExpectedText(pattern, textOf(node)), "reads \"{}\"", textOf(node));
    });
}

namespace {

/// A text's characters as the eye meets them from the left, line by line, each cluster's in its own order, without the
/// marks that only steer the direction.
std::string seenFromLeft(const TextBlock& block) {
    const TextLayout& layout = block.textLayout();
    const std::string& text = block.string();
    std::string seen;
    for (const TextLine& line : layout.lines()) {
        // Copied because the glyphs are put in another order below, while the layout keeps its
        // own.
        std::vector<PlacedGlyph> glyphs(layout.glyphs(line).begin(), layout.glyphs(line).end());
        // Where each cluster of the line begins in the text, in the text's order. The glyphs alone
        // no longer tell where a cluster ends once they are sorted by place.
        std::set<uint32_t> starts;
        for (const PlacedGlyph& glyph : glyphs)
            starts.insert(glyph.cluster);
        // Stable, so glyphs at the same x keep the order in which the layout gave them.
        std::ranges::stable_sort(glyphs, {}, [](const PlacedGlyph& glyph) { return glyph.pen.x; });
        std::set<uint32_t> written;
        for (const PlacedGlyph& glyph : glyphs) {
            // A cluster drawn with several glyphs is written once, at the leftmost of them.
            if (!written.insert(glyph.cluster).second)
                continue;
            // A cluster reaches to the next start, the last one to the line's end. With starts 0,
            // 2, 4 and a line ending at 6, cluster 2 covers bytes 2 and 3. Read from the right,
            // the glyphs stand as 4, 2, 0, and the bytes come out as 4–5, 2–3, 0–1. The `max`
            // gives an empty range if a cluster starts past the line's end.
            const auto next = starts.upper_bound(glyph.cluster);
            const size_t end = next == starts.end() ? std::max<size_t>(line.end, glyph.cluster) : *next;
            for (size_t at = glyph.cluster; at < end && at < text.size();) {
                // `utf8::next` moves `at` past one character, so the bytes from `from` to `at` are
                // that character, copied whole or dropped whole.
                const size_t from = at;
                if (!steersDirection(utf8::next(text, at)))
                    seen.append(text, from, at - from);
            }
        }
        seen += '\n';
    }
    // Each line has added a break; the last one is taken off, so a text of one line compares
    // without it.
    if (!seen.empty())
        seen.pop_back();
    return seen;
}

} // namespace

COMMAND("expect-seen", "PATH TEXT") {
    const std::string path = args.word(), pattern = args.text();
    expectOfNode<TextBlock>(journey, path, [&](const TextBlock& text) -> std::string {
        const std::string seen = seenFromLeft(text);
        return unless(matchesText(pattern, seen), "is seen from the left as \"{}\"", seen);
    });
}

COMMAND("expect-type-size", "PATH SIZE") {
    const std::string path = args.word();
    const double size = args.number();
    // The size the text is set in after any shrinking to its box, before the scale of the nodes above it.
    expectOfNode<TextBlock>(journey, path, [&](const TextBlock& text) -> std::string {
        const double shown = text.textLayout().fontSize();
        // A lower bound, not an exact size: larger type passes, and for a wanted 20 so does 19.95.
        // The line count is there to help explain a failure.
        return unless(shown >= size - 0.05, "is set in {:.1f} px on {} lines", shown, text.textLayout().lines().size());
    });
}

COMMAND("expect-lines", "PATH N") {
    const std::string path = args.word();
    const auto count = static_cast<size_t>(args.number());
    expectOfNode<TextBlock>(journey, path, [&](const TextBlock& text) -> std::string {
        const size_t lines = text.textLayout().lines().size();
        return unless(lines == count, "is set on {} lines", lines);
    });
}

COMMAND("expect-markup", "PATH TEXT") {
    const std::string path = args.word(), pattern = args.text();
    // A rich text's mark-up as it was given, its colours and sizes included.
    expectOfNode<RichText>(journey, path, [&](const RichText& rich) -> std::string {
        return unless(matchesExpectedText(pattern, rich.string()), "reads \"{}\"", rich.string());
    });
}

COMMAND("expect-colour", "PATH R,G,B") {
    const std::string path = args.word(), wanted = args.word();
    expectOfNode<TextBlock>(journey, path, [&](const TextBlock& text) -> std::string {
        const Color colour = text.style().color;
        // Compared as text, so the wanted colour must be written as plain numbers with commas and
        // no spaces, such as `255,0,0`.
        const std::string shown = fmt::format("{},{},{}", colour.r, colour.g, colour.b);
        return unless(shown == wanted, "is coloured {}", shown);
    });
}

COMMAND("expect-capitals", "PATH (true|false)") {
    const std::string path = args.word(), wanted = args.word();
    expectOfNode<TextBlock>(journey, path, [&](const TextBlock& text) -> std::string {
        const bool capitals = text.style().capitals;
        return unless((capitals ? "true" : "false") == wanted, "is {}drawn in capitals", capitals ? "" : "not ");
    });
}

COMMAND("expect-toast", "TEXT") {
    const std::string path = fmt::format("NoticeLayer*/{{{}}}", args.text());
    // Gathered over the whole wait, so a failure also names toasts that have come and gone. A text
    // seen on many tries is listed once.
    std::set<std::string> seen;
    journey.await(kToastPatience, [&] {
        for (const Node* toast : findShown("NoticeLayer*"))
            seen.insert(textOf(*toast));
        return unless(!findShown(path).empty(), "the toasts were: [{}]", fmt::join(seen, " | "));
    });
}

/// Each toast on show, in its order: its text and how far it has unfolded.
STATE("toasts") {
    Json toasts = Json::array();
    for (const Node* toast : findShown("NoticeLayer*"))
        toasts.push(Json::object({{"text", textOf(*toast)}, {"folding", isFolding(*toast)}}));
    return toasts;
}

COMMAND("expect-frame", "PATH FRAME") {
    const std::string path = args.word(), pattern = args.word();
    expectOfNode(journey, path, [&](const Node& node) {
        const auto* image = dynamic_cast<const Image*>(&node);
        const auto* button = dynamic_cast<const Button*>(&node);
        // A node that is neither an image nor a button is compared under the words `no frame`.
        const std::string_view frame = image ? image->frameName() : button ? button->frameName() : "no frame";
        return unless(matchesText(pattern, frame), "shows {}", frame);
    });
}

COMMAND("expect-movement", "PATH MOVEMENT") {
    const std::string path = args.word(), pattern = args.text();
    expectOfNode(journey, path, [&](const Node& node) {
        const auto* armature = dynamic_cast<const Armature*>(&node);
        if (!armature)
            return unless(false, "is no armature");
        // A movement that is not playing gets ` held` after its name: `walk` while it runs, `walk
        // held` once it stands. The pattern is read as text and not as a word because of that
        // space.
        const std::string shown = fmt::format("{}{}", armature->current(), armature->isPlaying() ? "" : " held");
        return unless(matchesText(pattern, shown), "plays {}", shown.empty() ? "nothing" : shown);
    });
}

COMMAND("expect-turned", "PATH") {
    // What the node draws itself is turned round where lines read from the right, and only there.
    expectOfNode(journey, args.word(), [](const Node& node) {
        // The expectation follows the language being played, so the same journey holds in both
        // reading directions.
        const bool wanted = fonts().readsRightToLeft();
        return unless(node.isFlippedX() == wanted, "is {}turned round", node.isFlippedX() ? "" : "not ");
    });
}

COMMAND("expect-upright", "PATH") {
    // What the node draws itself is never turned round, in any language: a picture of a thing, not of a direction.
    expectOfNode(journey, args.word(), [](const Node& node) { return unless(!node.isFlippedX(), "is turned round"); });
}

namespace {

/// A bar that is partly filled fills from the side where lines start, or from the left if it keeps its order.
std::string fillSideOf(const Bar& bar) {
    // An empty or a full bar shows no side, so there is nothing to complain of.
    if (bar.fraction() <= 0 || bar.fraction() >= 1)
        return "";
    const Rect fill = bar.fillBox();
    const double fromLeft = fill.x, fromRight = bar.width() - fill.right();
    // The gap on the starting side must not be the larger one. A fill from 0 to 80 in a bar of 200
    // leaves 0 on the left and 120 on the right: right where lines start at the left, a complaint
    // where they start at the right. Comparing the gaps, rather than asking for 0, allows for an
    // inset.
    const bool startsRight = !bar.keepsOrder() && fonts().readsRightToLeft();
    if (startsRight ? fromRight <= fromLeft : fromLeft <= fromRight)
        return "";
    return fmt::format("fills from the {}, {:.0f} points from its left and {:.0f} from its right",
                       startsRight ? "left" : "right", fromLeft, fromRight);
}

} // namespace

COMMAND("expect-percent", "PATH PERCENT") {
    const std::string path = args.word();
    const Json percent = args.value();
    expectOfNode(journey, path, [&](const Node& node) -> std::string {
        // For a bar the side it fills from is judged first, so each check of a percentage also
        // checks the direction. A slider's value is placed between its ends: 20 between 10 and 50
        // is 25%. Equal ends give 0, which avoids a division by zero.
        double shown = 0;
        if (const auto* bar = dynamic_cast<const Bar*>(&node)) {
            shown = bar->percent();
            if (const std::string side = fillSideOf(*bar); !side.empty())
                return side;
        } else if (const auto* clock = dynamic_cast<const RadialProgress*>(&node))
            shown = clock->percent();
        else if (const auto* slider = dynamic_cast<const Slider*>(&node))
            shown = slider->maximum() > slider->minimum()
                        ? 100.0 * static_cast<double>(slider->value() - slider->minimum()) /
                              static_cast<double>(slider->maximum() - slider->minimum())
                        : 0;
        else
            return unless(false, "is neither a bar, a clock nor a slider");
        // Rounded to a whole number before the comparison: 33.4 is matched as 33.
        return unless(matchesJson(percent, std::round(shown)), "stands at {:.0f}%", shown);
    });
}

COMMAND("expect-enabled", "PATH") {
    expectOfNode<Widget>(journey, args.word(), [](auto& widget) { return unless(takesTaps(widget), "takes no taps"); });
}

COMMAND("expect-disabled", "PATH") {
    // The widget must still be shown: `expectOfNode` complains of a hidden one, so hiding a button
    // does not count as disabling it.
    expectOfNode<Widget>(journey, args.word(), [](auto& widget) { return unless(!takesTaps(widget), "takes taps"); });
}

COMMAND("expect-grey", "PATH") {
    expectOfNode(journey, args.word(), [](auto& node) { return unless(looksGrey(node), "is not grey"); });
}

COMMAND("expect-bright", "PATH") {
    // Because greyness comes down from the parents, this also asks that no node above it is grey.
    expectOfNode(journey, args.word(), [](auto& node) { return unless(!looksGrey(node), "is grey"); });
}

COMMAND("expect-dimmed", "SCREEN") {
    // A screen's dim is the colour layer that it holds behind its layout.
    expectOfNode(journey, args.word(), [](const Node& screen) {
        // Looks at the direct children alone; a layer that is hidden or faded to an opacity of 0
        // dims nothing.
        const bool isDimmed = std::ranges::any_of(screen.children(), [](const Node* child) {
            return dynamic_cast<const ColorLayer*>(child) && child->isVisible() && child->opacity() > 0;
        });
        return unless(isDimmed, "leaves what lies behind it as bright as it was");
    });
}

COMMAND("expect-checked", "PATH") {
    // Serves tabs as well as check boxes, as a selected button counts as checked.
    expectOfNode<Widget>(journey, args.word(), [](auto& widget) { return unless(isChosen(widget), "is not checked"); });
}

COMMAND("expect-unchecked", "PATH") {
    expectOfNode<Widget>(journey, args.word(), [](auto& widget) { return unless(!isChosen(widget), "is checked"); });
}

COMMAND("tree", "[all] [PATH]") {
    // Taken before the path, or `all` would be looked up as a node.
    const bool withHidden = args.take("all");
    journey.start();
    // Without a path the whole stage is described. The description is passed as an argument and
    // not as the format, so braces in a node's text are printed as they are.
    fmt::print("{}", args.isEmpty() ? describeStage(withHidden) : describeTree(journey.node(args.word()), withHidden));
}

} // namespace brim::drive
