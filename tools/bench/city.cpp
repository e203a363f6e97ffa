#include <thread>

#include "app/Client.h"
#include "app/config/tables/TableStore.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/ui/stack/UIManager.h"
#include "devserver/DevServer.h"
#include "framework/Audio.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/HttpClient.h"
#include "platform/base/ScriptedBridge.h"
#include "platform/input/Input.h"
#include "platform/render/Texture.h"
#include "platform/scene/Director.h"
#include "tools/bench/Figures.h"

namespace brim::bench {
namespace {

constexpr Seconds kFrame = 1s / 60.0;
constexpr int kFramesMeasured = 180;

/// The largest base, logged in through the stand-in's portal and game server as a player would be, with builders,
/// a batch and a repair running on top of its mines.
class BusyCity {
public:
    BusyCity() : _server({.dataDir = files::writableFolder() / "city-server", .preset = "max"}) {
        BuildSettings settings;
        settings.usePortals({_server.portalEntry()});
        settings.patchPublicKey = _server.patches().publicKey();
        _client.emplace(settings);
        _client->start();
        frameUntil([] {
            const BaseScene* scene = uiManager().curScene();
            return scene && scene->name() == "MainScene" && playerinfoMgr().hasRecord() &&
                   !uiManager().findView("LoadingLayer") && !director().isFading();
        });
        for (const char* order : {"rent-builder 864000", "level 1 20", "level 27 20", "upgrade 1", "upgrade 27",
                                  "produce 28 90000001 20", "ships 90000001 50 10", "repair 90000001 10"})
            try {
                _server.runCommand(order);
            } catch (const std::exception& refusal) {
                fmt::print("the stand-in refuses \"{}\": {}\n", order, refusal.what());
            }
        // Twenty seconds, so that every pool has what it gives out again and again.
        for (int frame = 0; frame < 1200; ++frame)
            step();
    }

    /// A frame of the client, with the stand-in's answers in between.
    void step() {
        _clock.advance(kFrame);
        _server.poll();
        httpClient().poll();
        director().update(kFrame);
        _server.poll();
    }

private:
    void frameUntil(const std::function<bool()>& isThere) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!isThere()) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("the bench's login does not reach the city");
            step();
            std::this_thread::sleep_for(1ms);
        }
    }

    /// The client's and the stand-in's time moves by a frame at each step, as on a phone at 60 Hz.
    ManualClock _clock{wallTime()};
    TableStore _tables;
    server::DevServer _server;
    Director _director{{.designSize = Client::designSizeFor({}), .isOffscreen = true}};
    ScriptedBridge _phone;
    Audio _audio{Mixer::Output::Silent};
    std::optional<Client> _client;
};

} // namespace

FIGURES(city) {
    BusyCity city;
    const Work step = [&] { city.step(); };
    reportFrames("city of the largest base, at rest", measureFrames(kFramesMeasured, step));

    const Vec2 middle = screenSize().center();
    input().injectTouch(TouchPhase::Began, middle);
    reportFrames("city of the largest base, while dragging", measureFrames(kFramesMeasured, step, [&](int frame) {
                     const double swing = frame % 20 < 10 ? frame % 10 : 10 - frame % 10;
                     input().injectTouch(TouchPhase::Moved, middle + Vec2(swing * 12, swing * 6));
                 }));
    input().injectTouch(TouchPhase::Ended, middle);

    atMost("city of the largest base: textures on the card", static_cast<double>(Texture::usage().bytes) / (1 << 20),
           128, "MB");
}

} // namespace brim::bench
