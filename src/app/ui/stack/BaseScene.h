#pragma once

#include "app/net/Listening.h"
#include "app/ui/stack/Registry.h"
#include "platform/scene/Scene.h"

namespace brim {

class View;

/// The base of every scene. Each has a stack of screens of its own. Like a screen, it is constructed without arguments
/// and given its route by `open(const route::NAME&)`.
///
/// A scene that another one replaces hands its screens on to that one, so that a question or a notice raised while
/// it was on its way out is not lost. A scene that is only covered keeps them, and one that is popped takes them along.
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
    /// The screens of the stack, kept aside while the scene is off stage and another one is current.
    std::vector<Ref<View>> _awayViews;
    bool _hasEnded = false;
};

} // namespace brim

/// Makes a class the scene of the route of its name.
#define REGISTER_SCENE(Name)                                                                                           \
    static const bool kRegistered##Name = ::brim::Registry<::brim::BaseScene>::add<Name, ::brim::route::Name>()
