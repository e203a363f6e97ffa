#pragma once

#include <map>

#include "app/config/mapMenus.h"
#include "app/data/player/OwnTroop.h"
#include "app/modules/map/Drawers.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/fleet.h"
#include "app/rules/fleetSelection.h"

namespace brim::worldMap {

/// What the tile menu's buttons do: a table keyed by button, whose steps take the tile that the press was for and
/// keep it through every question and screen that follows.
class MapActions final : public MapComponent {
public:
    MapActions(WorldMap& map, LineDrawer& lines);

    void enter() override;
    /// Runs the button's action; false when it refused and the menu stays open under its toast.
    bool run(mapConfig::TileButton button, int tileId);

private:
    /// Answers false to keep the menu open.
    using Action = bool (MapActions::*)(int tileId);

    bool info(int tileId);
    bool userInfo(int tileId);
    bool gather(int tileId);
    bool attack(int tileId);
    bool scout(int tileId);
    bool declareWar(int tileId);
    bool reinforce(int tileId);
    bool fleetReturn(int tileId);
    bool fleetSpeedUp(int tileId);
    bool fleetInfo(int tileId);
    /// A button that only opens its screen.
    template <class Route>
    bool opens(int) {
        open(Route{});
        return kDone;
    }
    bool appoint(int tileId);
    bool checkDefense(int tileId);
    bool moveCity(int tileId);
    bool immigrate(int tileId);
    bool territoryTeleport(int tileId);
    bool respect(int tileId);
    bool resHelp(int tileId);
    bool placeOutpost(int tileId);
    bool nothing(int) { return true; }

    /// The action has run, and the menu closes.
    static constexpr bool kDone = true;
    /// A refusal that leaves the menu open under its toast.
    static constexpr bool kStays = false;
    /// Opens a screen, as a step that ends its action.
    static void open(auto route) { UIMgr().pushView(std::move(route)); }
    static bool isThroneWar(const proto::RMap_Obj& object);

    /// The slots for marches are all busy: their dialog opens and the action stops.
    bool slotsAreFull() const;
    /// Asks before the player's own shield breaks, and then goes on.
    void thenBreakingShield(std::function<void()> next, bool canCancel = false) const;
    /// A shielded base can't be attacked.
    bool isShielded(int tileId) const;
    /// A castle, flag, throne or turret that the player may not take on: the refusal is shown, and the action stops.
    bool isOutOfReach(int tileId) const;
    void dispatch(int tileId, rules::DispatchKind kind, int outType, int difficulty = 0) const;
    const OwnTroop* troopAt(int tileId) const;

    LineDrawer& _lines;
    std::map<mapConfig::TileButton, Action> _actions;
};

/// Sends a fleet out of the base to the tile: what the fleet screen's callbacks and the card of an alien do with the
/// ships chosen. The commander goes with every fleet sent from the map.
void chuZhengReq(int tileId, const route::TroopSelection& ships, int outType, int difficulty = 0,
                 bool isBoosted = false);
/// Sends the fleet that a screen without a callback of its own has chosen: the event monster's attacks.
void sendTroopOutReq(const event::TroopGoOut& out);
/// Calls home a fleet that stands at its target, by its troop id.
void troopReturncallback(int troopId);

} // namespace brim::worldMap
