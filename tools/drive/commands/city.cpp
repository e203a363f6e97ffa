#include <cmath>

#include "app/routes/SharedFields.h"
#include "tools/drive/Command.h"
#include "tools/drive/nodes.h"

namespace brim::drive {

/// The city's zoom: the one that the camera keeps, and the one at which the ground is drawn, rounded to hundredths; and
/// where the ground's lower left corner stands on the screen, in whole points.
STATE("city") {
    const auto found = findShown("MainCityLayer/ProjectNode_commandcenter");
    if (found.empty() || !found.front()->parent())
        return Json();
    const Node& ground = *found.front()->parent();
    const double drawn = ground.toWorld({1, 0}).x - ground.toWorld({0, 0}).x;
    const auto hundredths = [](double zoom) { return std::round(zoom * 100) / 100; };
    const Vec2 corner = ground.toWorld({0, 0});
    return Json::object({{"zoom", hundredths(shared().scale)},
                         {"drawn", hundredths(drawn)},
                         {"x", std::lround(corner.x)},
                         {"y", std::lround(corner.y)}});
}

} // namespace brim::drive
