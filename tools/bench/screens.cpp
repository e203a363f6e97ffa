/*
 * Measures how long the screens of the largest account take to open, and what some of them cost
 * while they move. A login record is prepared through the development server's rules, with an
 * upgrade and a research under way, and one offline player logs in with it for the whole run. Most
 * screens go straight to an opening time with a limit of 16 ms. The mini-map, the campaign and the
 * research tree have helpers of their own, which push a view, drive it frame by frame and pop it
 * again. Changes to the shared player data are undone after use, as later figures read the same
 * data.
 */
#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/config/buildingIds.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/buffs.h"
#include "app/routes/buildings.h"
#include "app/routes/city.h"
#include "app/routes/fleet.h"
#include "app/routes/map.h"
#include "app/routes/pve.h"
#include "app/routes/research.h"
#include "app/routes/skin.h"
#include "app/rules/research.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/ui/stack/UIManager.h"
#include "devserver/core/Player.h"
#include "devserver/core/World.h"
#include "platform/input/Input.h"
#include "platform/scene/Director.h"
#include "platform/widget/ScrollView.h"
#include "protocol/alliance.h"
#include "protocol/city.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Players.h"

namespace brim::bench {
namespace {

/// Two solar plants a level below the top, so that their next level has something to ask.
constexpr int kRaisedPlant = 6, kRisingPlant = 7;
/// Researched to its first level, and its second under research. The one before it stays at its top.
constexpr int kAntimatterGenerator = 108, kDeepExploitation = 107;

/// The largest account, with a third of every ship type damaged, the second of those plants being upgraded and a
/// technology being researched.
proto::SCUserData largestLogin() {
    // The levels are set directly on the server's player first, as the two requests after them ask
    // for the level that follows. The plant in slot 6 gets no request and so stays free for the
    // screens of a building that can be upgraded.
    proto::SCUserData login = presetLogin("screens", "max", [](server::World& world, server::Account& account) {
        world.act(account, [](server::Player& player) {
            player.building(kRaisedPlant).nLevel = player.building(kRisingPlant).nLevel = kTopBuildingLevel - 1;
            player.tech(kAntimatterGenerator).nLevel = 1;
        });
        world.handle(account, proto::CSBudLevelUpReq{kRisingPlant});
        // The request names a technology and a level in one number: the technology times the
        // levels per technology, plus the level. The 2 asks for the level after the one set above.
        world.handle(account, proto::CSTechLevelupReq{.nID = kAntimatterGenerator * rules::kLevelsPerTechnology + 2});
    });
    // This changes the finished login record and not the server's account. The division drops the
    // remainder: 1,000 ships give 333 damaged, and fewer than three give none.
    for (auto& force : login.stData.stForce.vForce)
        force.nInjured = force.nAlive / 3;
    return login;
}

/// The mini-map of a player in an alliance of a hundred, until the first frame that shows their marks; see
/// `medianOpeningMs`.
double miniMapMs() {
    constexpr int kAlliance = 1101, kMembers = 100;
    const int self = playerinfoMgr().basic().pid;
    // The alliance is set on the shared player for the length of this measurement and taken off
    // again at the end.
    playerinfoMgr().basic().nGangID = kAlliance;
    proto::SCGetGangMemResp members;
    // The first member is the player, and the others get made-up ids. Each has a tile of its own,
    // from 300, 700 for the first to 696, 403 for the last.
    for (int member = 0; member < kMembers; ++member)
        members.list.vMem.push_back(
            {.pid = member == 0 ? self : 500000 + member, .nPos = Tile{300 + member * 4, 700 - member * 3}.id()});
    // Passes the view from the opening step to the frame step, which checks it.
    Handle<Node> shown;
    const double ms = medianOpeningMs(
        [&] {
            shown = UIMgr().pushView(route::MiniMapView{.centre = {500, 500}});
            networkManager().dispatchEvent(proto::Message(members));
        },
        [&] {
            OfflinePlayer::frame();
            // Taking the handle out leaves an empty one behind, so the marks are counted once for
            // each opening. A further frame before the next push skips the check.
            if (const Handle<Node> view = std::exchange(shown, {})) {
                const auto& marks = view->get("Node_marks").children();
                // The player is in the member list but has no ally mark, so a hundred members must
                // give 99.
                if (std::ranges::count(marks, "Mark_ally", [](const Node* mark) { return mark->name(); }) !=
                    kMembers - 1)
                    throw std::runtime_error("the mini-map did not mark the alliance's members");
            }
        });
    playerinfoMgr().basic().nGangID = 0;
    return ms;
}

/// The tiles of a research group, and the widgets of its tree while it is scrolled from top to bottom.
struct TreeWidgets {
    size_t tiles = 0;
    /// Of the rows that a view of its height can overlap, each of two tiles at the most.
    size_t canBeInView = 0;
    // The highest number of visible tiles found in one frame.
    size_t mostInView = 0;
    // Tile widgets present after the last scroll step, visible or not, without the template.
    size_t made = 0;
};

TreeWidgets scrollTree(int group) {
    constexpr double kStep = 60;
    const Handle<Node> view = UIMgr().pushView(route::ResearchUnitLayer{.level = 30, .group = group});
    OfflinePlayer::frame();
    auto& tree = *view->find<ScrollView>("ScrollView_tree");
    constexpr double kRowPitch = 190;
    constexpr size_t kWidestRow = 2;
    // `at` throws for a group that the table lacks, so a wrong group number ends the bench here.
    TreeWidgets widgets{.tiles = playerinfoMgr().research.groupTable.at(group).unitArray.size(),
                        .canBeInView = kWidestRow * static_cast<size_t>(tree.size().height / kRowPitch + 2)};
    // The extra step makes the last offset reach the bottom or pass it. With a maximum of 100, the
    // offsets are 0, 60 and 120; without it they would end at 60.
    for (double offset = 0; offset <= tree.maxOffset().y + kStep; offset += kStep) {
        tree.scrollTo({0, offset});
        OfflinePlayer::frame();
        // `made` counts every widget with the tile's name, and `shown` adds one for each that is
        // visible.
        size_t shown = 0, made = 0;
        // The template is one of them, hidden.
        for (const Node* child : tree.inner().children())
            if (child->name() == "FileNode_1")
                ++made, shown += child->isVisible();
        widgets.mostInView = std::max(widgets.mostInView, shown);
        // Overwritten at each step, so the count at the end of the scroll is what remains. Taking
        // one off counts on the template being among the children.
        widgets.made = made - 1;
    }
    UIMgr().popView();
    OfflinePlayer::frame();
    return widgets;
}

/// A finger drawn from the middle of the screen by `by`, a frame for each tenth of the way, then a second to settle.
void swipe(Vec2 by) {
    // With `by` at {0, -300}, the finger moves 30 points a frame. A frame runs after each touch so
    // that the scene sees the movement in parts and not as one jump, and the release is at the
    // point of the last move.
    const Vec2 middle = screenSize().center();
    input().injectTouch(TouchPhase::Began, middle);
    OfflinePlayer::frame();
    for (int step = 1; step <= 10; ++step) {
        input().injectTouch(TouchPhase::Moved, middle + by * (step / 10.0));
        OfflinePlayer::frame();
    }
    input().injectTouch(TouchPhase::Ended, middle + by);
    for (int frame = 0; frame < 60; ++frame)
        OfflinePlayer::frame();
}

/// The campaign's two screens on the largest account: their openings, a swipe between chapters and a scroll of the
/// path, each measured the second time.
void measureCampaign() {
    const auto under = [](std::string_view screen) {
        return fmt::format("opening {} on the largest account, the client's own work", screen);
    };
    atMost(under("the chapters"), ownOpeningMs(route::ChapterSelectLayer{}), 16, "ms");
    atMost(under("a chapter's path"), ownOpeningMs(route::LevelSelectLayer{.chapter = 3}), 16, "ms");

    // The opening gets sixty frames to finish, so that its work is not counted with the swipes.
    UIMgr().pushView(route::ChapterSelectLayer{});
    for (int frame = 0; frame < 60; ++frame)
        OfflinePlayer::frame();
    // Down to the chapter before and up again; the second time round is measured.
    const auto swipes = [] {
        swipe({0, -300});
        swipe({0, 300});
    };
    // The two swipes cancel out, so this first round ends where it began and the counted one takes
    // the same way again.
    swipes();
    atMost("the chapters: allocations of a swipe to the chapter before and back, after the first",
           static_cast<double>(countAllocations(swipes)), 0);
    UIMgr().popView();
    OfflinePlayer::frame();

    const Handle<Node> path = UIMgr().pushView(route::LevelSelectLayer{.chapter = 3});
    for (int frame = 0; frame < 60; ++frame)
        OfflinePlayer::frame();
    auto& scroll = *path->find<ScrollView>("ScrollView_path");
    // Taken once the screen has settled and before the first scroll, so that nodes made in either
    // round show in the difference.
    const size_t nodes = Node::liveCount();
    // The way back starts from the exact bottom and so stops at other offsets than the way down.
    // With a maximum of 100, it goes 0, 37, 74 and then 100, 63, 26.
    const auto scrollDownAndUp = [&] {
        constexpr double kStep = 37;
        for (double offset = 0; offset <= scroll.maxOffset().y; offset += kStep) {
            scroll.scrollTo({0, offset});
            OfflinePlayer::frame();
        }
        for (double offset = scroll.maxOffset().y; offset >= 0; offset -= kStep) {
            scroll.scrollTo({0, offset});
            OfflinePlayer::frame();
        }
    };
    scrollDownAndUp();
    atMost(fmt::format("a chapter's path: allocations of a scroll over its {:.0f} points and back, after the first",
                       scroll.maxOffset().y),
           static_cast<double>(countAllocations(scrollDownAndUp)), 0);
    // The counts become doubles before they are subtracted, as a loss would wrap around in an
    // unsigned type: 500 nodes that become 498 give 2. It is a net figure, in which a node made
    // and a node lost cancel out.
    atMost("a chapter's path: nodes made or lost while it scrolls, its lines among them",
           std::abs(static_cast<double>(Node::liveCount()) - static_cast<double>(nodes)), 0, "nodes");
    UIMgr().popView();
    OfflinePlayer::frame();
}

} // namespace

FIGURES(screens) {
    OfflinePlayer player;
    player.logIn(largestLogin());

    constexpr int kDock = 28, kShip = 90000001, kShield = 1, kShieldItems = 38;
    const auto under = [](std::string_view screen) { return fmt::format("opening {} on the largest account", screen); };
    atMost(under("the fleet's sections"), openingMs(route::FleetInfoLayer{}), 16, "ms");
    atMost(under("a ship's details"), openingMs(route::FleetInfoDetailLayer{kShip, 1000}), 16, "ms");
    atMost(under("a dismissal"), openingMs(route::ShipDismissView{kShip, 1000}), 16, "ms");
    atMost(under("the repair station"), openingMs(route::BuildingRepairLayer{.slot = 21}), 16, "ms");
    atMost(under("the buffs"), openingMs(route::CityBuffLayer{}), 16, "ms");
    atMost(under("a buff's items"),
           openingMs(route::CityBuffListLayer{.itemKind = kShieldItems, .title = "Shield", .buffId = kShield}), 16,
           "ms");
    // The countdown of the upgrade that `largestLogin` started. The speed-up screen below needs
    // its id, and `at` throws if the login brought no building in that slot.
    const int risingWork = buildingMgr().buildingMap().at(kRisingPlant).netData().nCDID;
    atMost(under("a building's next level"), openingMs(route::BuildingUpgradeMenuView{kRaisedPlant}), 16, "ms");
    atMost(under("a building's details"), openingMs(route::BuildingInfoMenuView{kRaisedPlant}), 16, "ms");
    atMost(under("a building's levels"), openingMs(route::BuildingInfoView{kRaisedPlant}), 16, "ms");
    atMost(under("the speed-up items of an upgrade"), openingMs(route::AccerateView{.cdID = risingWork}), 16, "ms");
    atMost(under("the resource items"), openingMs(route::ResStationLayer{}), 16, "ms");
    atMost(under("the wall"), openingMs(route::WallLayer{}), 16, "ms");
    atMost(under("a lock notice"), openingMs(route::ArmoryLockLayer{}), 16, "ms");
    atMost(under("the merchant's notice"), openingMs(route::MerchantLock{}), 16, "ms");
    atMost(under("a dock's training"), openingMs(route::BuildTraining{.slot = kDock}), 16, "ms");
    atMost(under("the defence centre's traps"), openingMs(route::TrapProduceLayer{}), 16, "ms");
    atMost(under("the base's production"), openingMs(route::CommandcenterBaseinfo{}), 16, "ms");
    atMost(under("the rescue station"), openingMs(route::RescueStationLayer{}), 16, "ms");
    atMost(under("the workshop"), openingMs(route::WorkShopLayer{}), 16, "ms");
    atMost(under("the base skins"), openingMs(route::MainCitySkin{}), 16, "ms");

    atMost(under("the mini-map with a hundred allies"), miniMapMs(), 16, "ms");
    // A reference into the shared player data. The column differs for each mark, from 1 to 797, so
    // no two of them share a tile, and the types run through 1, 2 and 3.
    auto& bookmarks = playerinfoMgr().markBooks;
    for (int mark = 0; mark < 200; ++mark) {
        const int pos = Tile{1 + mark * 4, 999 - mark * 3}.id();
        bookmarks[pos] = {
            .nPos = pos, .title = fmt::format("Mark {}", mark + 1), .desc = "Seen on patrol", .nType = 1 + mark % 3};
    }
    atMost(under("two hundred bookmarks"), openingMs(route::BookMarkListView{}), 16, "ms");
    // The marks must not weigh on the screens measured after this one.
    bookmarks.clear();

    constexpr int kResources = 1;
    atMost(under("the academy"), openingMs(route::ResearchInstituteLayer{}), 16, "ms");
    atMost(under("the resources tree"), openingMs(route::ResearchUnitLayer{.level = 30, .group = kResources}), 16,
           "ms");
    atMost(under("a technology at its top"), openingMs(route::ResearchDataLayerMax{30, kDeepExploitation}), 16, "ms");
    atMost(under("a technology's levels"), openingMs(route::ResearchTechInfoView{kAntimatterGenerator}), 16, "ms");
    atMost(under("a technology's next level"), openingMs(route::ResearchDataLayer{30, kAntimatterGenerator}), 16, "ms");
    // Confirms that the research asked for in `largestLogin` reached the client with a countdown.
    // Without one, the next figure would not be about a technology under research.
    const auto* academy = buildingMgr().getProBuildingData(buildingSlot::kAcademy);
    if (!academy || !cdMgr().find(academy->nPdCDID))
        throw std::runtime_error("the bench's account has no research under way");
    atMost(under("the technology under research"), openingMs(route::ResearchDataLayerUping{30, kAntimatterGenerator}),
           16, "ms");

    // Every ship type at home, to choose from.
    atMost(under("the fleet dispatch"), openingMs(route::BattlePrepareLayer{}), 16, "ms");
    atMost(under("a level's fleet dispatch"),
           openingMs(route::BattlePrepareLayer{.chuzhengType = rules::DispatchKind::other, .levelNeedTi = 10}), 16,
           "ms");
    {
        const Handle<Node> dispatch = UIMgr().pushView(route::BattlePrepareLayer{});
        OfflinePlayer::frame();
        const auto& ships = *dispatch->find<BaseScrollView>("List_ships");
        constexpr double kRowPitch = 140;
        // A list 900 high has room for 6.4 rows, rounded up to 7, so the limit would be 8 row
        // nodes however many ship types there are.
        atMost(fmt::format("the fleet dispatch's row nodes, of {} ship types, against one screenful and one more",
                           playerinfoMgr().getForceData().size()),
               static_cast<double>(ships.rowNodeCount()), std::ceil(ships.size().height / kRowPitch) + 1, "rows");
        UIMgr().popView();
        OfflinePlayer::frame();
    }
    atMost(under("the chapters"), openingMs(route::ChapterSelectLayer{}), 16, "ms");
    atMost(under("a chapter's path"), openingMs(route::LevelSelectLayer{.chapter = 3}), 16, "ms");
    atMost(under("a level's card"), openingMs(route::LevelInfoLayer{.level = 110304}), 16, "ms");
    measureCampaign();
    constexpr int kAlienTile = 4900500;
    atMost(under("an alien's card"),
           openingMs(route::MonsterInfoLayer{
               .pos = kAlienTile, .monster = proto::RMap_Monster{.nPos = kAlienTile, .nID = 10005, .nHpPct = 10000}}),
           16, "ms");
    atMost(under("an event monster's attacks"),
           openingMs(route::EventMonsterSelection{
               .pos = kAlienTile, .monster = proto::RMap_Monster{.nPos = kAlienTile, .nID = 30011, .nHpPct = 5000}}),
           16, "ms");

    const TreeWidgets tree = scrollTree(kResources);
    atMost(fmt::format("tiles of the resources tree with a widget while it scrolls, of {}", tree.tiles),
           static_cast<double>(tree.mostInView), static_cast<double>(tree.canBeInView), "tiles");
    // With 14 widgets made and at most 12 in view, the figure is 2. The subtraction is unsigned
    // and expects at least as many widgets at the end as were in view at once.
    atMost("widgets that the resources tree makes while it scrolls to its bottom, beyond the most tiles in view",
           static_cast<double>(tree.made - tree.mostInView), 3, "widgets");
}

} // namespace brim::bench
