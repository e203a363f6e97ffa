/*
 * Stands in for the view stack and the application in tests, with nothing drawn. What is asked for
 * ends up in one list of routes, a flag or a counter, and queries get fixed answers, so code under
 * test can run through and be checked afterwards.
 */
#pragma once

#include "app/routes/Application.h"

namespace brim::test {

/// Takes the place of the screens and the application object, and notes what is asked of them.
class RecordingUI final : public ViewOpener, public Application {
public:
    /// Every screen, toast and scene that was asked for, in order.
    std::vector<AnyRoute> pushed;
    // A flag and not a count: one `popLoadingLayer` lowers it however often a layer was created.
    bool isBlocked = false;
    int restarts = 0;
    int scrollMessages = 0;

    // Copies the routes of one type in the order they were pushed; the result is empty when there
    // were none.
    template <class Route>
    std::vector<Route> all() const {
        std::vector<Route> routes;
        for (const auto& route : pushed)
            if (const auto* match = route.find<Route>())
                routes.push_back(*match);
        return routes;
    }

    // No node is made, so the caller gets an empty handle.
    Handle<Node> push(const AnyRoute& route) override {
        pushed.push_back(route);
        return {};
    }
    void popView() override {}
    void popView(Node&) override {}
    void clearView() override {}
    void clearTopView() override {}
    std::vector<std::string_view> viewNames() const override { return {}; }
    // No view can be found by name, while `isTop` below says yes for any node.
    Node* findView(std::string_view) const override { return nullptr; }
    bool isGuideListener(const Node&) const override { return false; }
    bool isTop(const Node&) const override { return true; }
    // The callback is dropped without being called, so it can't end the wait; the layer goes only
    // through `popLoadingLayer`.
    void createLoadingLayer(Callback<bool()>) override { isBlocked = true; }
    void popLoadingLayer() override { isBlocked = false; }
    // Counts the calls and not the messages in them.
    void pushScrollMessage(const std::vector<proto::ScrollMessageInfo>&) override { ++scrollMessages; }
    void removeMessageNode() override {}
    bool isSwitchClosed(uint32_t) const override { return false; }

    void popScene() override {}
    void restartAppOnNextFrame(Seconds, std::optional<ServerAddress>) override { ++restarts; }
    const std::optional<ServerAddress>& serverData() const override { return _serverData; }
    Seconds getDeltaTime() const override { return 1s / 60.0; }
    Seconds getCurrentTime() const override { return monotonicTime(); }

private:
    Owner* findViewOwner(std::string_view) const override { return nullptr; }
    // Scenes share the list with screens, so `all` finds both.
    void enter(const AnyRoute& route, SceneFade, SceneChange) override { pushed.push_back(route); }

    std::optional<ServerAddress> _serverData;
};

} // namespace brim::test
