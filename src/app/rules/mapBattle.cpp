/*
 * Works out the places, shots and turns of a battle at the end of a march, and the formation for
 * the flight home. battleSlots lists the places in the order of the arcs, and battleSlot gives a
 * model's number in that list, counted from 1. For a ship's fire, getFireTime picks the class's
 * pattern, fireGaps spells it out as waits, and shotsAlive takes those waits to bound the shots in
 * the air.
 */
#include "app/rules/mapBattle.h"

#include <cmath>
#include <numbers>

namespace brim::rules {

using namespace mapConfig;

std::vector<Vec2> battleSlots(Vec2 start, Vec2 end, std::span<const BattleArc> arcs) {
    const Vec2 way = start - end;
    const double length = std::hypot(way.x, way.y);
    const Vec2 back = length > 0 ? Vec2(way.x / length, way.y / length) : Vec2(-1, 0);
    std::vector<Vec2> slots;
    for (const BattleArc& arc : arcs) {
        // An arc with a single place puts it at the start angle and needs no step.
        const double per = arc.posCount > 1 ? arc.perAngle() : 0;
        for (int i = 0; i < arc.posCount; ++i) {
            const double radians = (arc.startAngle() + per * i) * std::numbers::pi / 180;
            const double c = std::cos(radians), s = std::sin(radians);
            const Vec2 from = back * arc.distance;
            // The way back is stretched to the arc's distance and rotated about the end point;
            // with y up, positive angles turn it counterclockwise.
            slots.push_back(end + Vec2(from.x * c - from.y * s, from.x * s + from.y * c));
        }
    }
    return slots;
}

int battleSlot(LineKind kind, int j) {
    switch (kind) {
    case gunLine:
    case tropedoLine:
        return 4 - j;
    case missileLine:
    case laserLine:
        // This relies on the order of the LineKind values: missileLine has to come two after
        // gunLine, and laserLine three, for the first models to get 9 and 12.
        return (kind - gunLine + 1) * 3 - j + 1;
    default:
        return 0;
    }
}

int targetShots(double remaining, double interval, double first) {
    if (interval <= 0)
        return 0;
    const int allowed = static_cast<int>(std::floor(std::max(0.0, remaining) / interval));
    // A shot due at the end or later would be cancelled with the target's fire, and a lost lead never seen to die.
    const int beforeEnd = remaining > first ? static_cast<int>(std::ceil((remaining - first) / interval)) : 0;
    // With 10 s left, an interval of 2 and a first shot after 4, the time allows 5 shots, but only
    // those at 4, 6 and 8 come before the end, so the result is 3.
    return std::min(allowed, beforeEnd);
}

FireTime getFireTime(LineKind kind) {
    switch (kind) {
    case tropedoLine:
        return {.rhythm = battleTroFireTime};
    case missileLine:
        return {.burst = &battleGunShipFireTime};
    case laserLine:
        return {.burst = &battleLaserShipFireTime};
    default:
        return {.rhythm = battleFireTime};
    }
}

std::vector<double> fireGaps(LineKind kind) {
    const FireTime fire = getFireTime(kind);
    if (const FireBurst* burst = fire.burst) {
        // A burst of three becomes delay, delay, delay plus pause. At least one entry is made,
        // because back() needs one.
        std::vector<double> gaps(std::max(1, burst->maxcounter), burst->delayFire.count());
        gaps.back() += burst->pause.low;
        return gaps;
    }
    std::vector<double> gaps;
    for (const Seconds delay : fire.rhythm)
        gaps.push_back(delay.count());
    return gaps;
}

int shotsAlive(std::span<const double> gaps, double lifetime) {
    constexpr double kFrame = 1.0 / 60;
    if (gaps.empty())
        return 1;
    int most = 1;
    // The most depends on where in the pattern the count starts, so each start is tried: waits of
    // 1, 1 and 4 with a lifetime of 2 give 3, 2 and 1 shots, and the result is 3.
    for (size_t start = 0; start < gaps.size(); ++start) {
        int alive = 1;
        for (double since = 0;; ++alive) {
            // Without the minimum of a frame, waits that are all zero would never exceed the
            // lifetime and the loop would not end.
            since += std::max(kFrame, gaps[(start + alive - 1) % gaps.size()]);
            if (since > lifetime)
                break;
        }
        most = std::max(most, alive);
    }
    return most;
}

double homeHeading(double lineAngle) {
    const double heading = 180 + lineAngle;
    // A line at 200 degrees gives 380, which becomes 20; exactly 360 stays as it is.
    return heading > 360 ? heading - 360 : heading;
}

double turnToward(double heading, double home, double maxStep) {
    const double difference = home - heading;
    // The clamp lets the last step land exactly on the home heading instead of swinging past it.
    // maxStep must not be negative.
    return heading + std::clamp(difference, -maxStep, maxStep);
}

std::vector<std::vector<Vec2>> homeFormation(std::span<const int> rowSizes) {
    const int n = static_cast<int>(rowSizes.size());
    std::vector<std::vector<Vec2>> places(n);
    for (int i = 0; i < n; ++i) {
        const int m = rowSizes[i];
        // Two ships stand half a width to either side of the middle, three at minus one, zero and
        // plus one width. A row of any other size starts at the middle.
        const double offset = m == 2 ? mapShipWidth / 2 : m == 3 ? mapShipWidth : 0;
        for (int j = 1; j <= m; ++j) {
            if (i == 0)
                places[i].push_back({(j - 1) * mapShipWidth - offset, 0});
            else
                places[i].push_back(
                    {(m - j) * mapShipWidth - offset, -(mapBigShipHeight + (n - 1 - i) * mapsmallShipHeight)});
        }
    }
    return places;
}

std::pair<int, int> explosionWindow(double elapsed) {
    // Losses begin once the wait and the second flight are over. Times that the replay has already
    // passed become 0, so the model explodes at once.
    const double first = (battle2ndMoveWaitTime + battle2ndMoveTime).count() - elapsed;
    const double last = battleTime() - elapsed;
    return {static_cast<int>(std::floor(std::max(0.0, first))), static_cast<int>(std::floor(std::max(0.0, last)))};
}

} // namespace brim::rules
