#include "app/routes/store.h"
#include "app/ui/components/Tabs.h"
#include "app/ui/stack/UIManager.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Players.h"

namespace brim::bench {
namespace {

constexpr int kFramesAtRest = 120;

/// The largest account, settled in its city for ten seconds.
class LargestCity : public StandInPlayer {
public:
    LargestCity() : StandInPlayer("store-server") {
        for (int frame = 0; frame < 600; ++frame)
            step();
    }
};

double openingMs(LargestCity& city, const Work& open) {
    return medianOpeningMs(open, [&] { city.play(); });
}

} // namespace

FIGURES(store) {
    LargestCity city;
    atMost("opening the credits store on the largest account",
           openingMs(city, [&] { UIMgr().pushView(route::EarnCreditLayer{}); }), 16, "ms");
    for (int tab = 1; tab < 4; ++tab)
        atMost(fmt::format("opening the credits store on its tab {}", tab + 1),
               openingMs(city,
                         [&] {
                             const Handle<Node> store = UIMgr().pushView(route::EarnCreditLayer{});
                             store->get<Tabs>("Panel_button").select(tab);
                         }),
               16, "ms");
    atMost("opening the purchase event's tiers",
           openingMs(city, [&] { UIMgr().pushView(route::CMulativePurchaseLayer{}); }), 16, "ms");

    UIMgr().pushView(route::EarnCreditLayer{});
    for (int frame = 0; frame < 60; ++frame)
        city.step();
    FrameMeter rest(11);
    for (int frame = 0; frame < kFramesAtRest; ++frame) {
        city.serve();
        rest.frame([&] { city.play(); }, [&] { return city.tookMessage(); });
    }
    atMost("the credits store at rest: draw calls", rest.figures().drawCalls, 40);
    atMost("the credits store at rest: allocations in a frame without new text", rest.figures().quietAllocations, 0);
    UIMgr().popView();
    city.step();
}

} // namespace brim::bench
