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
#include "platform/text/TextBlock.h"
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

void gatherTexts(const Node& node, std::vector<std::string>& texts) {
    if (const auto* text = dynamic_cast<const TextBlock*>(&node))
        texts.push_back(text->string());
    for (const Node* child : node.children())
        gatherTexts(*child, texts);
}

/// Every text on the stage, in the order of the tree.
std::vector<std::string> textsOnStage() {
    std::vector<std::string> texts;
    if (const Scene* scene = director().runningScene())
        gatherTexts(*scene, texts);
    gatherTexts(director().overlay(), texts);
    return texts;
}

struct FrameFigures {
    double drawCalls = 0;
    double ownMs = 0;
    double wholeMs = 0;
    /// The most in a frame in which no text on the stage changes.
    double quietAllocations = 0;
};

FrameFigures measureFrames(BusyCity& city, const std::function<void(int)>& beforeFrame) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> own, whole;
    FrameFigures figures;
    for (int frame = 0; frame < kFramesMeasured; ++frame) {
        beforeFrame(frame);
        const std::vector<std::string> textsBefore = textsOnStage();
        const auto start = Clock::now();
        const size_t allocations = countAllocations([&] { city.step(); });
        const auto updated = Clock::now();
        director().draw();
        const auto drawn = Clock::now();
        own.push_back(std::chrono::duration<double, std::milli>(updated - start).count());
        whole.push_back(std::chrono::duration<double, std::milli>(drawn - start).count());
        figures.drawCalls = std::max(figures.drawCalls, static_cast<double>(director().stats().drawCalls));
        if (textsOnStage() == textsBefore)
            figures.quietAllocations = std::max(figures.quietAllocations, static_cast<double>(allocations));
    }
    std::ranges::sort(own);
    std::ranges::sort(whole);
    figures.ownMs = own[own.size() / 2];
    figures.wholeMs = whole[whole.size() / 2];
    return figures;
}

void report(std::string_view when, const FrameFigures& figures) {
    atMost(fmt::format("city of the largest base, {}: draw calls", when), figures.drawCalls, 40);
    atMost(fmt::format("city of the largest base, {}: allocations in a frame without new text", when),
           figures.quietAllocations, 0);
    atMost(fmt::format("city of the largest base, {}: the client's own work, median", when), figures.ownMs, 2, "ms");
    atMost(fmt::format("city of the largest base, {}: a whole frame on the software renderer, median", when),
           figures.wholeMs, 16, "ms");
}

} // namespace

FIGURES(city) {
    BusyCity city;
    report("at rest", measureFrames(city, [](int) {}));

    const Vec2 middle = screenSize().center();
    input().injectTouch(TouchPhase::Began, middle);
    report("while dragging", measureFrames(city, [&](int frame) {
               const double swing = frame % 20 < 10 ? frame % 10 : 10 - frame % 10;
               input().injectTouch(TouchPhase::Moved, middle + Vec2(swing * 12, swing * 6));
           }));
    input().injectTouch(TouchPhase::Ended, middle);

    atMost("city of the largest base: textures on the card", static_cast<double>(Texture::usage().bytes) / (1 << 20),
           128, "MB");
}

} // namespace brim::bench
