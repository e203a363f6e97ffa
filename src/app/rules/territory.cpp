#include "app/rules/territory.h"

namespace brim::rules {
namespace {

template <class Visit>
void forEachTile(Tile centre, Reach reach, Visit visit) {
    for (int dx = reach.from; dx <= reach.to; ++dx)
        for (int dy = reach.from; dy <= reach.to; ++dy)
            if (const Tile tile{centre.x + dx, centre.y + dy}; tile.isOnMap())
                visit(tile);
}

bool isInThroneSquare(Tile tile) {
    const auto inside = [](int coordinate) { return coordinate >= kThroneSquareFrom && coordinate <= kThroneSquareTo; };
    return inside(tile.x) && inside(tile.y);
}

} // namespace

TileOwners territoryOwners(const TileOwners& castles, const TileOwners& flags) {
    TileOwners owners;
    for (const auto& [tileId, alliance] : castles)
        forEachTile(utils::getPos(tileId), kCastleTerritory,
                    [&](Tile tile) { owners.try_emplace(tile.id(), alliance); });
    for (const auto& [tileId, alliance] : flags)
        forEachTile(utils::getPos(tileId), kFlagTerritory, [&](Tile tile) { owners.try_emplace(tile.id(), alliance); });
    return owners;
}

bool CanBuild(Site site, Tile tile, int allianceId, const TileOwners& owners) {
    if (allianceId <= 0 || !tile.isOnMap())
        return false;
    bool isAllowed = site == Site::Castle;
    if (site == Site::Castle) {
        forEachTile(tile, kCastleTerritory, [&](Tile covered) {
            const auto owner = owners.find(covered.id());
            if (isInThroneSquare(covered) || (owner != owners.end() && owner->second != allianceId))
                isAllowed = false;
        });
        return isAllowed;
    }
    // A flag's territory, widened by one, has to meet the alliance's own.
    forEachTile(tile, {kFlagTerritory.from - 1, kFlagTerritory.to + 1}, [&](Tile covered) {
        const auto owner = owners.find(covered.id());
        if (owner != owners.end() && owner->second == allianceId)
            isAllowed = true;
    });
    return isAllowed;
}

} // namespace brim::rules
