/*
 * Judges whether a base or building may stand around an anchor tile, and picks the payment, move
 * type and item for a move. isFootprintFree passes each tile from footprintTiles through
 * judgeTile. The stored position is not the anchor: serverPos adds one to y for all but a flag,
 * and baseAnchor takes it off again.
 */
#include "app/rules/placement.h"

#include <array>
#include <cmath>

#include "app/rules/territory.h"
#include "protocol/ProtocolConst.h"

namespace brim::rules {
namespace {

// An anchor at (10, 10) covers (10, 10), (9, 10), (10, 11) and (9, 11).
constexpr std::array kBaseFootprint{Tile{0, 0}, Tile{-1, 0}, Tile{0, 1}, Tile{-1, 1}};
constexpr std::array kFlagFootprint{Tile{0, 0}};

} // namespace

std::span<const Tile> footprintOffsets(PlacementKind kind) {
    if (kind == PlacementKind::Flag)
        return kFlagFootprint;
    return kBaseFootprint;
}

std::vector<Tile> footprintTiles(PlacementKind kind, Tile anchor) {
    std::vector<Tile> tiles;
    for (const Tile offset : footprintOffsets(kind))
        tiles.push_back({anchor.x + offset.x, anchor.y + offset.y});
    return tiles;
}

bool isOnMap(PlacementKind kind, Tile anchor) {
    for (const Tile tile : footprintTiles(kind, anchor))
        if (!tile.isOnMap())
            return false;
    return true;
}

int serverPos(PlacementKind kind, Tile anchor) {
    return kind == PlacementKind::Flag ? anchor.id() : Tile{anchor.x, anchor.y + 1}.id();
}

Tile baseAnchor(int basePos) {
    const Tile stored = utils::getPos(basePos);
    return {stored.x, stored.y - 1};
}

bool isThroneSquare(Tile tile) {
    return tile.x >= kThroneSquareFrom && tile.x <= kThroneSquareTo && tile.y >= kThroneSquareFrom &&
           tile.y <= kThroneSquareTo;
}

TileVerdict judgeTile(const Placement& placement, Tile tile, const Ground& ground) {
    // An unset isOccupied means that nothing stands there, whereas a territory move without a
    // territory finds every tile taken.
    bool isTaken = ground.isOccupied && ground.isOccupied(tile.id());
    if (placement.isTerritoryMove)
        isTaken = isTaken || !ground.territory || !ground.territory->contains(tile.id());
    bool isOutOfReach = false;
    if (placement.leaderPos) {
        const Tile leader = utils::getPos(*placement.leaderPos);
        // Straight-line distance in tiles; a tile exactly at leaderReach still counts as within
        // it. The result changes only looksTaken, so isFootprintFree does not refuse for it.
        isOutOfReach = std::hypot(tile.x - leader.x, tile.y - leader.y) > ground.leaderReach;
    }
    return {isTaken, isTaken || isOutOfReach};
}

bool isFootprintFree(const Placement& placement, const Ground& ground, bool atEntry) {
    // The map check comes first, so judgeTile is not asked about the id of a tile off the map.
    for (const Tile tile : footprintTiles(placement.kind, placement.anchor))
        if (!tile.isOnMap() || judgeTile(placement, tile, ground).isTaken || (atEntry && isThroneSquare(tile)))
            return false;
    return true;
}

PaymentState canMoveCity(const Placement& placement, const Wallet& wallet) {
    if (isImmigration(placement))
        return kPaysWithItem;
    // A territory move within the kingdom has its own item and price; hasRelocation does not pay
    // for it.
    if (placement.isTerritoryMove && !placement.isAbroad) {
        if (wallet.hasTerritoryRelocation)
            return kPaysWithItem;
        return wallet.credits >= wallet.territoryMovePrice ? kPaysWithCredits : kCannotPay;
    }
    if (wallet.hasRelocation || placement.leaderPos)
        return kPaysWithItem;
    return wallet.credits >= wallet.movePrice ? kPaysWithCredits : kCannotPay;
}

// The first match decides, so a territory move keeps its type even with a leader's position set or
// abroad.
int moveType(const Placement& placement) {
    if (placement.isTerritoryMove)
        return ProtocolConst::MOVECITYTYPE_AREA;
    if (placement.leaderPos)
        return ProtocolConst::MOVECITYTYPE_GANG;
    if (isImmigration(placement))
        return ProtocolConst::MOVECITYTYPE_Immigrant;
    return ProtocolConst::MOVECITYTYPE_NORMAL;
}

int moveItem(const Placement& placement) {
    if (placement.isTerritoryMove)
        return kTerritoryRelocationItem;
    return isImmigration(placement) ? kImmigrationItem : kRelocationItem;
}

} // namespace brim::rules
