#pragma once

#include <optional>
#include <string>

#include "platform/base/Owner.h"
#include "protocol/records/RMap_ResDetail.h"

// Screens that steer a march under way. The dialogs that the map's menu opens are in map.h.
namespace brim::route {

/// Turns a moving own march back with the recall item. It closes once the march is there, turns or is gone.
struct BattleRecallLayer {
    /// The march's line on the map.
    int lineId = 0;
};

/// An own fleet gathering at a resource point: what is left there, what it has gathered, and the speeds.
struct TroopInfoResLayer {
    /// A row of map_resource_data.
    int resourceRow = 0;
    /// What the map knows of the point, with `nResLeft` the amount left there now; none before it has asked.
    std::optional<proto::RMap_ResDetail> detail;
    int troopId = 0;
};

} // namespace brim::route
