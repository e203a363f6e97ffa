#include "app/net/NetworkManager.h"
#include "app/routes/buildings.h"
#include "app/routes/item.h"
#include "app/routes/store.h"
#include "app/ui/components/Tabs.h"
#include "app/ui/stack/UIManager.h"
#include "platform/render/Texture.h"
#include "platform/scene/Director.h"
#include "protocol/connection.h"
#include "protocol/store.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Players.h"

namespace brim::bench {
namespace {

/// The last of thirty icons lands some 8.5 s after the answer: a jump, a wait of 0.5 s and 0.2 s for each icon before
/// it, then 1.3 s to the counter.
constexpr int kFramesOfAFlight = 600;

} // namespace

FIGURES(items) {
    // The largest account, settled in its city for ten seconds.
    StandInPlayer city("items-server");
    city.steps(600);
    measureScreen(city, "the bag with every item", route::PackageLayer{});

    // The store's five tabs, each chosen on a bag that has just opened.
    for (int tab = 0; tab < 5; ++tab) {
        atMost(fmt::format("opening the bag on the store's tab {}", tab + 1), city.openingMs([&] {
            const Handle<Node> bag = UIMgr().pushView(route::PackageLayer{});
            bag->get<Widget>("Button_shop").click();
            bag->get<Tabs>("Panel_lable").select(tab);
        }),
               16, "ms");
    }

    {
        UIMgr().pushView(route::PackageLayer{});
        city.steps(30);
        director().draw();
        atMost("textures on the card with the bag open over the city",
               static_cast<double>(Texture::usage().bytes) / (1 << 20), 128, "MB");
        UIMgr().popView();
        city.step();
    }

    measureScreen(city, "the mystery merchant", route::SmShopLayer{});
    measureScreen(city, "the airdrop pad", route::WishingLayer{});

    // Two criticals of ten: the second's thirty icons come from those that the first flew, once all have landed.
    UIMgr().pushView(route::WishingLayer{});
    city.step();
    const proto::SCWishingWellResp critical{.nOk = 1, .nRewardType = 1, .nValue = 180'000, .nMultiple = 10};
    networkManager().dispatchEvent(critical);
    city.steps(kFramesOfAFlight);
    // A heartbeat that the client sends meanwhile is no part of the flight: the frames from it to its answer, which
    // the socket reads at its next tick, count for nothing.
    const Owner listener;
    bool isExchanging = false, hasAnswer = false;
    networkManager().requested.connect(listener.bind([&](proto::MessageView) { isExchanging = true; }));
    networkManager().addEventListener<proto::SC_HEARTBEAT>(listener.bind([&](const auto&) { hasAnswer = true; }));
    networkManager().dispatchEvent(critical);
    double allocations = 0;
    for (int frame = 0; frame < 360; ++frame) {
        const auto textsBefore = textsOnStage();
        city.serve();
        const auto inFrame = static_cast<double>(countAllocations([&] { city.play(); }));
        if (textsOnStage() == textsBefore && !isExchanging)
            allocations += inFrame;
        if (std::exchange(hasAnswer, false))
            isExchanging = false;
    }
    networkManager().requested.disconnect(listener);
    networkManager().removeEventListenersByTag(listener);
    atMost("allocations of a second critical's 30 icons, in frames without new text", allocations, 0);
    UIMgr().popView();
}

} // namespace brim::bench
