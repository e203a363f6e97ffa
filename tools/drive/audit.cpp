#include "tools/drive/audit.h"

#include <regex>

#include "platform/scene/Director.h"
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

bool isOutOfReach(const Button& button) {
    const Vec2 centre = button.toWorld(button.hitRect().center());
    return button.isTouchEnabled() && (!Rect{Vec2(), screenSize()}.contains(centre) || button.isClippedAt(centre));
}

struct Audit {
    std::set<const Node*> overlooked;
    std::vector<std::string> faults;

    void visit(const Node& node, bool canScroll) {
        if (!node.isVisible() || node.opacity() == 0 || overlooked.contains(&node))
            return;
        if (const auto* text = dynamic_cast<const TextBlock*>(&node); text && text->overflows())
            faults.push_back(fmt::format("the text of {} overflows its {:.0f}x{:.0f} box: \"{}\"", pathOf(node),
                                         text->textBox().width, text->textBox().height, text->string()));
        if (const auto* text = dynamic_cast<const TextBlock*>(&node); text && hasOpenHole(text->string()))
            faults.push_back(
                fmt::format("the text of {} has a hole that nothing filled: \"{}\"", pathOf(node), text->string()));
        if (const auto* button = dynamic_cast<const Button*>(&node); button && !canScroll && isOutOfReach(*button))
            faults.push_back(fmt::format("the button {} is out of reach at {:.0f},{:.0f}", pathOf(node),
                                         node.worldBox().center().x, node.worldBox().center().y));
        for (const Ref<Node>& child : node.childSpan())
            visit(*child, canScroll || dynamic_cast<const ScrollView*>(&node));
    }
};

} // namespace

std::vector<std::string> findLayoutFaults(const std::vector<std::string>& overlookedPaths) {
    Audit audit;
    for (const std::string& path : overlookedPaths)
        for (const Node* node : findShown(path))
            audit.overlooked.insert(node);
    if (const Scene* scene = director().runningScene())
        audit.visit(*scene, false);
    audit.visit(director().overlay(), false);
    return audit.faults;
}

} // namespace brim::drive
