#include <GLES3/gl3.h>

#include "app/config/tables/TableStore.h"
#include "app/modules/map/MapPlacement.h"
#include "app/modules/map/WorldMap.h"
#include "app/net/NetworkManager.h"
#include "app/routes/city.h"
#include "app/routes/map.h"
#include "app/ui/PoolManager.h"
#include "app/ui/stack/UIManager.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Director.h"
#include "platform/tilemap/TiledMap.h"
#include "protocol/map.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Players.h"

namespace brim::bench {
namespace {

constexpr int kFramesMeasured = 180;
constexpr double kWidestZoom = 0.4;

/// The largest base looking at the throne at the widest zoom: the busiest view of the kingdom.
class BusyKingdom : public StandInPlayer {
public:
    BusyKingdom() : StandInPlayer("map-server") {
        command("map-still");
        networkManager().addEventListener<proto::SCLoadRMapResp>(_listener.bind([this](const auto&) { ++_answers; }));
    }

    ~BusyKingdom() { networkManager().removeEventListenersByTag(_listener); }

    /// Whether the frame just played took in an area's answer or applies one: its diff, in that frame or the next,
    /// or its adds, one of each kind every 0.1 s; or took in another message, a heartbeat's answer or a push, which
    /// the stand-in sends when it will and the client decodes into new room.
    bool isTakingAnswer() {
        const bool isAdding = this->isAdding();
        const bool hasAnswer = std::exchange(_answersSeen, _answers) != _answers;
        const bool isTaking = hasAnswer || _hadAnswer || isAdding || _wasAdding || tookMessage();
        _hadAnswer = hasAnswer;
        _wasAdding = isAdding;
        return isTaking;
    }

    /// Some received objects wait to be drawn.
    bool isAdding() {
        const auto& objects = world().objects;
        return !objects.resources.queued.empty() || !objects.bases.queued.empty() || !objects.monsters.queued.empty() ||
               !objects.lines.queued.empty() || !objects.others.queued.empty();
    }

    /// Answers the longest frame of the opening, in milliseconds.
    double openAtThrone() {
        UIMgr().pushView(route::ResMapLayer{.mainPos = Tile{500, 500}});
        double longest = 0;
        frameUntil([&] { return UIMgr().find<route::ResMapLayer>() && !uiManager().findView("LoadingLayer"); },
                   [&] { longest = std::max(longest, timedStep()); });
        world().camera.setMapScale(screenSize().center(), kWidestZoom);
        // Ten seconds, for every add to be drawn and every pool to hold what it gives out again and again.
        steps(600);
        return longest;
    }

    /// Glides across the kingdom from corner to corner, as a player who looks far and wide would: each stop shows its
    /// whole area before the next, so that every crossing draws the same.
    void cross() {
        for (int leg = 0; leg <= 40; ++leg) {
            const int along = 60 + leg * 22;
            world().camera.gotoTile({along, along}, false);
            steps(20);
            frameUntil([this] { return !isAdding(); }, {}, 10s);
        }
    }

    WorldMap& world() { return UIMgr().find<route::ResMapLayer>()->world(); }

