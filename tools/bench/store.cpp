/*
 * Times the opening of the credits store, of its further tabs and of the purchase event's tiers in
 * a settled city, then measures the store at rest.
 */
#include "app/routes/store.h"
#include "app/ui/components/Tabs.h"
#include "app/ui/stack/UIManager.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Players.h"

namespace brim::bench {
namespace {} // namespace

FIGURES(store) {
    // The largest account, settled in its city for ten seconds.
    StandInPlayer city("store-server");
    city.steps(600);
    atMost("opening the credits store on the largest account",
           city.openingMs([&] { UIMgr().pushView(route::EarnCreditLayer{}); }), 16, "ms");
    for (int tab = 1; tab < 4; ++tab)
        atMost(fmt::format("opening the credits store on its tab {}", tab + 1), city.openingMs([&] {
            // Pushing the view and selecting the tab are timed together, so both share the 16 ms.
            const Handle<Node> store = UIMgr().pushView(route::EarnCreditLayer{});
            store->get<Tabs>("Panel_button").select(tab);
        }),
               16, "ms");
    atMost("opening the purchase event's tiers",
           city.openingMs([&] { UIMgr().pushView(route::CMulativePurchaseLayer{}); }), 16, "ms");

    // Pushed outside a timed opening, so it has to be popped here once the measurement is done.
    UIMgr().pushView(route::EarnCreditLayer{});
    city.measureAtRest("the credits store");
    UIMgr().popView();
    city.step();
}

} // namespace brim::bench
