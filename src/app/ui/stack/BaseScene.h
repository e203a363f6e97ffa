#pragma once

#include "app/net/Listening.h"
#include "app/ui/stack/Registry.h"
#include "platform/scene/Scene.h"

namespace brim {

class View;

/// The base of every scene. Each has a stack of screens of its own, which goes when the scene does. Like a screen, it
/// is constructed without arguments and given its route by `open(const route::NAME&)`.
class BaseScene : public Listening<Scene> {
public:
    BaseScene();

private:
    friend class UIManager;

    struct ViewRecord {
        Handle<View> view;
        std::string_view viewName;
    };

    /// Bottom first.
    std::vector<ViewRecord> _views;
};

} // namespace brim

/// Makes a class the scene of the route of its name.
#define REGISTER_SCENE(Name)                                                                                           \
    static const bool kRegistered##Name = ::brim::Registry<::brim::BaseScene>::add<Name, ::brim::route::Name>()
