#pragma once

#include <span>
#include <utility>
#include <vector>

#include "app/config/mapConfig.h"

// The battle that a fleet fights where its march ends: where its ships fight, how often the target answers, how the
// ships turn for home and in which formation they fly there. The map plays it with these.
namespace brim::rules {

/// The places round the end of a line where the ships fight, in the line's points (y up), numbered from 1 in the
/// order of the arcs. Each arc spreads its places over its angle on a circle of its distance round `end`, centred on
/// the way back towards `start`. A line of no length takes its way back as pointing left.
std::vector<Vec2> battleSlots(Vec2 start, Vec2 end, std::span<const mapConfig::BattleArc> arcs);

/// The place of the `j`-th model (from 1) of a class row: gunships and torpedo ships share the first three, missile
/// ships take 9 to 7 and laser ships 12 to 10. 0 for the lead, which keeps its place, and for any other class.
int battleSlot(mapConfig::LineKind kind, int j);

/// How many shots the target fires in the time that the battle has left, the first after `first` seconds and then
/// one every `interval`: as many as the time allows, of those that go before the battle's end.
int targetShots(double remaining, double interval, double first);

/// A ship class's fire: the rhythm of gunships and torpedo ships (and of any other class), or the bursts of missile
/// and laser ships.
struct FireTime {
    std::span<const Seconds> rhythm;
    const mapConfig::FireBurst* burst = nullptr;
};
FireTime getFireTime(mapConfig::LineKind kind);

/// The waits between one shot of a ship of this class and the next, in the order in which it fires, repeating: the
/// rhythm of gunships and torpedo ships, or the bursts of missile and laser ships with their shortest pause.
std::vector<double> fireGaps(mapConfig::LineKind kind);
/// The most shots of a ship that can be alive at once when each lives `lifetime` seconds, from the waits between its
/// shots, which repeat. A wait is taken as at least one frame.
int shotsAlive(std::span<const double> gaps, double lifetime);

/// The heading that a ship turns to for the way home: back along the line.
double homeHeading(double lineAngle);
/// One step of that turn, by at most `maxStep` degrees. The difference is taken as it is, without wrapping, so a ship
/// may turn the long way round.
double turnToward(double heading, double home, double maxStep);

/// The places of the way home, by row and column, for rows of these sizes (the lead's first): each row centred
/// across, the lead in front and the others behind it in reversed order.
std::vector<std::vector<Vec2>> homeFormation(std::span<const int> rowSizes);

/// The whole seconds within which a model that the result reports lost explodes, for a battle replayed from `elapsed`.
std::pair<int, int> explosionWindow(double elapsed);

/// The battle's time from its start to its end: the wait, the second flight and the fighting.
constexpr double battleTime() {
    using namespace mapConfig;
    return (battle2ndMoveWaitTime + battle2ndMoveTime + battleLoopTime).count();
}

} // namespace brim::rules
