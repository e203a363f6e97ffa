#include "app/modules/map/Drawers.h"
#include "app/modules/map/MapBattle.h"
#include "app/modules/map/WorldMap.h"
#include "app/routes/map.h"
#include "app/ui/PoolManager.h"
#include "app/ui/stack/UIManager.h"
#include "platform/input/Input.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Players.h"

// The marches on the world map: a view full of moving fleets, two full fleets fighting at once, ten battles one after
// another, and the tile menu opening.
namespace brim::bench {
namespace {

constexpr int kFramesMeasured = 180;
constexpr Tile kCentre{300, 300};
constexpr double kZoom = 0.4;
constexpr int kMarches = 28;
constexpr int kBattleRounds = 5;
/// A lead, and three ships of each class.
constexpr int kFullFleet = 3333100;

class MarchingKingdom : public StandInPlayer {
public:
    MarchingKingdom() : StandInPlayer("map-marches") {
        command("map-still");
        UIMgr().pushView(route::ResMapLayer{.mainPos = kCentre});
        frameUntil([] { return UIMgr().find<route::ResMapLayer>() && !uiManager().findView("LoadingLayer"); });
        world().camera.setMapScale(screenSize().center(), kZoom);
        steps(600);
    }

    WorldMap& world() { return UIMgr().find<route::ResMapLayer>()->world(); }

    /// Other players' marches that cross the view from edge to edge: fleets in rows, gatherers and scouts.
    void sendTraffic() {
        static constexpr std::array<std::string_view, 3> kKinds{"fight", "gather", "scout"};
        for (int march = 0; march < kMarches; ++march) {
            const int across = march % 7 - 3, side = march / 7;
            const Tile from =
                side % 2 ? Tile{kCentre.x - 5, kCentre.y + across} : Tile{kCentre.x + across, kCentre.y - 5};
            const Tile to =
                side % 2 ? Tile{kCentre.x + 5, kCentre.y - across} : Tile{kCentre.x - across, kCentre.y + 5};
            const auto [first, second] = side < 2 ? std::pair(from, to) : std::pair(to, from);
            command(fmt::format("map-march {},{} {},{} {} {} {{\"sName\": \"Rook{}\"}}", first.x, first.y, second.x,
                                second.y, kKinds[march % 3], march % 3 == 0 ? "2211100" : "0", march));
        }
    }

    /// Two full fleets that reach two aliens near the centre together, and win.
    void sendFights() {
        for (const auto& [target, start] :
             {std::pair(Tile{kCentre.x + 1, kCentre.y - 1}, Tile{kCentre.x - 2, kCentre.y - 3}),
              std::pair(Tile{kCentre.x - 1, kCentre.y + 1}, Tile{kCentre.x + 2, kCentre.y + 3})}) {
            command(fmt::format("map-put alien {},{} {{\"nID\": 10015, \"nHpPct\": 10000}}", target.x, target.y));
            command("map-battle win");
            command(fmt::format("map-march {},{} {},{} fight {} {{\"sName\": \"Vex\"}}", start.x, start.y, target.x,
                                target.y, kFullFleet));
        }
    }

    /// The battles that fight now, and the marches whose fleet stands on the screen.
    int battles() {
        int fighting = 0;
        for (const auto& [id, drawn] : world().objects.lines.drawn) {
            const auto& entry = static_cast<const worldMap::LineEntry&>(*drawn);
            fighting += entry.battle && entry.battle->battleContinueFlag ? 1 : 0;
        }
        return fighting;
    }
    int marchesInView() {
        const Rect screen({}, screenSize());
        int inView = 0;
        for (const auto& [id, drawn] : world().objects.lines.drawn) {
            const auto& entry = static_cast<const worldMap::LineEntry&>(*drawn);
            const Vec2 at = world().objects.layers.root.toWorld(worldMap::LineDrawer::shipPosition(entry));
            inView += screen.contains(at) ? 1 : 0;
        }
        return inView;
    }

