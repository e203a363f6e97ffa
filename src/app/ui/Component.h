#pragma once

#include "app/net/Listening.h"
#include "app/ui/WidgetsOf.h"
#include "platform/layout/elements.h"

namespace brim {

/// The base of a part that several screens share: a panel with code of its own, whose children come from
/// content/layouts/theme/NAME.layout. Layouts use it as `<NAME name="x"/>`, and code finds it with `get<NAME>("x")`.
/// Every use is a clone, and clones have no callbacks, so a component binds its own in `wire`.
class Component : public Listening<Panel>, public WidgetsOf {
public:
    Component() : WidgetsOf(static_cast<Node&>(*this)) {}
    Component(const Component& other) : Listening<Panel>(other), WidgetsOf(static_cast<Node&>(*this)) {}

    /// Reads the attributes that are the component's own. It has no children yet.
    void read(const Element&) {}

protected:
    /// Runs once on each copy, as soon as it has its children.
    virtual void wire() {}

    void onTap(std::string_view name, auto handler) { setOnTap(name, bind(std::move(handler))); }

    /// For `clone`.
    template <class T>
    static Ref<Node> wiredCopy(const T& original) {
        Ref<Component> copy = make<T>(original);
        copy->wire();
        // It has no parent yet, whose row or column would make room for it.
        if (copy->isVisible() != original.isVisible())
            copy->onEvent(NodeEvent::Enter, copy->bind([self = copy.get()] { self->notify(NodeChange::Visibility); }));
        return copy;
    }
};

/// A component that needs nothing more to be cloned: `class ItemTile final : public ComponentOf<ItemTile>`.
template <class Self>
class ComponentOf : public Component {
public:
    Ref<Node> clone() const override { return wiredCopy(static_cast<const Self&>(*this)); }

    /// For code that makes one outside a layout.
    static Ref<Self> create() { return loadLayout<Self>("theme/" + typeName(typeid(Self))); }
};

template <class T>
Ref<Node> makeComponent(const Element& element) {
    auto component = make<T>();
    readPanel(*component, element);
    component->read(element);
    return component;
}

} // namespace brim

/// Makes a component's class the root of the layout of its name.
#define REGISTER_COMPONENT(Type)                                                                                       \
    static const bool kRegistered##Type = ::brim::registerElement(#Type, {.make = ::brim::makeComponent<Type>})
