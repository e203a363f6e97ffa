#pragma once

#include <memory>

#include "app/routes/Application.h"

namespace brim {

struct BuildSettings;

/// One run of the game, from the logo to the next soft restart. It owns every part that such a restart renews.
class MyApp final : public Application, public Owner {
public:
    using Restart = Callback<void(std::optional<ServerAddress> preferred)>;

    /// `restart` is called between two frames, and must destroy this object.
    MyApp(const BuildSettings& settings, std::optional<ServerAddress> serverData, Restart restart);
    ~MyApp() override;

    /// Enters the logo scene and starts the frame event.
    void run();

    void popScene() override;
    void restartAppOnNextFrame(Seconds delay, std::optional<ServerAddress> preferred) override;
    const std::optional<ServerAddress>& serverData() const override { return _serverData; }
    Seconds getDeltaTime() const override { return _deltaTime; }
    Seconds getCurrentTime() const override { return _currentTime; }

private:
    struct Parts;

    void enter(const AnyRoute& route, SceneFade fade, SceneChange change) override;
    void update();

    std::optional<ServerAddress> _serverData;
    Restart _restart;
    Seconds _currentTime{};
    Seconds _deltaTime{};
    std::unique_ptr<Parts> _parts;
};

} // namespace brim
