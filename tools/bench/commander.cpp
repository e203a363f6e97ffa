#include <chrono>

#include "app/net/NetworkManager.h"
#include "app/routes/commander.h"
#include "app/routes/equip.h"
#include "app/routes/portrait.h"
#include "app/ui/stack/UIManager.h"
#include "platform/scene/Director.h"
#include "protocol/ProtocolConst.h"
#include "protocol/change.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Players.h"

namespace brim::bench {
namespace {

constexpr int kFramesAtRest = 120;
constexpr int kChangeItems = 500;

/// What the frames of a show allocate after the one in which it opened, on its second run: the first fills pools and
/// caches. A show that ends closes itself; another is closed after them.
template <class Route>
double showAllocations(const Route& route, int frames) {
    size_t counted = 0;
    for (int run = 0; run < 2; ++run) {
        const Handle<Node> view = UIMgr().pushView(route);
        settle(1);
        counted = countAllocations([&] { settle(frames); });
        if (view)
            UIMgr().popView(*view);
        settle(2);
    }
    return static_cast<double>(counted);
}

template <class Route>
void measureAtRest(std::string_view name, const Route& route) {
    UIMgr().pushView(route);
    settle(60);
    reportFrames(name, measureFrames(kFramesAtRest, [] { director().update(kFrame); }));
    UIMgr().popView();
    settle(2);
}

} // namespace

FIGURES(commander) {
    OfflinePlayer player;
    player.logIn(presetLogin("commander-bench", "max"));
    settle();
    const auto opening = [](std::string_view screen, double ms) {
        atMost(fmt::format("opening {} on the largest account: the client's own work", screen), ms, 16, "ms");
    };
    opening("the commander screen", ownOpeningMs(route::CommanderLayer{}));
    opening("the active skills", ownOpeningMs(route::skillUsedInfoView{}));
    opening("the VIP screen with its ten pages", ownOpeningMs(route::CommanderVipMainLayer{}));
    opening("the portraits", ownOpeningMs(route::ChangeCommanderIconLayer{}));
    opening("the photo's album", ownOpeningMs(route::CustomHeadIconUpload{}));
    opening("the photo's framing",
            ownOpeningMs(route::CustomHeadIconEdit{"art/portraits/player_portrait_p08.png", "bench"}));

    measureAtRest("the commander screen at rest", route::CommanderLayer{});
    measureAtRest("the active skills at rest", route::skillUsedInfoView{});
    measureAtRest("the VIP screen at rest", route::CommanderVipMainLayer{});
    measureAtRest("the photo's framing at rest",
                  route::CustomHeadIconEdit{"art/portraits/player_portrait_p08.png", "bench"});

    atMost("the harvest's show, in its second run: allocations after its first frame",
           showAllocations(route::CommanderSkillHarvest{}, 600), 0);
    atMost("the level-up's fireworks, in their second run: allocations after the first frame",
           showAllocations(route::CommanderLevelUpView{11}, 300), 0);

    UIMgr().pushView(route::CommanderLayer{});
    UIMgr().pushView(route::EquipSelectLayer{6, 6});
    atMost(fmt::format("the commander screen and the slot choice open: {} change items and the next frame's update",
                       kChangeItems),
           materialChangesMs(kChangeItems), 16, "ms");
    UIMgr().popView();
    UIMgr().popView();
    settle(2);
}

} // namespace brim::bench
