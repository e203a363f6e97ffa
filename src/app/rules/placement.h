#pragma once

#include <functional>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "app/util/tiles.h"

// Placing the base or an alliance building on the world map, for the map's placement mode and the stand-in alike.
namespace brim::rules {

enum class PlacementKind { Base, Castle, Flag };

/// The item that moves a base within the kingdom, the one for a territory teleport, and the one for immigration.
inline constexpr int kRelocationItem = 14001;
inline constexpr int kTerritoryRelocationItem = 14061;
inline constexpr int kImmigrationItem = 14071;
/// Parameters: the credits of a move without the item, and the leader's reach for an alliance move.
inline constexpr int kMovePriceParameter = 28;
inline constexpr int kLeaderReachParameter = 73;

/// One placement, from its entry to its end: what it places, where, and the rules its caller asked for.
struct Placement {
    PlacementKind kind = PlacementKind::Base;
    Tile anchor;
    /// A territory teleport: only the own alliance's territory is free.
    bool isTerritoryMove = false;
    /// An alliance move, offered by the leader, whose base stands on this tile.
    std::optional<int> leaderPos;
    /// Another kingdom is on view, and whether the player may still move there with the item.
    bool isAbroad = false;
    bool canToolMove = false;
};

/// The footprint around the anchor: a base and a castle cover it and the tiles left and below; a flag only it.
std::span<const Tile> footprintOffsets(PlacementKind kind);
std::vector<Tile> footprintTiles(PlacementKind kind, Tile anchor);
/// Whether every tile of the footprint lies on the map.
bool isOnMap(PlacementKind kind, Tile anchor);
/// The tile id that the server hears: a base and a castle are stored on the tile below the anchor.
int serverPos(PlacementKind kind, Tile anchor);
/// The anchor of a base that the server stores at this tile id.
Tile baseAnchor(int basePos);

/// The throne's square, which no base may take at its entry.
bool isThroneSquare(Tile tile);

/// What the ground says of one footprint tile.
struct TileVerdict {
    /// Counts against the placement.
    bool isTaken = false;
    /// Shows the blocked look: taken, or beyond the leader's reach in an alliance move, which only looks taken.
    bool looksTaken = false;
};

struct Ground {
    /// Something stands there.
    std::function<bool(int tileId)> isOccupied;
    /// The own alliance's territory, for a territory teleport.
    const std::set<int>* territory = nullptr;
    /// In tiles.
    double leaderReach = 30;
};

TileVerdict judgeTile(const Placement& placement, Tile tile, const Ground& ground);
/// Whether no footprint tile is taken. `atEntry` also counts the throne's square.
bool isFootprintFree(const Placement& placement, const Ground& ground, bool atEntry);

/// What the player can pay with.
struct Wallet {
    bool hasRelocation = false;
    bool hasTerritoryRelocation = false;
    long long credits = 0;
    long long movePrice = 2000;
    long long territoryMovePrice = 0;
};

enum PaymentState { kCannotPay = 0, kPaysWithItem = 1, kPaysWithCredits = 2 };
/// Immigration counts as paid here: its cost is settled on its own screen. The leader's offer is free.
PaymentState canMoveCity(const Placement& placement, const Wallet& wallet);

/// The move's kind for the server (`MOVECITYTYPE_*`).
int moveType(const Placement& placement);
/// The item that the move button shows.
int moveItem(const Placement& placement);
/// Immigration rather than a move by item or credits.
inline bool isImmigration(const Placement& placement) {
    return placement.isAbroad && !placement.canToolMove;
}

} // namespace brim::rules
