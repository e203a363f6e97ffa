#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/routes/fleet.h"
#include "app/util/tiles.h"
#include "framework/EventMgr.h"
#include "platform/base/Owner.h"
#include "protocol/map.h"
#include "protocol/records/DefItem.h"

namespace brim {
class WorldMap;
}

namespace brim::route {

/// The world map.
struct ResMapLayer {
    /// The tile to centre on; by default the player's base.
    std::optional<Tile> mainPos;
    /// Opens that tile's menu as soon as its data is there.
    bool clickPos = false;

    class Screen {
    public:
        /// Shows the ghost for moving the base to this tile, and scrolls there. A territory teleport keeps the base
        /// within the own alliance's territory; the rule ends with this placement.
        virtual void displayMoveMC(int tileId, bool isTerritoryMove = false) = 0;
        /// Centres the map on the tile, and with `click` opens its menu.
        virtual void gotoTile(Tile tile, bool click) = 0;
        /// Starts the placing of an alliance building there.
        virtual void displayAlicanceBuilding(int tileId, int buildType) = 0;
        /// Runs the world map's guide step, if one is due.
        virtual void gudieStep() = 0;
        /// The player's own fleet, or anyone's, is on its way out to the tile.
        virtual bool isHaveSelfLine(int tileId) const = 0;
        virtual bool isHaveMoveToLine(int tileId) const = 0;
        /// Hides the map's bars, for a screen over the map with bars of its own, and shows them again.
        virtual void showBars(bool isShown) = 0;
        /// The map's components, for the tools that watch it.
        virtual WorldMap& world() = 0;

    protected:
        ~Screen() = default;
    };
};

/// Goes to typed coordinates in the kingdom on view. The boxes start with these texts.
struct MapPosInputLayer {
    std::string x;
    std::string y;
};

/// Saves a bookmark for a tile. The title starts as the name of what stands there.
struct BookMarkView {
    int nPos = 0;
    std::string title;
};

/// The player's bookmarks by kind: a jump to each, and the deletion of several at once.
struct BookMarkListView {};

/// Finds a resource point or an alien of a kind up to a level, for a player whose VIP status is active, and shows it.
struct WorldMapSearchView {};

/// The whole kingdom as one diamond: the view's centre, the own base and the allies' bases, the neighbouring
/// kingdoms. A tap on it hands the tile back and closes.
struct MiniMapView {
    /// The kingdom's map, in map points; the whole kingdom's when it has none.
    Size mapSize;
    Callback<void(Tile)> callback;
    /// The tile at the centre of the map's view.
    Tile centre;
};

/// An alien's card: its portrait, level, words and loot, and the attack on it.
struct MonsterInfoLayer {
    int pos = 0;
    /// As the map received it; without one the card closes.
    std::optional<proto::RMap_Monster> monster;
    /// With the tile and the ships chosen for the attack.
    Callback<void(int pos, const TroopSelection& ships)> attack;
    /// When the card goes by a tap; the back key closes it without.
    Callback<void()> close;
};

/// The two attacks on an event monster, its hit points, bonus and loot.
struct EventMonsterSelection {
    int pos = 0;
    /// As the map received it; without one the screen closes.
    std::optional<proto::RMap_Monster> monster;
};

/// What an event monster is: its name, words and portrait.
struct EventMonsterHelpInfo {
    /// A row of map_monster_map_monster.
    int monsterId = 0;
};

/// A wormhole that the player's troop explores.
struct WormholeExploreLayer {
    int troopId = 0;
};

/// What a resource point is, and gives: by the table's resource type.
struct ResInstrictLayer {
    int resType = 0;
};

/// Confirms the scouting of a tile, with its name and the scouting time. Without a tile (below 0) it closes.
struct ScoutConfirmView {
    int pos = 0;
    std::string name;
    /// Runs on the order, before the dialog closes.
    Callback<void()> callback;
};

/// Picks a rally's time and fleet against the tile.
struct MassChoiceTimeLayer {
    int pos = 0;
};

/// A wormhole's difficulties, each offered while the wormhole stays open long enough for it.
struct YiJiInfoView {
    int pos = 0;
    /// Seconds until the wormhole closes; none when the map does not know.
    std::optional<double> nYijiLeft;
    /// With 1 easy, 2 normal, 3 hard or 4 hell.
    Callback<void(int)> callback;
};

/// Every slot for marches is busy. The texts that are not given keep the layout's own, and without a callback the
/// button only closes; given nothing at all, it offers the academy's research, or says to build one.
struct MarchnumLayer {
    std::optional<std::string> first;
    Callback<void()> callback;
    std::optional<std::string> buttonText;
    std::optional<std::string> second;
};

/// The ships of one troop that stands in a place, and whose it is.
struct TroopInfoLayer {
    int troopId = 0;
    std::vector<proto::DefItem> ships;
    std::string owner;
};

/// The map of kingdoms, over the world map: a tap on one visits it.
struct WorldMapLayer {
    class Screen {
    public:
        /// The kingdoms whose cells exist now, by id, with their row and column.
        virtual std::map<int, std::pair<int, int>> builtCells() const = 0;
        /// How far the plane is scrolled, in points from its top left corner.
        virtual Vec2 planeScroll() const = 0;

    protected:
        ~Screen() = default;
    };
};

/// The conditions of a move to another kingdom.
struct Immigrant {
    proto::SCImmigrantCostResp cost;
};

} // namespace brim::route

namespace brim::event {

/// The tile ids of the bookmarks that were removed.
BRIM_EVENT(DELETE_MARK_LIST, std::vector<int>);

} // namespace brim::event
