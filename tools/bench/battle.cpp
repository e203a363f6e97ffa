#include "app/config/tables/TableStore.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/data/pve/LevelMgr.h"
#include "app/modules/battle/FightLog.h"
#include "app/routes/Application.h"
#include "app/rules/battle/formationMgr.h"
#include "app/ui/stack/UIManager.h"
#include "devserver/core/Player.h"
#include "devserver/core/World.h"
#include "platform/render/Texture.h"
#include "platform/scene/Director.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Players.h"

namespace brim::bench {
namespace {

constexpr int kFramesMeasured = 240;
/// A boss level of the first chapter, whose boss is destroyed rather than put to flight.
constexpr int kBossLevel = 110112;
constexpr int kDay = 24 * 60 * 60;

using SteadyClock = std::chrono::steady_clock;

double msSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

/// The largest base, settled in its city for ten seconds.
class Campaign : public StandInPlayer {
public:
    // The supply dock's next delivery comes long after the fights: one that came due among them would put up its
    // button, which no fight had left.
    Campaign()
        : StandInPlayer("battle-server", "max", isInCity, [](server::World& world) {
              world.actOnCurrent(
                  [](server::Player& player) { player.data().stOnlineRI.nNextTime = player.now() + kDay; });
          }) {
        steps(600);
    }

    /// Plays the shown fight out, leaves its result and waits in the city for two seconds.
    void finishFight() {
        frameUntil([] { return uiManager().findView("BattleResultLayer") != nullptr; }, {}, 120s);
        steps(120);
        gApp().popScene();
        frameUntil(isInCity, {}, 120s);
        steps(120);
    }
};

/// Up to six ship types at home.
std::map<int, int> homeFleet() {
    std::map<int, int> ships;
    for (const auto& [type, count] : playerinfoMgr().getForceTotalData().shipsAtHome)
        if (count > 0 && ships.size() < 6)
            ships[type] = count;
    return ships;
}

const battle::formationMgr* shownFight() {
    const auto* log = battle::FightLog::findCurrent();
    return log ? &log->fight : nullptr;
}

bool bossIsThere() {
    const auto* fight = shownFight();
    return fight && std::ranges::any_of(fight->actors(), [](const battle::baseShip& actor) {
               return actor.kind == battle::baseShip::Kind::boss;
           });
}

} // namespace

FIGURES(battle) {
    // The model alone plays a whole boss level on the largest fleet.
    {
        TableStore tables;
        proto::Formation fleet;
        for (const int type : {90000091, 90000092, 90000093, 90000094, 90000081, 90000082})
            fleet.vTroop.push_back({.nExlID = type, .nCount = 20000});
        const auto play = [&] {
            battle::formationMgr fight({.levelId = kBossLevel, .stFM = fleet, .unitLimit = 120000, .seed = 7});
            fight.playToEnd();
        };
        atMost("a boss level on the largest fleet, played to its end by the model", medianMs({play}, 15)[0], 2, "ms");
    }

    Campaign campaign;
    director().draw();
    // From before the first fight, so that the blocks of the city that it leaves and enters again are traced.
    std::optional<HeldBlocks> held(std::in_place, "nineteen fights after the first");
    const double texturesBefore = static_cast<double>(Texture::usage().bytes) / (1 << 20);
    const auto pushed = SteadyClock::now();
    levelMgr().openDun(kBossLevel, homeFleet());
    campaign.step();
    director().draw();
    atMost("from the push of a fight to the first frame of its fade", msSince(pushed), 150, "ms");

    campaign.frameUntil(bossIsThere, {}, 120s);
    FrameMeter meter;
    for (int frame = 0; frame < kFramesMeasured && shownFight() && !shownFight()->hasEnded(); ++frame) {
        campaign.serve();
        meter.frame([&] { campaign.play(); }, [&] { return campaign.tookMessage(); });
    }
    const FrameFigures fight = meter.figures();
    atMost("a boss fight on the largest fleet: draw calls, the busiest frame", fight.drawCalls, 40);
    atMost("a boss fight on the largest fleet: allocations in a frame without a new number or a message",
           fight.quietAllocations, 0);
    if (fight.frames > 0) {
        atMost("a boss fight on the largest fleet: the client's own work, median", fight.ownMs, 2, "ms");
        atMost("a boss fight on the largest fleet: a whole frame on the software renderer, median", fight.wholeMs, 16,
               "ms");
    }
    atMost("a boss fight: textures added to the card",
           static_cast<double>(Texture::usage().bytes) / (1 << 20) - texturesBefore, 64, "MB");

    campaign.finishFight();
    director().draw();
    atMost("after the fight, textures on the card beyond those before it",
           std::max(0.0, static_cast<double>(Texture::usage().bytes) / (1 << 20) - texturesBefore), 0, "MB");

    // Nineteen more fights of the same level, each from its push to the city again.
    const auto census = nodeCensus();
    const size_t nodes = Node::liveCount(), heap = clientHeapBytes();
    held->mark();
    for (int fight = 2; fight <= 20; ++fight) {
        levelMgr().openDun(kBossLevel, homeFleet());
        // The fight's record lives with its scene: each of the twenty is shown.
        campaign.frameUntil([] { return shownFight() != nullptr; }, {}, 120s);
        campaign.finishFight();
    }
    held.reset();
    printCensusGrowth(census, "after the first fight", "after the twentieth");
    atMost("twenty fights in a row: nodes beyond those after the first",
           static_cast<double>(Node::liveCount()) - static_cast<double>(nodes), 0, "nodes");
    atMost("twenty fights in a row: the client's heap beyond its size after the first",
           (static_cast<double>(clientHeapBytes()) - static_cast<double>(heap)) / 1024, 4, "KB");
}

} // namespace brim::bench
