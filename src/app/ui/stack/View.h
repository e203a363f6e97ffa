#pragma once

#include "app/net/Listening.h"
#include "app/routes/ViewOpener.h"
#include "app/ui/stack/Registry.h"
#include "platform/scene/Node.h"

namespace brim {

/// What the screen stack holds. Nearly every screen derives from it through BasicLayer.
///
/// A screen is constructed without arguments and then given its route by `open(const route::NAME&)`, where it sets the
/// fields below. All that is bound to it ends when it closes, also if it is cached and opened again.
class View : public Listening<Node> {
public:
    static constexpr int kDefaultLayerOrder = 200;

    View();

    /// Takes it off the stack. It may be called from anywhere, also from `open` and more than once.
    void close();

    /// It is seen again after a full screen covered it, or it was pushed while it was open.
    virtual void show() {}
    /// A full screen has covered it. Its own timers stand still until `show`; its listeners go on.
    virtual void hide() {}
    /// The back key, while it is the screen in front, which need not be the last opened. False has the stack close it.
    virtual bool backButtonCallback() { return false; }
    /// Whether it has opened right above a screen that does not cover the whole screen either, which must then read as
    /// lying behind it.
    virtual void standsOverPartial(bool /*isOver*/) {}

protected:
    /// Covers the whole screen, so that those below need not be drawn.
    bool _isFull = false;
    /// Is kept when it closes, and opened again with the same widgets.
    bool _isCache = false;
    /// Each push opens one more, instead of returning to the one that is open.
    bool needMultiplex = false;
    int layerOrder = kDefaultLayerOrder;
    /// Stays shown over a full screen that opens after it, as the guide's overlays do over the screens they lead to.
    bool staysInFront = false;
    /// Keeps the touches that hit none of its widgets from the screens below.
    bool swallowTouch = true;
    /// For a full screen whose own bars lie where broadcasts run: how far below the screen's top their band goes.
    std::optional<double> broadcastDrop;
    /// Hears of every touch that starts anywhere. A screen that has one swallows nothing.
    Callback<void()> callback;

private:
    friend class UIManager;

    /// Installs the listeners that the fields above ask for, once `open` has set them.
    void listenToTouches(bool maySwallow);

    Ref<TouchListener> _touches;
    /// From the moment it leaves the stack to the moment it is opened again. Shared with its listener, which hears of a
    /// finger that was down on it also once it is gone.
    std::shared_ptr<bool> _isClosed = std::make_shared<bool>(false);
};

} // namespace brim

/// Makes a class the screen of the route of its name.
#define REGISTER_VIEW(Name)                                                                                            \
    static const bool kRegistered##Name = ::brim::Registry<::brim::View>::add<Name, ::brim::route::Name>()
/// Makes a class the screen of a route that is spelt otherwise, as the module that holds the class is.
#define REGISTER_VIEW_OF(Class, Route)                                                                                 \
    static const bool kRegistered##Class = ::brim::Registry<::brim::View>::add<Class, ::brim::route::Route>()
