#include "app/modules/map/TerritoryLayer.h"

#include "app/data/alliance/AllianceOverlay.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/modules/map/WorldMap.h"
#include "app/modules/map/geometry.h"
#include "platform/scene/Sprite.h"
#include "platform/tilemap/TiledMap.h"

namespace brim::worldMap {
namespace {

/// The tileset's territory tiles: the player's alliance, then one tint for each other alliance in turn.
constexpr TileLayer::TileId kOwnTerritory = 2;
constexpr TileLayer::TileId kFirstTint = 3;
constexpr int kTints = 6;
constexpr int kEdgeOrder = 10;
constexpr int kCandidateOrder = 20;

/// The sides of a tile where its territory may end, each with the neighbour beyond it and the picture of its border,
/// which fills the quarter of the tile's box that holds the side, here by its lower left corner.
struct Side {
    int dx;
    int dy;
    std::string_view picture;
    Vec2 quarter;
};
constexpr double kHalfWidth = kTileWidth / 2, kHalfHeight = kTileHeight / 2;
constexpr std::array kSides{Side{0, -1, "map_territory_edge_ur.png", {kHalfWidth, kHalfHeight}},
                            Side{1, 0, "map_territory_edge_lr.png", {kHalfWidth, 0}},
                            Side{0, 1, "map_territory_edge_ll.png", {0, 0}},
                            Side{-1, 0, "map_territory_edge_ul.png", {0, kHalfHeight}}};

/// The colours of those tiles, in the same order.
constexpr Color kOwnTint{79, 227, 255};
constexpr std::array<Color, kTints> kTintColors{
    {{244, 93, 76}, {255, 172, 71}, {217, 123, 255}, {134, 255, 107}, {65, 137, 245}, {255, 126, 182}}};

bool isOwn(int alliance, int own) {
    return alliance == own && own > 0;
}

int tintOf(int alliance) {
    return (alliance % kTints + kTints) % kTints;
}

TileLayer::TileId tileFor(int alliance, int own) {
    if (isOwn(alliance, own))
        return kOwnTerritory;
    return static_cast<TileLayer::TileId>(kFirstTint + tintOf(alliance));
}

} // namespace

Color allianceTint(int allianceId, int ownAllianceId) {
    return isOwn(allianceId, ownAllianceId) ? kOwnTint : kTintColors[tintOf(allianceId)];
}

TerritoryLayer::TerritoryLayer(WorldMap& map, TileLayer& tiles) : MapComponent(map), _tiles(tiles) {
    _tiles.setVisible(true);
}

void TerritoryLayer::enter() {
    feedTerritoryLayer();
}

void TerritoryLayer::exit() {
    unionMgr().territory().getGangDataBoby(nullptr);
}

void TerritoryLayer::show() {
    // The kingdom may have changed while the map was covered.
    feedTerritoryLayer();
}

void TerritoryLayer::feedTerritoryLayer() {
    if (WorldMap::isOwnKingdom()) {
        unionMgr().territory().getGangDataBoby(Handle<TerritoryObserver>(*this, *this));
        setGangID(playerinfoMgr().basic().nGangID);
    } else {
        unionMgr().territory().getGangDataBoby(nullptr);
        const std::string nothing = allianceOverlay::encode({}, {});
        WriteGangData(nothing, nothing.size());
    }
}

// Every alliance id here is as the overlay carries it, so that those of a whole rewrite and of one mark agree.
void TerritoryLayer::WriteGangData(std::string_view overlay, size_t length) {
    auto tables = allianceOverlay::decode(overlay.substr(0, length));
    if (!tables)
        return;
    _castles = std::move(tables->castles);
    _flags = std::move(tables->flags);
    redraw();
}

void TerritoryLayer::setGangID(int gangID) {
    const int carried = allianceOverlay::carriedId(gangID);
    if (std::exchange(_gangID, carried) != carried)
        redraw();
}

void TerritoryLayer::AddGangDataBaoLei(int gangID, int tile) {
    _castles[tile] = allianceOverlay::carriedId(gangID);
    redraw();
}

void TerritoryLayer::AddGangDataArrowTower(int gangID, int tile) {
    _flags[tile] = allianceOverlay::carriedId(gangID);
    redraw();
}

void TerritoryLayer::DelGangDataBaolei(int tile) {
    if (_castles.erase(tile))
        redraw();
}

void TerritoryLayer::DelGangDataArrowTower(int tile) {
    if (_flags.erase(tile))
        redraw();
}

void TerritoryLayer::redraw() {
    for (const auto& [tileId, alliance] : _owners) {
        const Tile tile = utils::getPos(tileId);
        _tiles.setTile(tile.x, tile.y, 0);
    }
    _owners = rules::territoryOwners(_castles, _flags);
    for (const auto& [tileId, alliance] : _owners) {
        const Tile tile = utils::getPos(tileId);
        _tiles.setTile(tile.x, tile.y, tileFor(alliance, _gangID));
    }
    drawBorders();
}

/// Each territory is lit along the inside of its border, in its alliance's tint, where a tile's neighbour is another's
/// or no one's.
void TerritoryLayer::drawBorders() {
    if (Node* old = _borders.get())
        old->removeFromParent();
    Node& borders = map.objects.layers.tips.addChild(make<Node>(), kEdgeOrder);
    for (const auto& [tileId, alliance] : _owners) {
        const Tile tile = utils::getPos(tileId);
        for (const Side& side : kSides) {
            const auto beyond = _owners.find(Tile{tile.x + side.dx, tile.y + side.dy}.id());
            if (beyond != _owners.end() && beyond->second == alliance)
                continue;
            auto& edge = borders.add<Sprite>(side.picture);
            edge.setAnchor({0, 0});
            edge.setPosition(tileToPosition(tile) + side.quarter);
            edge.setColor(allianceTint(alliance, _gangID));
        }
    }
    _borders = borders;
}

size_t TerritoryLayer::borderCount() const {
    const Node* borders = _borders.get();
    return borders ? borders->childCount() : 0;
}

void TerritoryLayer::try2Building(int tileId, int kind, int allianceId) {
    clear2Building();
    const rules::Site site = kind == 1 ? rules::Site::Castle : rules::Site::Flag;
    // A castle's site names the tile below and right of the anchor that the ghost stands on.
    const Tile tile = utils::getPos(site == rules::Site::Castle ? tileId - 1 : tileId);
    _candidateAllowed = rules::CanBuild(site, tile, allianceOverlay::carriedId(allianceId), _owners);
    const rules::Reach reach = site == rules::Site::Castle ? rules::kCastleTerritory : rules::kFlagTerritory;
    Node& area = map.objects.layers.tips.addChild(make<Node>(), kCandidateOrder);
    for (int dx = reach.from; dx <= reach.to; ++dx)
        for (int dy = reach.from; dy <= reach.to; ++dy) {
            const Tile covered{tile.x + dx, tile.y + dy};
            if (!covered.isOnMap())
                continue;
            auto& cell = area.add<Sprite>("map_territory_candidate.png");
            cell.setAnchor({0, 0});
            cell.setPosition(tileToPosition(covered));
        }
    _candidate = area;
    setTileCanBuild(_candidateAllowed);
}

void TerritoryLayer::setTileCanBuild(bool isAllowed) {
    if (Node* area = _candidate.get())
        area->setColor(isAllowed ? Color{125, 240, 138} : Color{244, 93, 76});
}

Node* TerritoryLayer::getBuildSprite() const {
    return _candidate.get();
}

void TerritoryLayer::clear2Building() {
    if (Node* area = _candidate.get())
        area->removeFromParent();
    _candidate = {};
    _candidateAllowed = false;
}

} // namespace brim::worldMap
