#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "app/rules/territory.h"
#include "devserver/core/Player.h"
#include "protocol/map.h"
#include "protocol/records/EliteMineItem.h"
#include "protocol/records/RMap_LoadInfo.h"

namespace brim::server {

/// What stands now in the kingdom that the player sees, for the features that look things up on it. Each kind that
/// is given is called once for every object of that kind.
struct KingdomVisit {
    std::function<void(const proto::RMap_Ship&)> base;
    std::function<void(const proto::RMap_Res&)> point;
    std::function<void(const proto::RMap_Monster&)> alien;
    /// Statues, alliance buildings, the throne and its turrets.
    std::function<void(const proto::RMap_Obj&)> landmark;
};
void visitKingdom(Player& player, const KingdomVisit& visit);

/// Puts a base on its tile, in place of what stood there, and tells an open map.
void putBase(Player& player, const proto::RMap_Ship& base);
/// The player's own base, as others see it on the map.
proto::RMap_Ship ownBase(Player& player);

/// While it lives, what is looked up and changed below is of that kingdom, not of the one on the player's map, and
/// its changes reach his map only while he looks at it: for the marches, which cross the kingdom they set out in.
class KingdomScope {
public:
    explicit KingdomScope(int kingdom);
    ~KingdomScope();
    KingdomScope(const KingdomScope&) = delete;
    KingdomScope& operator=(const KingdomScope&) = delete;

private:
    std::optional<int> _outer;
};

// What stands on the player's kingdom, for the marches that go out to it.

const proto::RMap_Res* pointAt(Player& player, int tileId);
/// Null once it has left the map.
const proto::RMap_Monster* alienAt(Player& player, int tileId);
/// Another player's base, by the tile it stands on or by its owner.
const proto::RMap_Ship* baseAt(Player& player, int tileId);
const proto::RMap_Ship* baseOwnedBy(Player& player, int pid);
/// The kind of the object that stands there (`RMAP_ITEM_TYPE_*`), or 0 for open ground.
int objectKindAt(Player& player, int tileId);

/// Whether the kingdom's life is held still (`map-still`).
bool isKingdomStill(World& world);
/// Shows the throne war's phase on the throne of every kingdom, and tells the maps open on it.
void showThronePhase(World& world);

/// A point that a fleet holds keeps still, whatever the kingdom's life does, until it is let go.
enum class PointLife { Unchanged, Held, LetGo };
/// Changes a point and shows the change on the player's map.
void changePoint(Player& player, int tileId, PointLife life, const std::function<void(proto::RMap_Res&)>& change);
/// Whether a point still stands on that kingdom's map: a wormhole closes while its explorers are in it.
bool pointStands(World& world, int kingdom, int tileId);
/// Takes an alien off the map once its battle is over.
void removeAlien(Player& player, int tileId);
/// Changes an alien, such as an event monster's hit points, and shows the change on the player's map.
void changeAlien(Player& player, int tileId, const std::function<void(proto::RMap_Monster&)>& change);
/// Changes another player's base, such as setting it on fire, and shows the change on the player's map.
void changeBase(Player& player, int tileId, const std::function<void(proto::RMap_Ship&)>& change);
/// Puts the running phase's event monsters on every kingdom, or takes them off once no phase runs, and tells the maps.
void showEventMonsters(World& world);

// The alliances' castles and flags, for the territory.

/// Whose territory each tile is, from the castles and flags that stand now.
rules::TileOwners allianceTerritory(Player& player);
/// The super mines in the territory of the player's alliance.
std::vector<proto::EliteMineItem> superMinesOf(Player& player);
/// The tiles that something other than the player's base stands on.
std::set<int> takenTiles(Player& player);
/// A castle, flag or other landmark there, if one stands.
const proto::RMap_Obj* landmarkAt(Player& player, int tileId);
/// Each tells an open map.
void putLandmark(Player& player, const proto::RMap_Obj& landmark, int side);
void changeLandmark(Player& player, int tileId, const std::function<void(proto::RMap_Obj&)>& change);
void removeLandmark(Player& player, int tileId);
void putPoint(Player& player, const proto::RMap_Res& point);

} // namespace brim::server
