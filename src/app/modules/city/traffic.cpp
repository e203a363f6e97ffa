/*
 * Reads way points from a scene node, picks the heading of a movement and fills the parking bays
 * with ship models. The three functions are independent of each other and keep no state.
 */
#include "app/modules/city/traffic.h"

#include <numbers>

#include "app/util/flight.h"
#include "platform/scene/Node.h"

namespace brim {

// The count so far gives the next number, so reading stops at the first gap: with children 1, 2
// and 4, two points come back.
std::vector<Vec2> readPoints(const Node& group, std::string_view prefix) {
    std::vector<Vec2> points;
    while (const Node* point = group.findChild(fmt::format("{}{}", prefix, points.size() + 1)))
        points.push_back(point->position());
    return points;
}

int headingOf(Vec2 from, Vec2 to) {
    constexpr int kUpLeft = 4;
    // `atan2` counts counterclockwise with y upwards, hence the minus sign: a move up and to the
    // right is 45 degrees there and -45 here.
    const double clockwise = -std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi;
    const int heading = utils::getRobotShipAnim(clockwise);
    // A 0 from the helper stands for up-left, which callers know as 4.
    return heading == 0 ? kUpLeft : heading;
}

// Takes the counts by value and uses them up. With 600 ships of class 1, 100 of class 3 and four
// bays, the turns give 1, 3 and 1, leaving -400 of both, so the loop ends with one bay free and
// the result is 3, 1, 1.
std::vector<int> parkedClasses(std::array<int64_t, kShipClasses> shipsAtHome, size_t bays) {
    constexpr int kShipsPerModel = 500;
    std::vector<int> classes;
    for (int turn = 0; classes.size() < bays && std::ranges::max(shipsAtHome) > 0; turn = (turn + 1) % kShipClasses) {
        if (shipsAtHome[turn] > 0) {
            shipsAtHome[turn] -= kShipsPerModel;
            classes.push_back(turn + 1);
        }
    }
    std::ranges::sort(classes, std::greater());
    return classes;
}

} // namespace brim
