#include "tools/drive/audit.h"

#include <algorithm>
#include <regex>

#include "platform/scene/Director.h"
#include "platform/text/TextLayout.h"
#include "platform/widget/Button.h"
#include "platform/widget/ScrollView.h"
#include "tools/drive/nodes.h"

namespace brim::drive {
namespace {

/// A hole of a text pattern, "%s", "%d", "%.1f" or "{0}", that nothing has filled.
bool hasOpenHole(const std::string& text) {
    static const std::regex kHole(R"(%[-+0]*[0-9]*(\.[0-9]+)?[sdfi]|\{[0-9]\})");
    return std::regex_search(text, kHole);
}

/// A scale that a layout rounded to whole points may leave a text a hair under its size.
constexpr double kRounding = 0.05;

bool isMoving(const Node& node) {
    for (const Node* above = &node; above; above = above->parent())
        if (above->actionCount() > 0)
            return true;
    return false;
}

/// The size at which a text that had to shrink is drawn, or 0 if it has its own size. The scale of the nodes above it
/// counts only when nothing moves them.
double shrunkSize(const Node& node, const TextBlock& text, bool isAtRest) {
    const double size = text.textLayout().fontSize();
    if (text.style().overflow != Overflow::Shrink || size >= text.style().size)
        return 0;
    if (!isAtRest || isMoving(node))
        return size;
    return size * (node.toWorld({0, 1}) - node.toWorld({0, 0})).length();
}

/// Whether a line of the text begins where its language does not break lines: inside a word, a Thai one included.
bool breaksInsideAWord(const TextBlock& text) {
    const TextLayout& layout = text.textLayout();
    if (layout.lines().size() < 2 || layout.isCut() || text.style().font == FontKind::Bitmap)
        return false;
    const std::string_view string = text.string();
    const LineBreaks breaks = lineBreaks(string);
    for (const TextLine& line : layout.lines().subspan(1)) {
        const std::string_view before = string.substr(0, line.begin);
        const bool isAllowed = before.empty() || before.ends_with('\n') || before.ends_with('-') ||
                               before.ends_with("\u2010") || std::ranges::binary_search(breaks.words, line.begin);
        if (!isAllowed)
            return true;
    }
    return false;
}

bool isOutOfReach(const Button& button) {
    const Vec2 centre = button.toWorld(button.hitRect().center());
    return button.isTouchEnabled() && (!Rect{Vec2(), screenSize()}.contains(centre) || button.isClippedAt(centre));
}

struct Audit {
    std::set<const Node*> overlooked;
    bool isAtRest = true;
    std::vector<std::string> faults;

    void auditText(const Node& node, const TextBlock& text) {
        if (text.overflows())
            faults.push_back(fmt::format("the text of {} overflows its {:.0f}x{:.0f} box: \"{}\"", pathOf(node),
                                         text.textBox().width, text.textBox().height, text.string()));
        else if (const double size = shrunkSize(node, text, isAtRest); size > 0 && size < kSmallestTextSize - kRounding)
            faults.push_back(fmt::format("the text of {} shrinks to {:.1f} px in its {:.0f}x{:.0f} box: \"{}\"",
                                         pathOf(node), size, text.textBox().width, text.textBox().height,
                                         text.string()));
        if (breaksInsideAWord(text))
            faults.push_back(
                fmt::format("the text of {} breaks a line inside a word: \"{}\"", pathOf(node), text.string()));
        if (hasOpenHole(text.string()))
            faults.push_back(
                fmt::format("the text of {} has a hole that nothing filled: \"{}\"", pathOf(node), text.string()));
    }

    void visit(const Node& node, bool canScroll) {
        if (!node.isVisible() || node.opacity() == 0 || overlooked.contains(&node))
            return;
        if (const auto* text = dynamic_cast<const TextBlock*>(&node))
            auditText(node, *text);
        if (const auto* button = dynamic_cast<const Button*>(&node); button && !canScroll && isOutOfReach(*button))
            faults.push_back(fmt::format("the button {} is out of reach at {:.0f},{:.0f}", pathOf(node),
                                         node.worldBox().center().x, node.worldBox().center().y));
        for (const Ref<Node>& child : node.childSpan())
            visit(*child, canScroll || dynamic_cast<const ScrollView*>(&node));
    }
};

} // namespace

std::vector<std::string> findLayoutFaults(const std::vector<std::string>& overlookedPaths, bool isAtRest) {
    Audit audit{.isAtRest = isAtRest};
    for (const std::string& path : overlookedPaths)
        for (const Node* node : findShown(path))
            audit.overlooked.insert(node);
    if (const Scene* scene = director().runningScene())
        audit.visit(*scene, false);
    audit.visit(director().overlay(), false);
    return audit.faults;
}

} // namespace brim::drive
