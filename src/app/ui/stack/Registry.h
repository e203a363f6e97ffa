/*
 * Maps route names to functions that make an object and hand it its route, so that callers need
 * only the name and the base class.
 */
#pragma once

#include <map>

#include "app/routes/ViewOpener.h"
#include "platform/base/Ref.h"

namespace brim {

/// The screens or the scenes that have registered themselves, by the name of their route.
template <class Base>
class Registry {
public:
    struct Entry {
        Ref<Base> (*make)();
        void (*open)(Base&, const AnyRoute&);
    };

    template <class Class, class Route>
    static bool add() {
        const Entry entry{
            []() -> Ref<Base> { return make<Class>(); },
            [](Base& made, const AnyRoute& route) { static_cast<Class&>(made).open(*route.find<Route>()); }};
        // A name already taken keeps its first entry, and the result is false.
        return entries().emplace(registerRoute(typeid(Route)), entry).second;
    }

    static const Entry* find(std::string_view name) {
        const auto found = entries().find(name);
        return found == entries().end() ? nullptr : &found->second;
    }

    static const std::map<std::string_view, Entry>& all() { return entries(); }

private:
    static std::map<std::string_view, Entry>& entries() {
        // Made on first use, so registrations during static initialisation find it ready in
        // whatever order they run.
        static std::map<std::string_view, Entry> registered;
        return registered;
    }
};

} // namespace brim