    bool hasQueued() {
        const auto& objects = world().objects;
        return !objects.resources.queued.empty() || !objects.bases.queued.empty() || !objects.monsters.queued.empty() ||
               !objects.lines.queued.empty() || !objects.others.queued.empty();
    }
};

} // namespace

FIGURES(mapMarches) {
    MarchingKingdom kingdom;
    const Work play = [&] { kingdom.play(); };
    const auto isTakingAnswer = [&] { return kingdom.hasQueued(); };

    // Ten battles, two at a time, on an empty view. The first two rounds fill the pools with what battles need; the
    // later ones should need nothing more.
    const auto round = [&] {
        kingdom.sendFights();
        kingdom.frameUntil([&] { return kingdom.battles() == 2; });
        kingdom.frameUntil([&] { return kingdom.battles() == 0; });
        kingdom.steps(600);
    };
    round();
    round();
    const auto pools = poolManager().sizes();
    const size_t nodes = Node::liveCount();
    for (int later = 2; later < kBattleRounds; ++later)
        round();
    atMost(fmt::format("map: nodes that battles 5 to {} leave beyond the first four", 2 * kBattleRounds),
           static_cast<double>(Node::liveCount()) - static_cast<double>(nodes), 0, "nodes");
    std::vector<std::string> grown;
    for (const auto& [key, size] : poolManager().sizes()) {
        const auto before = std::ranges::find(pools, key, &std::pair<std::string, size_t>::first);
        const size_t was = before == pools.end() ? 0 : before->second;
        if (size > was) {
            fmt::print("  pool {}: {} nodes after 4 battles, {} after {}\n", key, was, size, 2 * kBattleRounds);
            grown.push_back(key);
        }
    }
    atMost(fmt::format("map: pools that battles 5 to {} make larger, of {}", 2 * kBattleRounds, pools.size()),
           static_cast<double>(grown.size()), 0, "pools");

    kingdom.sendTraffic();
    kingdom.steps(240);
    fmt::print("  {} marches drawn, {} of them on the screen\n", kingdom.world().objects.lines.drawn.size(),
               kingdom.marchesInView());
    reportFrames("map: 28 marches moving, no battle",
                 measureFrames(
                     kFramesMeasured, play, [&](int) { kingdom.serve(); }, isTakingAnswer));

    // The pools were warmed by fights on an empty view. Fights amid the marches hold more of the pools' nodes and
    // blocks at once, so the first of them make more, as any pool does at a new most. The figures are those of the
    // next fights, amid marches sent again once the first have gone.
    const auto fightAmidTraffic = [&] {
        kingdom.sendFights();
        kingdom.frameUntil([&] { return kingdom.battles() == 2; });
        kingdom.steps(60);
    };
    fightAmidTraffic();
    const FrameFigures first = measureFrames(
        kFramesMeasured, play, [&](int) { kingdom.serve(); }, isTakingAnswer);
    fmt::print("  the first fights amid the marches, as the pools grow to them: at most {} allocations in a frame\n",
               first.allocations);
    kingdom.frameUntil([&] { return kingdom.world().objects.lines.drawn.empty(); }, {}, 120s);
    kingdom.sendTraffic();
    kingdom.steps(240);
    fightAmidTraffic();
    fmt::print("  {} marches on the screen, 2 of them fighting\n", kingdom.marchesInView());
    const FrameFigures fighting = measureFrames(
        kFramesMeasured, play, [&](int) { kingdom.serve(); }, isTakingAnswer);
    const std::string_view what = "map: 30 marches moving, two full fleets fighting";
    atMost(fmt::format("{}: draw calls", what), fighting.drawCalls, 40);
    atMost(fmt::format("{}: the client's own work, median", what), fighting.ownMs, 2, "ms");
    atMost(fmt::format("{}: a whole frame on the software renderer, median", what), fighting.wholeMs, 16, "ms");
    atMost(fmt::format("{}: allocations in a frame", what), fighting.allocations, 0);

    // A tap on a tile: its menu, with the ring, the panels and the marker, opens in the frame that takes the tap.
    WorldMap& map = kingdom.world();
    const Tile base{kCentre.x + 2, kCentre.y}, point{kCentre.x, kCentre.y + 2};
    kingdom.command(
        fmt::format("map-put base {},{} {{\"nLevel\": 27, \"nWaiguan\": 27, \"sName\": \"Marrow\"}}", base.x, base.y));
    kingdom.command(fmt::format("map-put point {},{} {{\"nID\": 6}}", point.x, point.y));
    kingdom.steps(120);
    double longest = 0;
    int opened = 0;
    for (const Tile tile : {base, point, base}) {
        if (map.objects.isMenuOpen && map.objects.isMenuOpen() && map.objects.closeMenu)
            map.objects.closeMenu();
        kingdom.steps(30);
        const Vec2 place = map.camera.view().toScreen(worldMap::tileCentre({tile.x, tile.y}));
        input().injectTouch(TouchPhase::Began, place);
        kingdom.step();
        input().injectTouch(TouchPhase::Ended, place);
        for (int frame = 0; frame < 3; ++frame)
            longest = std::max(longest, kingdom.timedStep());
        opened += map.objects.isMenuOpen && map.objects.isMenuOpen() ? 1 : 0;
    }
    fmt::print("  {} of 3 taps opened a menu\n", opened);
    atMost("map: the client's own work in the frames that open a tile's menu", longest, 16, "ms");
}

} // namespace brim::bench
