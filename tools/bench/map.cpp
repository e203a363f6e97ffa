#include <thread>

#include "app/Client.h"
#include "app/config/tables/TableStore.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/modules/map/WorldMap.h"
#include "app/routes/city.h"
#include "app/routes/map.h"
#include "app/ui/PoolManager.h"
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
#include "platform/tilemap/TiledMap.h"
#include "tools/bench/Figures.h"

namespace brim::bench {
namespace {

constexpr Seconds kFrame = 1s / 60.0;
constexpr int kFramesMeasured = 180;
constexpr double kWidestZoom = 0.4;

/// The largest base, logged in through the stand-in as a player would be, looking at the throne at the widest zoom:
/// the busiest view of the kingdom.
class BusyKingdom {
public:
    BusyKingdom() : _server({.dataDir = files::writableFolder() / "map-server", .preset = "max"}) {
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
        _server.runCommand("map-still");
    }

    /// Answers the longest frame of the opening, in milliseconds.
    double openAtThrone() {
        using Clock = std::chrono::steady_clock;
        UIMgr().pushView(route::ResMapLayer{.mainPos = Tile{500, 500}});
        double longest = 0;
        frameUntil([&] { return UIMgr().find<route::ResMapLayer>() && !uiManager().findView("LoadingLayer"); },
                   [&] {
                       const auto start = Clock::now();
                       step();
                       longest =
                           std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                   });
        world().camera.setMapScale(screenSize().center(), kWidestZoom);
        // Ten seconds, for every add to be drawn and every pool to hold what it gives out again and again.
        for (int frame = 0; frame < 600; ++frame)
            step();
        return longest;
    }

    /// Glides across the kingdom from corner to corner, as a player who looks far and wide would.
    void cross() {
        for (int step = 0; step <= 40; ++step) {
            const int along = 60 + step * 22;
            world().camera.gotoTile({along, along}, false);
            for (int frame = 0; frame < 20; ++frame)
                this->step();
        }
    }

    WorldMap& world() { return UIMgr().find<route::ResMapLayer>()->world(); }

    void backToCity() {
        UIMgr().pushView(route::MainCityLayer{});
        frameUntil([] { return !UIMgr().find<route::ResMapLayer>() && !uiManager().findView("LoadingLayer"); });
        for (int frame = 0; frame < 120; ++frame)
            step();
    }

    void step() { clientStep(); }

    /// The stand-in's part of a frame: it runs in this process, but is no part of the client's work.
    void serve() {
        _server.poll();
        _clock.advance(kFrame);
        _server.poll();
    }

    /// The client's part of a frame.
    void play() {
        httpClient().poll();
        director().update(kFrame);
    }

    /// A frame, with the stand-in's answers in between. Answers how long the client's own part took, in milliseconds.
    double clientStep() {
        _clock.advance(kFrame);
        _server.poll();
        httpClient().poll();
        const auto start = std::chrono::steady_clock::now();
        director().update(kFrame);
        const auto end = std::chrono::steady_clock::now();
        _server.poll();
        return std::chrono::duration<double, std::milli>(end - start).count();
    }

private:
    void frameUntil(const std::function<bool()>& isThere, const std::function<void()>& frame = {}) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!isThere()) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("the bench does not reach its screen");
            frame ? frame() : step();
            std::this_thread::sleep_for(1ms);
        }
    }

    ManualClock _clock{wallTime()};
    TableStore _tables;
    server::DevServer _server;
    Director _director{{.designSize = Client::designSizeFor({}), .isOffscreen = true}};
    ScriptedBridge _phone;
    Audio _audio{Mixer::Output::Silent};
    std::optional<Client> _client;
};

} // namespace

FIGURES(map) {
    {
        TableStore tables;
        Director director({.isOffscreen = true});
        const auto ms = medianMs({[] { make<TiledMap>("map/star.tmx"); }}, 5);
        atMost("reading the kingdom's tiled map", ms[0], 50, "ms");
    }

    BusyKingdom kingdom;
    // The first opening reads the sheets and the kingdom's map; the second is what a player meets each time.
    kingdom.openAtThrone();
    kingdom.backToCity();
    atMost("map: the longest frame of its opening, with its sheets loaded", kingdom.openAtThrone(), 16, "ms");
    const Work play = [&] { kingdom.play(); };
    reportFrames("map at the throne, zoom 0.4, at rest",
                 measureFrames(kFramesMeasured, play, [&](int) { kingdom.serve(); }));

    const Vec2 middle = screenSize().center();
    input().injectTouch(TouchPhase::Began, middle);
    reportFrames("map at the throne, zoom 0.4, while dragging", measureFrames(kFramesMeasured, play, [&](int frame) {
                     kingdom.serve();
                     const double swing = frame % 20 < 10 ? frame % 10 : 10 - frame % 10;
                     input().injectTouch(TouchPhase::Moved, middle + Vec2(swing * 12, swing * 6));
                 }));
    input().injectTouch(TouchPhase::Ended, middle);

    atMost("map at the throne: textures on the card", static_cast<double>(Texture::usage().bytes) / (1 << 20), 128,
           "MB");

    // A jump to another area: its full answer of up to 128 items is applied, then an add of each kind every 0.1 s.
    kingdom.world().camera.gotoTile({540, 470}, false);
    double longest = 0;
    for (int frame = 0; frame < 90; ++frame)
        longest = std::max(longest, kingdom.clientStep());
    atMost("map: the client's own work in the longest frame that applies a new area or its adds", longest, 2, "ms");

    kingdom.cross();
    const size_t nodes = Node::liveCount(), heap = heapBytes();
    kingdom.cross();
    atMost("map: nodes that a second crossing of the kingdom leaves beyond the first",
           static_cast<double>(Node::liveCount()) - static_cast<double>(nodes), 0);
    atMost("map: heap that a second crossing of the kingdom leaves beyond the first",
           (static_cast<double>(heapBytes()) - static_cast<double>(heap)) / 1024, 4, "KB");
}

} // namespace brim::bench