    void backToCity() {
        UIMgr().pushView(route::MainCityLayer{});
        frameUntil([] { return !UIMgr().find<route::ResMapLayer>() && !uiManager().findView("LoadingLayer"); });
        steps(120);
    }

private:
    Owner _listener;
    int _answers = 0;
    int _answersSeen = 0;
    bool _hadAnswer = false;
    bool _wasAdding = false;
};

/// The client's frame, its work and its draw, against the same quads sent straight to OpenGL: those that the frame
/// drew, recorded as they went and sent again without the scene. `beforeFrame` moves the finger, if any.
double againstStraightGl(BusyKingdom& kingdom, const std::function<void(int)>& beforeFrame = {}) {
    Renderer& renderer = director().renderer();
    Renderer::Recording recording;
    int frame = 0;
    const Work ours = [&] {
        if (beforeFrame)
            beforeFrame(frame++);
        renderer.record(&recording);
        kingdom.play();
        director().draw();
        glFinish();
        renderer.record(nullptr);
    };
    const Work straight = [&] {
        renderer.replay(recording);
        glFinish();
    };
    ours();
    const auto ms = medianMs({ours, straight}, 61);
    return ms[0] / ms[1];
}

} // namespace

FIGURES(map) {
    {
        TableStore tables;
        Director director({.isOffscreen = true});
        const auto ms = medianMs({[] { make<TiledMap>("map/star.tmx"); }}, 5);
        atMost("reading the kingdom's tiled map", ms[0], 50, "ms");
    }

    BusyKingdom kingdom;
    // The first opening reads the sheets and the kingdom's map; the second is what a player meets each time.
    kingdom.openAtThrone();
    kingdom.backToCity();
    atMost("map: the longest frame of its opening, with its sheets loaded", kingdom.openAtThrone(), 16, "ms");
    const Work play = [&] { kingdom.play(); };
    const auto isTakingAnswer = [&] { return kingdom.isTakingAnswer(); };
    reportFrames("map at the throne, zoom 0.4, at rest",
                 measureFrames(
                     kFramesMeasured, play, [&](int) { kingdom.serve(); }, isTakingAnswer));

    atMost("map at the throne, zoom 0.4, at rest: its frame, against the same quads sent straight to OpenGL",
           againstStraightGl(kingdom), 1.1, "x");

    const Vec2 middle = screenSize().center();
    input().injectTouch(TouchPhase::Began, middle);
    const FrameFigures dragging = measureFrames(
        kFramesMeasured, play,
        [&](int frame) {
            kingdom.serve();
            const double swing = frame % 20 < 10 ? frame % 10 : 10 - frame % 10;
            input().injectTouch(TouchPhase::Moved, middle + Vec2(swing * 12, swing * 6));
        },
        isTakingAnswer);
    reportFrames("map at the throne, zoom 0.4, while dragging", dragging);
    fmt::print("  ({} of its {} frames took in or applied no answer and showed no new text)\n", dragging.quietFrames,
               dragging.frames);
    atMost("map at the throne, zoom 0.4, while dragging: its frame, against the same quads sent straight to OpenGL",
           againstStraightGl(kingdom,
                             [&](int frame) {
                                 const double swing = frame % 20 < 10 ? frame % 10 : 10 - frame % 10;
                                 input().injectTouch(TouchPhase::Moved, middle + Vec2(swing * 12, swing * 6));
                             }),
           1.1, "x");
    input().injectTouch(TouchPhase::Ended, middle);

    atMost("map at the throne: textures on the card", static_cast<double>(Texture::usage().bytes) / (1 << 20), 128,
           "MB");

    // A jump to another area: its full answer of up to 128 items is applied, then an add of each kind every 0.1 s.
    kingdom.world().camera.gotoTile({540, 470}, false);
    double longest = 0;
    for (int frame = 0; frame < 90; ++frame)
        longest = std::max(longest, kingdom.timedStep());
    atMost("map: the client's own work in the longest frame that applies a new area or its adds", longest, 2, "ms");

    // The first crossing fills the pools with what the busiest stretch needs; the second should need nothing more.
    std::optional<HeldBlocks> held(std::in_place, "the second crossing of the kingdom, beyond the first");
    kingdom.cross();
    const auto pools = poolManager().sizes();
    const auto census = nodeCensus();
    // After the bench's own records of the first crossing, which are held through the second.
    const size_t nodes = Node::liveCount(), heap = clientHeapBytes();
    held->mark();
    kingdom.cross();
    held.reset();
    printCensusGrowth(census, "after the first crossing", "after the second");
    atMost("map: nodes that a second crossing of the kingdom leaves beyond the first",
           static_cast<double>(Node::liveCount()) - static_cast<double>(nodes), 0);
    atMost("map: heap that a second crossing of the kingdom leaves beyond the first",
           (static_cast<double>(clientHeapBytes()) - static_cast<double>(heap)) / 1024, 4, "KB");
    std::vector<std::string> grown;
    for (const auto& [key, size] : poolManager().sizes()) {
        const auto before = std::ranges::find(pools, key, &std::pair<std::string, size_t>::first);
        const size_t was = before == pools.end() ? 0 : before->second;
        if (size > was) {
            fmt::print("  pool {}: {} nodes after the first crossing, {} after the second\n", key, was, size);
            grown.push_back(key);
        }
    }
    atMost(fmt::format("map: pools that a second crossing of the kingdom makes larger, of {}", pools.size()),
           static_cast<double>(grown.size()), 0, "pools");

    // The base's ghost under the finger: a step within its tile, and one onto the next, which judges the site again.
    kingdom.world().forEachComponent([&](MapComponent& component) {
        auto* placement = dynamic_cast<worldMap::MapPlacement*>(&component);
        if (!placement)
            return;
        placement->displayMoveMC(Tile{540, 470}.id(), false);
        double side = 1;
        const auto ms = medianMs({[&] {
                                      placement->MoveMC({side = -side, 0});
                                  },
                                  [&] {
                                      placement->MoveMC({256 * (side = -side), 0});
                                  }});
        placement->hideMC();
        atMost("map: a drag step of the base's ghost within its tile", ms[0], 1, "ms");
        atMost("map: a drag step of the base's ghost onto another tile, judging it again", ms[1], 1, "ms");
    });
}

} // namespace brim::bench
