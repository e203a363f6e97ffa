#pragma once

#include "app/config/ServerAddress.h"
#include "app/routes/ViewOpener.h"
#include "platform/base/Clock.h"

namespace brim {

/// The transition between two scenes: out to a colour and in again. The default is a plain cut.
struct SceneFade {
    Seconds duration{};
    Color color = kBlack;
};

/// What the rest of the game may ask of `MyApp`.
class Application : public Current<Application> {
public:
    /// Replaces the running scene by the route's.
    template <class Route>
    void enterScene(Route route, SceneFade fade = {}) {
        enter(AnyRoute(std::move(route)), fade, SceneChange::Replace);
    }
    /// Puts the route's scene over the running one, which stays alive until `popScene`.
    template <class Route>
    void pushScene(Route route, SceneFade fade = {}) {
        enter(AnyRoute(std::move(route)), fade, SceneChange::Push);
    }
    virtual void popScene() = 0;

    /// The soft restart: between two frames this run ends and a new one starts at the logo, trying `preferred` first.
    virtual void restartAppOnNextFrame(Seconds delay = {}, std::optional<ServerAddress> preferred = {}) = 0;
    /// The server that the last soft restart asked for.
    virtual const std::optional<ServerAddress>& serverData() const = 0;

    /// The time between the last two frames, without bounds: after a pause it covers the whole pause.
    virtual Seconds getDeltaTime() const = 0;
    virtual Seconds getCurrentTime() const = 0;

protected:
    enum class SceneChange { Replace, Push };

    ~Application() = default;
    virtual void enter(const AnyRoute& route, SceneFade fade, SceneChange change) = 0;
};

inline Application& gApp() {
    return Application::current();
}

} // namespace brim
