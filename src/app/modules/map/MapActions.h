#pragma once

#include <map>

#include "app/config/mapMenus.h"
#include "app/data/player/OwnTroop.h"
#include "app/modules/map/Drawers.h"
#include "app/rules/fleetSelection.h"

namespace brim::worldMap {

/// What the tile menu's buttons do: a table keyed by button, whose steps take the tile that the press was for and
/// keep it through every question and screen that follows.
class MapActions final : public MapComponent {
public:
    MapActions(WorldMap& map, LineDrawer& lines);

    void run(mapConfig::TileButton button, int tileId);

private:
    using Action = void (MapActions::*)(int tileId);

    void info(int tileId);
    void userInfo(int tileId);
    void gather(int tileId);
    void attack(int tileId);
    void scout(int tileId);
    void declareWar(int tileId);
    void reinforce(int tileId);
    void fleetReturn(int tileId);
    void fleetSpeedUp(int tileId);
    void fleetInfo(int tileId);
    void intoCity(int tileId);
    void moveCity(int tileId);
    void immigrate(int tileId);
    void territoryTeleport(int tileId);
    void respect(int tileId);
    void nothing(int) {}

    /// The slots for marches are all busy: their dialog opens and the action stops.
    bool slotsAreFull() const;
    /// Asks before the player's own shield breaks, and then goes on.
    void thenBreakingShield(std::function<void()> next, bool canCancel = false) const;
    /// A shielded base can't be attacked.
    bool isShielded(int tileId) const;
    void dispatch(int tileId, rules::DispatchKind kind, int outType, int difficulty = 0) const;
    const OwnTroop* troopAt(int tileId) const;

    LineDrawer& _lines;
    std::map<mapConfig::TileButton, Action> _actions;
};

} // namespace brim::worldMap
