// Starts a campaign fight with chosen ships, and tells how the one on the screen goes.

#include "app/rules/campaign.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/data/pve/LevelMgr.h"
#include "app/modules/battle/BattleMap.h"
#include "app/modules/battle/FightLog.h"
#include "platform/scene/Director.h"
#include "tools/drive/Command.h"
#include "tools/drive/nodes.h"

namespace brim::drive {
namespace {

/// As many ship types as a level takes.
constexpr size_t kMostTypes = 6;

std::string nameOf(const battle::baseShip& actor) {
    switch (actor.kind) {
    case battle::baseShip::Kind::boss:
        return "boss";
    case battle::baseShip::Kind::part:
        return fmt::format("part {}", actor.slot());
    default:
        return fmt::format("{} {}", actor.isEnemy() ? "enemy" : "own", actor.slot());
    }
}

/// The shown nodes of that name on the stage.
std::vector<const Node*> shownNamed(std::string_view name) {
    std::vector<const Node*> found;
    for (Node* root : stageRoots())
        root->forEachNode([&](Node& node) {
            if (node.name() == name && node.isShown())
                found.push_back(&node);
        });
    return found;
}

/// The path's lines that cross a level's name plate, counted once for each plate that they cross, from the lines and
/// plates as the screen shows them.
int platesCrossed() {
    int crossings = 0;
    for (const Node* line : shownNamed("Image_line")) {
        const Rect box = line->localBox();
        const Vec2 from = line->toWorld({box.x, box.center().y}), to = line->toWorld({box.right(), box.center().y});
        for (const Node* plate : shownNamed("Panel_plate"))
            crossings += rules::crosses(from, to, plate->worldBox()) ? 1 : 0;
    }
    return crossings;
}

/// The name plates that stand under the path's way up or down as it is shown, counted once for each arrow.
int platesUnderArrows() {
    int covered = 0;
    for (const std::string_view name : {"Image_up", "Image_down"})
        for (const Node* arrow : shownNamed(name))
            for (const Node* plate : shownNamed("Panel_plate"))
                covered += plate->worldBox().intersects(arrow->worldBox()) ? 1 : 0;
    return covered;
}

/// The side of the smaller of the chapter screen's chevrons, in points on the screen.
double chevronPoints() {
    double smallest = 0;
    for (const std::string_view name : {"Image_up", "Image_down"})
        for (const Node* chevron : shownNamed(name)) {
            const Rect box = chevron->worldBox();
            const double side = std::min(box.width, box.height);
            smallest = smallest == 0 ? side : std::min(smallest, side);
        }
    return std::round(smallest);
}

} // namespace

/// Without ships named, every ship at home, up to six types.
COMMAND("fight", "LEVEL [TYPE COUNT]...") {
    const int level = args.integer();
    journey.start();
    std::map<int, int> ships;
    while (!args.isEmpty()) {
        const int type = args.integer();
        ships[type] = args.integer();
    }
    if (ships.empty())
        for (const auto& [type, count] : playerinfoMgr().getForceTotalData().shipsAtHome)
            if (count > 0 && ships.size() < kMostTypes)
                ships[type] = count;
    levelMgr().openDun(level, ships);
}

/// The current level, as the client holds it; on the path, the lines that cross name plates, the plates under the way
/// up and down, and the plates shown; on the chapters, the size of the chevrons.
STATE("campaign") {
    return Json::object({{"current", levelMgr().curDunID()},
                         {"path", Json::object({{"platesCrossed", platesCrossed()},
                                                {"platesUnderArrows", platesUnderArrows()},
                                                {"plates", static_cast<int>(shownNamed("Panel_plate").size())}})},
                         {"chapters", Json::object({{"chevronPoints", chevronPoints()}})}});
}

STATE("battle") {
    const auto* log = battle::FightLog::findCurrent();
    if (!log)
        return Json();
    const battle::formationMgr& fight = log->fight;
    Json deaths = Json::array();
    for (const auto& death : fight.deaths())
        deaths.push(nameOf(fight.actor(death.actor)));
    Json result = Json::object({{"level", fight.levelId()},
                                {"ended", fight.hasEnded()},
                                {"settled", fight.isSettled()},
                                {"deaths", deaths},
                                {"loss", fight.lossPercent()}});
    if (fight.isSettled())
        result.set("win", fight.outcome());
    // Where the fleets, the boss and the strips stand: how far the own fleets' middle lies to either side of the
    // screen's, how far the boss stands above the screen's middle, and how much of the screen's height the strips miss.
    const Size screen = screenSize();
    std::optional<Rect> own;
    Json layout = Json::object();
    for (Node* root : stageRoots())
        root->forEachNode([&](Node& node) {
            if (const auto* space = dynamic_cast<const battle::BattleMap*>(&node)) {
                const battle::BattleMap::Layers layers = space->layers();
                result.set("background", Json::object({{"stars", layers.stars},
                                                       {"movingStars", layers.movingStars},
                                                       {"clouds", layers.clouds},
                                                       {"strips", layers.strips}}));
                const Rect covered = layers.stripBox.intersection({Vec2(), screen});
                layout.set("stripsLeaveUncovered", std::lround(screen.height - covered.height));
            }
            if (!node.isVisible())
                return;
            if (node.name().starts_with("Actor_own_"))
                own = own ? own->united(node.worldBox()) : node.worldBox();
            else if (node.name() == "Actor_enemy_0")
                layout.set("bossAboveMiddle", std::lround(node.worldBox().center().y - screen.height / 2));
        });
    if (own)
        layout.set("fleetsOffCentre", std::lround(std::abs(own->center().x - screen.width / 2)));
    result.set("layout", layout);
    return result;
}

} // namespace brim::drive
