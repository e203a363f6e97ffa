#pragma once

#include <optional>
#include <string>

#include "platform/base/Owner.h"
#include "protocol/records/RMap_ResDetail.h"

// The dialogs that stand before a march leaves the base, and the screens that steer one under way.
namespace brim::route {

/// Every march slot is in use. The texts that are not given keep the layout's own, and without a callback the button
/// only closes.
struct MarchnumLayer {
    std::optional<std::string> first;
    Callback<void()> callback;
    std::optional<std::string> buttonText;
    std::optional<std::string> second;
};

/// Asks before a scouting march, with its flight time as the server works it out. Without a tile it closes.
struct ScoutConfirmView {
    std::string name;
    std::optional<int> tileId;
    /// Runs on the order, before the dialog closes.
    Callback<void()> callback;
};

/// Chooses how long a rally on the tile waits for its members, and then its leader's fleet.
struct MassChoiceTimeLayer {
    int tileId = 0;
};

/// Turns a moving own march back with the recall item. It closes once the march is there, turns or is gone.
struct BattleRecallLayer {
    /// The march's line on the map.
    int lineId = 0;
};

/// An own fleet exploring a wormhole, with the way to call it home.
struct WormholeExploreLayer {
    int troopId = 0;
};

/// The difficulty of a wormhole's exploration, among those that its time left allows, before the fleet is chosen.
struct YiJiInfoView {
    /// Seconds until the wormhole closes; none when the map does not know.
    std::optional<double> nYijiLeft;
    /// With 1 easy, 2 normal, 3 hard or 4 hell.
    Callback<void(int)> callback;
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
