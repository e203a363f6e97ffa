/*
 * Lends out clones of a hidden template and takes them back for reuse, with a pool for each widget
 * type. A type has to be registered with addTeamplate before create can answer with a node; create
 * then hands out a free clone or adds one to the pool. The useflag that create raises and release
 * lowers decides which clones are free.
 */
#include "app/ui/list/BaseWidgetFactory.h"

#include "platform/base/Log.h"
#include "platform/layout/Placement.h"

namespace brim {

void BaseWidgetFactory::addTeamplate(std::string_view widgetType, Node& widgetTemplate, Node& parentLayer) {
    auto found = _kinds.find(widgetType);
    // The pool's existence locks the template, not its size, so the clones in one pool share one
    // model.
    if (found != _kinds.end() && found->second.widgetPool)
        return logError("The widgets of '{}' have been made from their template, which stays", widgetType);
    if (found == _kinds.end())
        found = _kinds.emplace(std::string(widgetType), Kind()).first;
    found->second.widgetTemplate = widgetTemplate;
    found->second.parentLayer = parentLayer;
    widgetTemplate.setVisible(false);
}

Node* BaseWidgetFactory::create(std::string_view widgetType) {
    const auto found = _kinds.find(widgetType);
    // Returns before a pool is made, so a failed request does not lock the type.
    if (found == _kinds.end() || !found->second.widgetTemplate || !found->second.parentLayer)
        return nullptr;
    Kind& kind = found->second;
    auto& pool = kind.widgetPool ? *kind.widgetPool : kind.widgetPool.emplace();

    Clone* free = nullptr;
    for (Clone& clone : pool)
        if (clone.widget && !clone.useflag) {
            free = &clone;
            break;
        }
    if (!free) {
        const Node& model = *kind.widgetTemplate;
        Ref<Node> made = model.clone();
        Node& widget = kind.parentLayer->addChild(std::move(made));
        widget.setVisible(true);
        if (auto* placement = widget.behaviour<Placement>())
            placement->arrangeIn(model.size());
        // The pointer is taken after the growth, which may move the elements, and is dropped when
        // the call ends.
        free = &pool.emplace_back(Clone{widget});
    }
    // Needed for a reused clone, which release has hidden.
    free->widget->setVisible(true);
    free->useflag = true;
    return free->widget.get();
}

void BaseWidgetFactory::release(Node& widget) {
    widget.stopAllActions();
    widget.setVisible(false);
    for (auto& [type, kind] : _kinds)
        if (kind.widgetPool)
            for (Clone& clone : *kind.widgetPool)
                if (clone.widget.get() == &widget)
                    clone.useflag = false;
}

// A widget that no pool holds counts as not in use.
bool BaseWidgetFactory::isInUse(const Node& widget) const {
    const Clone* clone = findClone(widget);
    return clone && clone->useflag;
}

const BaseWidgetFactory::Clone* BaseWidgetFactory::findClone(const Node& widget) const {
    for (const auto& [type, kind] : _kinds)
        if (kind.widgetPool)
            for (const Clone& clone : *kind.widgetPool)
                if (clone.widget.get() == &widget)
                    return &clone;
    return nullptr;
}

} // namespace brim
