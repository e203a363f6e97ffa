/*
 * Keeps a robot driving for each working mine that has a way on the map. A refresh takes a robot
 * and its sparks from the pools for a working mine that has none, builds the round as one action
 * and loops it. The last step of each round asks whether the mine still works, and if not, the
 * robot fades out and is let go. Events therefore bring robots in but don't send them off: that
 * happens at the end of a round, or at once on exit.
 */
#include "app/modules/city/MiningRobots.h"

#include "app/modules/city/City.h"
#include "app/modules/city/traffic.h"
#include "app/routes/city.h"
#include "platform/action/actions.h"
#include "platform/animation/Armature.h"
#include "platform/particle/ParticleSystem.h"
#include "protocol/ProtocolConst.h"

namespace brim {
namespace {

constexpr double kRobotScale = 0.75;
constexpr Seconds kTimePerPoint = 0.01s;
constexpr Seconds kStartWait = 2s;
constexpr Seconds kDigTime = 4s;
constexpr Seconds kLeaveTime = 0.5s;

constexpr int kRoundTag = 1;
constexpr std::string_view kSparks = "map/png/robot_mining.plist";
constexpr Vec2 kSparkOffset{0, 5};
constexpr int kSparkOrder = 2;
// The bursts add up to 0.8 s, the pause after each to 2.5 s, and the last spark adds 0.4 s: 3.7 s,
// which fits into the 4 s of kDigTime. A longer sum would keep the robot at the face beyond
// kDigTime.
constexpr std::array<Seconds, 5> kSparkBursts{0.15s, 0.2s, 0.15s, 0.1s, 0.2s};
constexpr Seconds kSparkPause = 0.5s;
constexpr Seconds kLastSparkTime = 0.4s;

// A loaded robot with heading 3 gets "miningrobot_d_3", an empty one "miningrobot_3".
std::string movementOf(Vec2 from, Vec2 to, bool isLoaded) {
    return fmt::format("miningrobot_{}{}", isLoaded ? "d_" : "", headingOf(from, to));
}

// Must be run by the same robot that it turns, since the move applies to whichever node runs the
// action. A leg of 200 points takes 2 s.
ActionPtr drive(Armature& robot, Vec2 from, Vec2 to, bool isLoaded) {
    const auto turn = [&robot, movement = movementOf(from, to, isLoaded)] { robot.play(movement); };
    return act::sequence(act::call(robot.bind(turn)), act::moveTo(kTimePerPoint * from.distanceTo(to), to));
}

} // namespace

MiningRobots::MiningRobots(City& city) : CityComponent(city) {
    const Node& ways = city.map.root.get("mine_point");
    for (const auto& [slot, building] : city.buildings.all()) {
        // A building without a node of its mark under mine_point gets no entry, and so no robot.
        if (const Node* way = ways.findChild(building.record.Node_mark())) {
            Mine& mine = _mines[slot];
            mine.way = readPoints(*way, "nav");
            // The heading of the last leg home, but without the load. The way needs at least two
            // points.
            mine.restingMovement = movementOf(mine.way[1], mine.way[0], false);
        }
    }
}

void MiningRobots::enter() {
    const auto refresh = [this] { refreshRobotBuilding(); };
    refresh();
    visit.listenToAny(refresh, event::BUILDING_LEVEL_CHANGE, event::BUILDING_STATE_CHANGE);
    city.harvest.fillChanged.connect(visit.bind(refresh));
}

void MiningRobots::exit() {
    for (auto& [slot, mine] : _mines) {
        mine.robot.reset();
        mine.sparks.reset();
    }
}

bool MiningRobots::isWorking(int slot) const {
    const BuildingWidget& building = *city.buildings.find(slot);
    const auto store = city.harvest.fillOf(slot);
    // A slot for which fillOf answers nothing counts as having room.
    return building.record.level() > 0 && building.state() != ProtocolConst::BUILIDSTATE_UPING &&
           !(store && store->fraction() >= 1);
}

void MiningRobots::refreshRobotBuilding() {
    for (auto& [slot, mine] : _mines) {
        // A mine that has a robot is skipped even when it has stopped working, as endRound sees to
        // that. So a refresh can come at any moment without breaking a round.
        if (mine.robot || !isWorking(slot))
            continue;
        mine.robot =
            city.pools.getAnim(movementOf(mine.way[0], mine.way[1], false), city.map.moveRobotLayer, mine.way[0]);
        mine.robot->setScale(kRobotScale);
        mine.sparks = city.pools.getPar(kSparks, city.map.moveRobotLayer, mine.way.back() + kSparkOffset);
        mine.sparks->setZ(kSparkOrder);
        mine.sparks->setEmitting(false);
        // The round refers to this very robot and these sparks, so it is built after both are
        // there, and anew whenever they are taken again.
        mine.round = makeRound(slot);
        startRound(slot);
    }
}

/// Out, digging, and back: made once for each robot, and played again as long as the mine works.
ActionPtr MiningRobots::makeRound(int slot) {
    const Mine& mine = _mines.at(slot);
    const auto& way = mine.way;
    Armature& robot = *mine.robot;
    ParticleSystem& sparks = *mine.sparks;
    const auto emit = [&sparks](bool isOn) {
        return act::call(sparks.bind([&sparks, isOn] { isOn ? sparks.restart() : sparks.setEmitting(false); }));
    };
    auto bursts = act::listOf(emit(true));
    // Each step waits out a burst, goes dark and lights up again, so the light left on by the
    // fifth is the one that kLastSparkTime ends.
    for (const Seconds burst : kSparkBursts)
        bursts.push_back(act::sequence(act::delay(burst), emit(false), act::delay(kSparkPause), emit(true)));
    bursts.push_back(act::delay(kLastSparkTime));
    bursts.push_back(emit(false));

    auto steps = act::listOf(act::delay(kStartWait));
    for (size_t i = 1; i < way.size(); ++i)
        steps.push_back(drive(robot, way[i - 1], way[i], false));
    steps.push_back(act::spawn(act::delay(kDigTime), act::sequence(std::move(bursts))));
    // Runs the way backwards: with three points the robot drives 0, 1, 2 and then 2, 1, 0.
    for (size_t i = way.size() - 1; i > 0; --i)
        steps.push_back(drive(robot, way[i], way[i - 1], true));
    steps.push_back(act::call(bind([this, slot] { endRound(slot); })));
    return act::sequence(std::move(steps));
}

void MiningRobots::startRound(int slot) {
    Mine& mine = _mines.at(slot);
    // The robot may come here faded out, from the leave step of endRound.
    mine.robot->setOpacity(kOpaque);
    // Plays a copy, so that mine.round can be started again. The tag lets endRound stop the loop.
    mine.robot->runAction(act::forever(mine.round->clone()), kRoundTag);
}

void MiningRobots::endRound(int slot) {
    Mine& mine = _mines.at(slot);
    // Also worn through the 2 s wait that opens the next round.
    mine.robot->play(mine.restingMovement);
    if (isWorking(slot))
        return;
    // Otherwise the loop would drive the robot off again during the fade.
    mine.robot->stopAction(kRoundTag);
    // Asks again after the fade, because the mine may have resumed work meanwhile. A refresh in
    // that time skipped it, as it still held its robot.
    const auto leave = [this, slot, &mine] {
        if (isWorking(slot))
            return startRound(slot);
        mine.robot.reset();
        mine.sparks.reset();
    };
    mine.robot->runAction(act::sequence(act::fadeOut(kLeaveTime, ease::sineOut), act::call(bind(leave))));
}

} // namespace brim
