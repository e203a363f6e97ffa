/*
 * Measures the commander's screens for an offline player on the largest account, whose portrait is
 * an upload that cannot be fetched. It times openings, checks frames at rest, counts what two
 * shows allocate and what the attribute details download, and ends with a burst of item changes
 * under two stacked screens. The helpers that push a view also take it off and let some frames
 * pass, so one measurement does not run on top of another's screen.
 */
#include <chrono>

#include "app/net/NetworkManager.h"
#include "app/routes/commander.h"
#include "app/routes/equip.h"
#include "app/routes/portrait.h"
#include "app/services/account/PortraitCache.h"
#include "app/ui/portraits.h"
#include "app/ui/stack/UIManager.h"
#include "platform/base/ScriptedBridge.h"
#include "platform/scene/Director.h"
#include "protocol/ProtocolConst.h"
#include "protocol/change.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Players.h"

namespace brim::bench {
namespace {

constexpr int kFramesAtRest = 120;
constexpr int kChangeItems = 500;
/// An uploaded portrait that no one serves, so that it is never kept.
constexpr std::string_view kUnkeptPortrait = "http://127.0.0.1:9/portrait.png";

/// What the frames of a show allocate after the one in which it opened, on its second run: the first fills pools and
/// caches. A show that ends closes itself; another is closed after them.
template <class Route>
double showAllocations(const Route& route, int frames) {
    size_t counted = 0;
    for (int run = 0; run < 2; ++run) {
        const Handle<Node> view = UIMgr().pushView(route);
        settle(1);
        // Each run overwrites the count, so the second run's number is the one returned.
        counted = countAllocations([&] { settle(frames); });
        // The handle is empty once a show has closed itself. Popping regardless would then be
        // aimed at a view that is gone.
        if (view)
            UIMgr().popView(*view);
        settle(2);
    }
    return static_cast<double>(counted);
}

/// The downloads that the attribute details ask for after their first frame, on a phone, while the player's uploaded
/// portrait is not kept yet and each fetch of it fails.
double detailsDownloads(int frames) {
    // Declared before the push, so that the screen opens on a phone, and still alive when the view
    // is popped.
    const ScriptedBridge phone(DeviceKind::Android);
    // The profile carries the player's own pid and no portrait of its own; the uploaded one was
    // set in the login.
    proto::SCOtherCommanderInfoResp profile{.strName = "Bench", .pid = utils::getPid(), .nLevel = 40, .nExpMax = 100};
    profile.attrs.vAttr = {{.nExclID = 6001, .nValue = 90'000'000}, {.nExclID = 1004, .nValue = 125}};
    UIMgr().pushView(route::CommanderInfoLayer{profile});
    settle(1);
    // The baseline is read after the first frame, so the request made on opening is left out. With
    // 3 requests by then and 5 at the end, the result is 2: two repeats of a fetch that had
    // failed.
    const size_t first = portraitCache().requestCount();
    settle(frames);
    const size_t asked = portraitCache().requestCount() - first;
    UIMgr().popView();
    settle(2);
    return static_cast<double>(asked);
}

// Sixty frames pass before the count, so that the work of opening does not weigh on the figures.
// The measured frames are updates without a draw.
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
    proto::SCUserData login = presetLogin("commander-bench", "max");
    // The icon is changed before the login is handed over, so the client knows the uploaded
    // portrait from its start and all the screens below open with it.
    login.stData.stBasic.stIcon.nType = ProtocolConst::ICON_TYPE_UserUpload;
    login.stData.stBasic.stIcon.strIcon = kUnkeptPortrait;
    player.logIn(login);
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

    // The limit of zero means that a failed fetch must not be asked for again in any of the 600
    // frames.
    atMost("the attribute details on a phone, an uploaded portrait not kept: downloads asked after the first frame",
           detailsDownloads(600), 0);

    // Both screens stay on the stack during the changes, so the time includes the one underneath.
    // The two pops below take them off again, the upper first.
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
