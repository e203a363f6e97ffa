#pragma once

#include <span>
#include <string>
#include <typeinfo>

#include "app/routes/core.h"
#include "platform/base/Current.h"

namespace brim {

class Node;

namespace proto {
struct ScrollMessageInfo;
}

/// Enters a route into the list of all that the game uses, and answers its name.
std::string_view registerRoute(const std::type_info& route);
std::vector<std::string_view> registeredRoutes();

/// The name of a route's struct, which is also that of its screen or scene.
template <class Route>
inline const std::string_view routeName = registerRoute(typeid(Route));

/// A copy of any route, for the code that passes routes on without knowing them.
class AnyRoute {
public:
    template <class Route>
    explicit AnyRoute(Route route) : _name(routeName<Route>), _route(std::make_shared<Route>(std::move(route))) {}

    std::string_view name() const { return _name; }

    template <class Route>
    const Route* find() const {
        return _name == routeName<Route> ? static_cast<const Route*>(_route.get()) : nullptr;
    }

private:
    std::string_view _name;
    std::shared_ptr<const void> _route;
};

/// How anyone opens and closes screens, without knowing any of them.
class ViewOpener : public Current<ViewOpener> {
public:
    /// Opens the route's screen, or returns to it if it is open. The handle is null for toasts, for a screen that waits
    /// behind the loading curtain, and for a route whose screen is missing.
    template <class Route>
    Handle<Node> pushView(Route route) {
        return push(AnyRoute(std::move(route)));
    }

    /// Closes the top screen.
    virtual void popView() = 0;
    virtual void popView(Node& view) = 0;
    template <class Route>
    void popView() {
        if (Node* view = getView<Route>())
            popView(*view);
    }
    /// Closes every screen and empties the cache of screens.
    virtual void clearView() = 0;
    /// Closes every screen but the bottom one.
    virtual void clearTopView() = 0;

    /// The lowest open screen of this route, or null.
    template <class Route>
    Node* getView() const {
        return findView(routeName<Route>);
    }
    template <class Route>
    bool isOpen() const {
        return getView<Route>() != nullptr;
    }
    /// The open screen as the interface that its route names `Screen`, or null.
    template <class Route>
    typename Route::Screen* find() const {
        return dynamic_cast<typename Route::Screen*>(findViewOwner(routeName<Route>));
    }
    /// The names of the current scene's screens, bottom first.
    virtual std::vector<std::string_view> viewNames() const = 0;
    /// Whether this is the screen that answers the guide's step events.
    virtual bool isGuideListener(const Node& view) const = 0;
    /// Whether no other screen stands over this one.
    virtual bool isTop(const Node& view) const = 0;

    void showMessageBox(MessageBoxInfo info, Callback<void()> confirm = {}, Callback<void()> cancel = {});
    void showMessageBox(const std::convertible_to<std::string_view> auto& text, Callback<void()> confirm = {},
                        Callback<void()> cancel = {}) {
        showMessageBox(MessageBoxInfo{.content = std::string(text)}, std::move(confirm), std::move(cancel));
    }
    /// The ordinary toast: a text in the middle of the screen, with an icon if one is named.
    void toast(std::string text, std::string icon = {});

    /// Puts up the input blocker. It stays until `popLoadingLayer`, or until `continueCb` answers true.
    virtual void createLoadingLayer(Callback<bool()> continueCb = {}) = 0;
    virtual void popLoadingLayer() = 0;

    /// Queues lines for the broadcast ticker.
    virtual void pushScrollMessage(const std::vector<proto::ScrollMessageInfo>& vMsgs) = 0;
    virtual void removeMessageNode() = 0;

    /// Whether the server switched off the feature whose name has this CRC-32.
    virtual bool isSwitchClosed(uint32_t hash) const = 0;

    virtual Handle<Node> push(const AnyRoute& route) = 0;
    virtual Node* findView(std::string_view name) const = 0;

protected:
    ~ViewOpener() = default;
    virtual Owner* findViewOwner(std::string_view name) const = 0;
};

inline ViewOpener& UIMgr() {
    return ViewOpener::current();
}

} // namespace brim
