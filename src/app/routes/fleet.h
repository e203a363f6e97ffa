#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/rules/fleetSelection.h"
#include "framework/EventMgr.h"
#include "platform/base/Owner.h"

// The player's ships: the overview opens these two for one type (`route::FleetInfoLayer` is in buildings.h), and every
// fleet that leaves the base is chosen on `BattlePrepareLayer`.
namespace brim::route {

/// One type's picture, figures and count, with the way to dismiss some.
struct FleetInfoDetailLayer {
    /// A row of ship_ship: a ship or a defence.
    int shipId = 0;
    int count = 0;
    /// Of the damaged ones, which dismiss apart from those in service.
    bool isDamaged = false;
};

/// Chooses how many of that type to dismiss.
struct ShipDismissView {
    int shipId = 0;
    int count = 0;
    bool isDamaged = false;
};

/// Ship type to the number that goes. A type of which none go is absent.
using TroopSelection = std::map<int, int>;

/// What the world map knows of a target's tile.
struct MarchTile {
    /// "MainCity" for a player's base, "OtherObject" for an alliance building, the throne or a turret.
    std::string resType;
    /// For a resource point: 0 antimatter, 1 crystal, 2 electricity, 3 gas, 4 credits.
    std::optional<int> resPng;
    /// What is left at the point.
    std::optional<int64_t> resCount;
};

/// Chooses the ships of a fleet that leaves, and hands them to its opener on March.
struct BattlePrepareLayer {
    /// With the target, the ships and whether the commander goes along. Without one, the screen raises
    /// TROOP_GO_OUT_REQ for the world map.
    Callback<void(std::optional<int> pos, const TroopSelection& ships, bool withCommander)> callBack;
    /// The target's tile; none for a level or a rally joined from its details.
    std::optional<int> pos;
    rules::DispatchKind chuzhengType = rules::DispatchKind::battle;
    std::optional<MarchTile> restile;
    /// Room left where the ships go, below the formation limit.
    std::optional<int> maxNum;
    /// The fight's energy.
    std::optional<int> levelNeedTi;
    /// The boosted attack on an event monster.
    int killEventMonsterUseTili = 0;
};

} // namespace brim::route

namespace brim::event {

/// A fleet chosen without an opener's callback, for the world map to send.
struct TroopGoOut {
    std::optional<int> nPos;
    route::TroopSelection troopData;
    /// The forecast's move type, which the map sends as the march's out-type.
    int nType = 0;
    int isUse5TiLi = 0;
};
BRIM_EVENT(TROOP_GO_OUT_REQ, TroopGoOut);

} // namespace brim::event
