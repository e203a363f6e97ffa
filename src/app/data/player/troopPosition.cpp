/*
 * Turns a march's two end tiles and its elapsed time into a point on the map and the tile under
 * it. Troops and march lines share the same interpolation and differ in which end they start from.
 * Troops that stand at their target skip it and get a map offset instead, so a caller must know
 * the troop's state to read the point rightly.
 */
#include "app/data/player/troopPosition.h"

#include "app/data/player/PlayerinfoMgr.h"
#include "protocol/ProtocolConst.h"
#include "protocol/records/RMap_Line.h"

namespace brim {
namespace {

constexpr Vec2 kHalfTile = {Tile::kBox.width / 2, Tile::kBox.height / 2};
/// With the screen's centre taken off, this turns a point of the map into what `computeCoord` expects.
constexpr Vec2 kTileLookupOffset = {128, 256};

Vec2 centerOf(Tile tile, const MapProjection& map) {
    return map.getPositionAt(tile) + kHalfTile;
}

/// A march that takes no time stands at its end.
MapPlace between(Tile from, Tile to, double elapsed, int total, const MapProjection& map) {
    // After 30 of 120 the progress is 0.25. The clamp keeps a late or negative clock on the line,
    // and the test of `total` avoids a division by zero.
    const double progress = total > 0 ? std::clamp(elapsed / total, 0.0, 1.0) : 1.0;
    const Vec2 origin = centerOf(from, map);
    const Vec2 point = origin + (centerOf(to, map) - origin) * progress;
    return {point, utils::computeCoord(point - map.screenCenter + kTileLookupOffset)};
}

} // namespace

MapPlace getTroopPostion(const OwnTroop& troop, const MapProjection& map) {
    const Tile base = utils::getPos(playerinfoMgr().basic().nBasePos);
    const Tile target = utils::getPos(troop.nTargetPos);
    switch (troop.nState) {
    case ProtocolConst::TROOP_STATE_MINE:
    case ProtocolConst::TROOP_STATE_FIGHT:
    case ProtocolConst::TROOP_STATE_GangGivenOver:
        // With the screen's centre at 400, the tile at 1000 and a scale of 0.5, the offset is
        // -100, and the tile is then drawn at -100 + 500 = 400.
        return {map.screenCenter - centerOf(target, map) * map.mapScale, target};
    case ProtocolConst::TROOP_STATE_BACK:
        // The ends change places here, since the clock of the way back counts from the target.
        return between(target, base, troop.nCurTime, troop.nAllTime, map);
    default:
        return between(base, target, troop.nCurTime, troop.nAllTime, map);
    }
}

MapPlace getLineDataPostion(const proto::RMap_Line& line, const MapProjection& map) {
    return between(utils::getPos(line.nPos2), utils::getPos(line.nPos1), line.nCurTime, line.nAllTime, map);
}

} // namespace brim
