#include "tools/bench/eventScreens.h"

#include <cmath>

#include "app/ui/list/BaseScrollView.h"
#include "platform/scene/Director.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Players.h"

namespace brim::bench {

constexpr int kSettlingFrames = 30, kFramesAtRest = 120;
/// Far from any row's height, so that each frame shows the list somewhere else.
constexpr double kScrollStep = 131;

void measureRest(std::string_view name) {
    for (int frame = 0; frame < kSettlingFrames; ++frame)
        OfflinePlayer::frame();
    const FrameFigures rest = measureFrames(kFramesAtRest, [] { director().update(kFrame); });
    atMost(fmt::format("{} at rest: draw calls", name), rest.drawCalls, 40);
    atMost(fmt::format("{} at rest: allocations in a frame without new text", name), rest.quietAllocations, 0);
    atMost(fmt::format("{} at rest: the client's own work, median", name), rest.ownMs, 2, "ms");
}

void measureScrolling(std::string_view name, BaseScrollView& list, double smallestRowHeight, int rowKinds) {
    const FrameFigures moving = scrollFrames(list, kScrollStep);
    const double screenful = std::ceil(list.height() / smallestRowHeight) + 1;
    // A row more of each kind: each kind of row that has rows beyond the view puts one aside (`docs/lists.md`).
    atMost(fmt::format("{}: rows with a widget, beyond a screenful", name), list.rowNodeCount() - screenful, rowKinds,
           "rows");
    atMost(fmt::format("{} while it scrolls: draw calls", name), moving.drawCalls, 40);
    atMost(fmt::format("{} while it scrolls: allocations in a frame without new text", name), moving.quietAllocations,
           0);
}

} // namespace brim::bench
