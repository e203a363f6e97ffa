#include <algorithm>
#include <chrono>

#include "app/data/task/TaskMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/benefit.h"
#include "app/routes/rewards.h"
#include "app/routes/task.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/ui/stack/UIManager.h"
#include "platform/widget/Widget.h"
#include "protocol/benefit.h"
#include "tables/task_task.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Players.h"

namespace brim::bench {
namespace {

constexpr int kSideTasks = 40;

/// The largest account in its city, with every side task that its chains open, every mission and every sheet.
class LargestRewards : public StandInPlayer {
public:
    LargestRewards() : StandInPlayer("rewards-server") {
        steps(600);
        // Side tasks up to forty, as many chains as are under way.
        int open = static_cast<int>(taskMgr().getNormalTaskList().size());
        for (const auto& row : table::task_task::rows()) {
            if (open >= kSideTasks)
                break;
            if (row.TypeMain() == 2 && !taskMgr().find(row.id())) {
                command(fmt::format("task {} 0", row.id()));
                ++open;
            }
        }
        steps(60);
    }
};

} // namespace

FIGURES(rewards) {
    LargestRewards city;
    fmt::print("the largest account has {} side tasks and {} missions\n", taskMgr().getNormalTaskList().size(),
               taskMgr().dailyMissions().size());
    measureScreen(city, "the task screen", route::TaskLayer{});
    measureScreen(city, "the daily missions", route::DailyTaskLayer{});
    measureScreen(city, "the benefit centre", route::MainBenefit{});
    measureScreen(city, "the sign-in", route::DailyRewardLayer{});

    // The mission grid while it scrolls down and back.
    {
        const Handle<Node> view = UIMgr().pushView(route::DailyTaskLayer{});
        city.steps(240);
        auto& list = *view->find<BaseScrollView>("ScrollView_task");
        const double rowsInView = std::ceil(list.height() / 262) + 1;
        FrameMeter moving(11);
        size_t mostTiles = 0;
        for (int frame = 0; frame < 120; ++frame) {
            const double offset = std::fmod(frame * 23.0, std::max(1.0, list.maxOffset().y));
            city.serve();
            moving.frame(
                [&] {
                    list.scrollTo({0, offset});
                    city.play();
                },
                [&] { return city.tookMessage(); });
            mostTiles = std::max(mostTiles, list.rowNodeCount());
        }
        atMost("widgets of the mission grid beyond the rows in view and one more, in tiles",
               static_cast<double>(mostTiles) - (rowsInView + 1) * 3, 0, "tiles");
        atMost("the mission grid while it scrolls: draw calls", moving.figures().drawCalls, 40);
        fmt::print("the mission grid scrolled {} frames, {} of them without new text\n", moving.figures().frames,
                   moving.figures().quietFrames);
        atMost("the mission grid while it scrolls: allocations in a frame without new text",
               moving.figures().quietAllocations, 0);
        UIMgr().popView();
        city.step();
    }

    // The wheel's page, which the open benefit centre builds at its tab's first selection.
    {
        constexpr int kOpenings = 15;
        std::vector<double> times;
        for (int opening = 0; opening <= kOpenings; ++opening) {
            const Handle<Node> view = UIMgr().pushView(route::MainBenefit{});
            city.step();
            const auto start = std::chrono::steady_clock::now();
            view->get<Widget>("Tab_9").click();
            city.play();
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            UIMgr().popView();
            city.step();
        }
        // The first loads the page's sheets and sounds.
        times.erase(times.begin());
        std::ranges::nth_element(times, times.begin() + kOpenings / 2);
        atMost("opening the lucky wheel in the benefit centre", times[kOpenings / 2], 16, "ms");
    }

    // The wheel's light as it steps round, from the answer of a spin to its stop.
    {
        const Handle<Node> view = UIMgr().pushView(route::MainBenefit{});
        city.step();
        view->get<Widget>("Tab_9").click();
        city.steps(60);
        const auto spin = [] {
            networkManager().dispatchEvent(
                proto::Message(proto::SCBenefitWheelResp{.vItems = {{.nItemID = 12101, .nCnt = 10}}}));
        };
        // A first spin warms up: its sounds are loaded and named on their first play.
        spin();
        city.steps(900);
        UIMgr().popView();
        city.step();
        if (!view.get())
            throw std::runtime_error("the first spin showed no rewards");
        spin();
        FrameMeter spinning(11);
        for (int frame = 0; frame < 300; ++frame) {
            city.serve();
            spinning.frame([&] { city.play(); }, [&] { return city.tookMessage(); });
        }
        atMost("the wheel while it steps: allocations in a frame without new text", spinning.figures().quietAllocations,
               0);
        atMost("the wheel while it steps: draw calls", spinning.figures().drawCalls, 40);
        UIMgr().popView();
        city.step();
    }
}

} // namespace brim::bench
