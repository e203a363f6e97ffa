/*
 * Fills the shared fields with a made-up list of 441 kingdoms and holds their map to limits on
 * opening time, cells held and allocations. The list has to be in place before the first push.
 * After the timed openings a single view stays open for the drag, the sweeps and the frames at
 * rest, and the order matters: the earlier scrolling warms the pools that the counted sweep relies
 * on.
 */
#include <cmath>

#include "app/config/GlobalVar.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/SharedFields.h"
#include "app/routes/map.h"
#include "app/rules/kingdomMap.h"
#include "app/ui/stack/UIManager.h"
#include "app/util/ServerGrid.h"
#include "platform/scene/Director.h"
#include "platform/widget/ScrollView.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Players.h"

namespace brim::bench {
namespace {

constexpr int kKingdoms = 441;

/// The largest list of kingdoms, every third protected, with kings, alliances and flags.
void listKingdoms() {
    std::vector<proto::ServerItem> servers;
    // The differing divisors mix the cases: kingdom 18 is protected, in the alliance Starhaven and
    // without a king, while kingdom 7 has a king but no country.
    for (int id = 1; id <= kKingdoms; ++id)
        servers.push_back({.ID = static_cast<int16_t>(id),
                           .sName = fmt::format("Kingdom {}", id),
                           .sUName = id % 4 == 2 ? "Starhaven" : "",
                           .sGang = "LUX",
                           .sGangName = "Lux Aeterna",
                           .sKing = id % 5 == 3 ? "" : "Orion",
                           .country = id % 6 == 1 ? "" : "DE",
                           .nImmigrantTS = id % 3 == 0 ? 2'000'000'000 : 0});
    globalVar().ConnectServerID = 1;
    SharedFields& fields = shared();
    fields.nowServerID = fields.myServerID = 1;
    fields.serverList = servers;
    // Derived from the list assigned just above, so the two lines cannot change places.
    fields.serverListItem = utils::getServerList(fields.serverList);
}

proto::SCUserData veteranLogin() {
    return presetLogin("kingdoms-bench", "veteran");
}

/// The allocations of a sweep's frames, updated and drawn: of the frames in which the game's clock stayed within its
/// second, and of those in which it moved on and every countdown showed a new second.
struct SweepAllocations {
    size_t withinASecond = 0;
    size_t newSecond = 0;
    // Counts frames, not seconds: a frame in which the clock jumps by two seconds adds one.
    int newSeconds = 0;
};

/// One sweep of the plane: across the grid and back, a step a frame.
SweepAllocations sweep(ScrollView& plane) {
    constexpr int kSteps = 90;
    const Vec2 far = plane.maxOffset();
    SweepAllocations counted;
    for (int step = 0; step <= 2 * kSteps; ++step) {
        // Rises from 0 to 1 at step 90 and falls back to 0 at step 180, so steps 45 and 135 both
        // give 0.5.
        const double t = step <= kSteps ? step / double(kSteps) : 2 - step / double(kSteps);
        const double second = std::floor(playerinfoMgr().curTime);
        const size_t allocations = countAllocations([&] {
            // One axis grows as the other shrinks, so the path runs between the corners (0, far.y)
            // and (far.x, 0), and each step moves both rows and columns.
            plane.scrollTo({far.x * t, far.y * (1 - t)});
            OfflinePlayer::frame();
        });
        // The clock is read before and after the frame: from 12.99 to 13.01 the floor changes and
        // the allocations go to the new second, from 12.50 to 12.52 they do not.
        if (std::floor(playerinfoMgr().curTime) == second) {
            counted.withinASecond += allocations;
        } else {
            counted.newSecond += allocations;
            ++counted.newSeconds;
        }
    }
    return counted;
}

} // namespace

FIGURES(kingdoms) {
    OfflinePlayer player;
    player.logIn(veteranLogin());
    listKingdoms();

    atMost("opening the map of 441 kingdoms, the client's own work", ownOpeningMs(route::WorldMapLayer{}), 16, "ms");
    atMost("opening the map of 441 kingdoms, drawn", openingMs(route::WorldMapLayer{}), 16, "ms");

    UIMgr().pushView(route::WorldMapLayer{});
    OfflinePlayer::frame();
    auto* screen = UIMgr().find<route::WorldMapLayer>();
    auto* plane = UIMgr().findView("WorldMapLayer")->find<ScrollView>("ScrollView_plane");
    if (!screen || !plane)
        throw std::runtime_error("the map of kingdoms did not open");
    const Size view = plane->size();
    // The most cells that the map may hold: those in view, rounded up, and a margin of three
    // columns and two rows. A view 5.2 cells wide and 3.4 high allows (6 + 3) * (4 + 2) = 54.
    const double window =
        (std::ceil(view.width / rules::kKingdomCell) + 3) * (std::ceil(view.height / rules::kKingdomCell) + 2);
    size_t mostCells = 0;
    // The second round starts with a jump from the far corner back to the origin in one frame, so
    // the peak also covers a sudden move.
    for (int round = 0; round < 2; ++round) {
        constexpr int kSteps = 30;
        for (int step = 0; step <= kSteps; ++step) {
            plane->scrollTo(plane->maxOffset() * (step / double(kSteps)));
            OfflinePlayer::frame();
            mostCells = std::max(mostCells, screen->builtCells().size());
        }
    }
    atMost(fmt::format("the map of {} kingdoms: the most cells held while dragged, against its window of {:.0f}",
                       kKingdoms, window),
           static_cast<double>(mostCells), window, "cells");

    // The result is dropped: this sweep fills the pools along the same path that the next one
    // counts.
    sweep(*plane);
    const SweepAllocations swept = sweep(*plane);
    atMost("the map of kingdoms: allocations of a sweep across it and back with warm pools, within the clock's seconds",
           static_cast<double>(swept.withinASecond), 0);
    // Printed without a limit, because countdowns that change their text may allocate.
    fmt::print("  (and {} in the {} frames in which the countdowns showed a new second)\n", swept.newSecond,
               swept.newSeconds);
    // The last sweep ended at the offset (0, far.y), so this corner of the map is the one measured
    // at rest.
    const FrameFigures frames = measureFrames(120, [&] { OfflinePlayer::frame(); });
    reportFrames("the map of kingdoms at rest", frames);
    UIMgr().popView();
    OfflinePlayer::frame();
}

} // namespace brim::bench
