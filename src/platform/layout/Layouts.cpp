/*
 * Builds node trees from elements by way of a table of element types, and hands out clones of the
 * trees built from files. A load looks for a prototype under the file's stem; if there is none,
 * the file is read, resolved against the theme, built, arranged for the screen and kept. The
 * `loaded` hook runs on the clone, so the prototype stays as built. Placements that need arranging
 * wait in a queue, emptied between frames or on demand.
 */
#include "platform/layout/Layouts.h"

#include "platform/animation/elements.h"
#include "platform/base/Files.h"
#include "platform/layout/elements.h"
#include "platform/scene/Director.h"

namespace brim {
namespace {

// Made on first use, so `registerElement` can run while other files' globals are still being
// initialised.
ElementTypes& elementTypes() {
    static ElementTypes types = [] {
        ElementTypes all = builtInElements();
        all.merge(animationElements());
        return all;
    }();
    return types;
}

const ElementType& typeOf(const Element& element) {
    const auto found = elementTypes().find(element.type);
    if (found == elementTypes().end())
        element.fail("there is no such element or component");
    return found->second;
}

Ref<Node> buildNode(const Element& element) {
    const ElementType& type = typeOf(element);
    if (!type.make)
        element.fail("this element needs a parent");
    const Ref<Node> node = type.make(element);
    readNodeAttributes(*node, element);
    node->attach<Placement>(readBoxRules(element), type.box);

    // A kind with an inner node, such as a scroller, takes its children there; `nullopt` asks for
    // that node without giving it a size.
    Node& holder = type.box.inside ? type.box.inside(*node, std::nullopt) : *node;
    for (const auto& child : element.children)
        if (typeOf(child).make)
            if (Node& added = holder.addChild(buildNode(child)); !child.has("anchor"))
                added.setAnchor(kCenter);
    // A second pass, so a decorating element finds all its sibling nodes whatever their order in
    // the file.
    for (const auto& child : element.children)
        if (const auto decorate = typeOf(child).decorate)
            decorate(*node, child);
    if (type.finish)
        type.finish(*node, element);
    // Comes last, because each of the steps above may still read attributes.
    element.refuseUnreadAttributes();
    return node;
}

} // namespace

bool registerElement(std::string_view name, ElementType type) {
    return elementTypes().emplace(name, type).second;
}

void Layouts::setHooks(Hooks hooks) {
    _hooks = std::move(hooks);
    clearCache();
}

Ref<Node> Layouts::load(std::string_view path) {
    const std::string_view stem = files::stem(path);
    auto prototype = _prototypes.find(stem);
    if (prototype == _prototypes.end()) {
        auto root = readLayout(path);
        if (!root) {
            reportMissing("layout", path);
            // Nothing is cached for a missing file, so the next load tries again, and the hook
            // doesn't run.
            return make<Node>();
        }
        auto built = buildArranged(std::move(*root), screenSize());
        prototype = _prototypes.emplace(stem, std::move(built)).first;
    }
    const Ref<Node> copy = prototype->second->clone();
    _hooks.loaded(*copy, stem);
    return copy;
}

Ref<Node> Layouts::load(std::string_view path, Size room) {
    const Ref<Node> root = load(path);
    if (auto* placement = root->behaviour<Placement>())
        placement->arrangeIn(room);
    return root;
}

Ref<Node> Layouts::build(std::string_view xml, Size room, std::string_view file) {
    const Ref<Node> root = buildArranged(Element::parse(xml, file), room);
    _hooks.loaded(*root, file);
    return root;
}

Ref<Node> Layouts::buildArranged(Element root, Size room) {
    const Ref<Node> node = buildNode(theme().resolve(std::move(root)));
    node->behaviour<Placement>()->arrangeIn(room);
    return node;
}

// Prototypes were built with the theme's values, so the two are dropped together.
void Layouts::clearCache() {
    _prototypes.clear();
    _theme.reset();
}

void Layouts::queue(Placement& placement) {
    // One callback serves a whole batch, so only the first placement in an empty queue asks for
    // it.
    if (_queued.empty())
        director().betweenFrames(_arrangeQueued);
    _queued.emplace_back(placement);
}

void Layouts::arrangeQueued() {
    while (!_queued.empty()) {
        const auto placement = _queued.back();
        // Taken off before it is arranged, because arranging may queue more placements into the
        // same vector. The handle is tested since its placement may have gone in the meantime.
        _queued.pop_back();
        if (placement && placement->node())
            placement->arrangeNow();
    }
}

const Theme& Layouts::theme() {
    if (!_theme)
        _theme = Theme::load();
    return *_theme;
}

std::string Layouts::translate(std::string_view key) const {
    return _hooks.translate ? _hooks.translate(key) : std::string(key);
}

} // namespace brim
