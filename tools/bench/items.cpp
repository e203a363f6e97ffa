#include <thread>

#include "app/Client.h"
#include "app/config/tables/TableStore.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/buildings.h"
#include "app/routes/item.h"
#include "app/routes/store.h"
#include "app/ui/components/Tabs.h"
#include "app/ui/stack/UIManager.h"
#include "devserver/DevServer.h"
#include "framework/Audio.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/HttpClient.h"
#include "platform/base/ScriptedBridge.h"
#include "platform/render/Texture.h"
#include "platform/scene/Director.h"
#include "platform/text/TextBlock.h"
#include "protocol/store.h"
#include "tools/bench/Figures.h"

namespace brim::bench {
namespace {

constexpr Seconds kFrame = 1s / 60.0;
constexpr int kOpenings = 15;
constexpr int kFramesAtRest = 120;

/// The largest account in its city, logged in through the stand-in as a player would be.
class LargestCity {
public:
    LargestCity() : _server({.dataDir = files::writableFolder() / "items-server", .preset = "max"}) {
        BuildSettings settings;
        settings.usePortals({_server.portalEntry()});
        settings.patchPublicKey = _server.patches().publicKey();
        _client.emplace(settings);
        _client->start();
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!isInCity()) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("the bench's login does not reach the city");
            step();
            std::this_thread::sleep_for(1ms);
        }
        for (int frame = 0; frame < 600; ++frame)
            step();
    }

    void step() {
        _clock.advance(kFrame);
        _server.poll();
        httpClient().poll();
        director().update(kFrame);
        _server.poll();
    }

private:
    static bool isInCity() {
        const BaseScene* scene = uiManager().curScene();
        return scene && scene->name() == "MainScene" && playerinfoMgr().hasRecord() &&
               !uiManager().findView("LoadingLayer") && !director().isFading();
    }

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

std::vector<std::string> textsOnStage() {
    std::vector<std::string> texts;
    if (const Scene* scene = director().runningScene())
        gatherTexts(*scene, texts);
    return texts;
}

/// From the push to the end of the update of the first frame that shows the screen: the client's own work, without
/// the first opening, which loads the sheets.
double openingMs(LargestCity& city, const std::function<void()>& open) {
    std::vector<double> times;
    for (int opening = 0; opening <= kOpenings; ++opening) {
        const auto start = std::chrono::steady_clock::now();
        open();
        city.step();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        director().draw();
        UIMgr().popView();
        city.step();
        director().draw();
    }
    times.erase(times.begin());
    std::ranges::nth_element(times, times.begin() + kOpenings / 2);
    return times[kOpenings / 2];
}

struct RestFigures {
    double drawCalls = 0;
    double quietAllocations = 0;
};

RestFigures atRest(LargestCity& city) {
    RestFigures figures;
    for (int frame = 0; frame < kFramesAtRest; ++frame) {
        const auto textsBefore = textsOnStage();
        const size_t allocations = countAllocations([&] { city.step(); });
        director().draw();
        figures.drawCalls = std::max(figures.drawCalls, static_cast<double>(director().stats().drawCalls));
        if (frame > 10 && textsOnStage() == textsBefore)
            figures.quietAllocations = std::max(figures.quietAllocations, static_cast<double>(allocations));
    }
    return figures;
}

template <class Route>
void measureScreen(LargestCity& city, std::string_view name, const Route& route) {
    atMost(fmt::format("opening {} on the largest account", name), openingMs(city, [&] { UIMgr().pushView(route); }),
           16, "ms");
    UIMgr().pushView(route);
    for (int frame = 0; frame < 60; ++frame)
        city.step();
    const RestFigures rest = atRest(city);
    atMost(fmt::format("{} at rest: draw calls", name), rest.drawCalls, 40);
    atMost(fmt::format("{} at rest: allocations in a frame without new text", name), rest.quietAllocations, 0);
    UIMgr().popView();
    city.step();
}

} // namespace

FIGURES(items) {
    LargestCity city;
    measureScreen(city, "the bag with every item", route::PackageLayer{});

    // The store's five tabs, each chosen on a bag that has just opened.
    for (int tab = 0; tab < 5; ++tab) {
        atMost(fmt::format("opening the bag on the store's tab {}", tab + 1),
               openingMs(city,
                         [&] {
                             const Handle<Node> bag = UIMgr().pushView(route::PackageLayer{});
                             bag->get<Widget>("Button_shop").click();
                             bag->get<Tabs>("Panel_lable").select(tab);
                         }),
               16, "ms");
    }

    {
        UIMgr().pushView(route::PackageLayer{});
        for (int frame = 0; frame < 30; ++frame)
            city.step();
        director().draw();
        atMost("textures on the card with the bag open over the city",
               static_cast<double>(Texture::usage().bytes) / (1 << 20), 128, "MB");
        UIMgr().popView();
        city.step();
    }

    measureScreen(city, "the mystery merchant", route::SmShopLayer{});
    measureScreen(city, "the airdrop pad", route::WishingLayer{});

    // Two criticals of ten: the second's thirty icons come from the pool that the first filled.
    UIMgr().pushView(route::WishingLayer{});
    city.step();
    const proto::SCWishingWellResp critical{.nOk = 1, .nRewardType = 1, .nValue = 180'000, .nMultiple = 10};
    networkManager().dispatchEvent(critical);
    for (int frame = 0; frame < 360; ++frame)
        city.step();
    size_t allocations = 0;
    networkManager().dispatchEvent(critical);
    for (int frame = 0; frame < 360; ++frame) {
        const auto textsBefore = textsOnStage();
        const size_t inFrame = countAllocations([&] { city.step(); });
        if (textsOnStage() == textsBefore)
            allocations += inFrame;
    }
    atMost("allocations of a second critical's 30 icons, in frames without new text", static_cast<double>(allocations),
           0);
    UIMgr().popView();
}

} // namespace brim::bench
