/*
 * Sets up the map screen over one tile map that is kept in the shared fields and outlives each
 * WorldMap. Components register themselves as they are constructed, which fixes the order of their
 * hooks.
 */
#include "app/modules/map/WorldMap.h"

#include "app/routes/SharedFields.h"
#include "app/routes/mapJump.h"
#include "platform/scene/ColorLayer.h"
#include "platform/tilemap/TiledMap.h"

namespace brim {
namespace {

constexpr std::string_view kKingdomMap = "map/star.tmx";
constexpr int kGroundOrder = -1;
constexpr int kMapOrder = 4;

/// Read once in a run, and taken by each map that opens.
TiledMap& kingdomMap() {
    Ref<Node>& kept = shared().kingdomMap;
    if (!kept) {
        auto map = make<TiledMap>(kKingdomMap);
        map->setAnchor({0, 0});
        kept = map;
    }
    // A node can have only one parent, so it leaves any former one before the new map adds it.
    kept->removeFromParent();
    return static_cast<TiledMap&>(*kept);
}

} // namespace

MapComponent::MapComponent(WorldMap& map) : map(map) {
    map._components.push_back(this);
}

WorldMap::WorldMap(Node& screen, Node& hud, Tile mainPos, bool clickPos)
    : screen(screen), hud(hud), ground(screen.addChild(make<ColorLayer>(kBlack), kGroundOrder)),
      kingdom(ground.addChild(refOf(kingdomMap()), kMapOrder)), terrain(kingdom.layer("layerMap")),
      territory(*this, kingdom.layer("layerMap1")), objects(*this), camera(*this, mainPos, clickPos) {}

WorldMap::~WorldMap() {
    // The added components go first, while the members they refer to still stand.
    _added.clear();
    kingdom.removeFromParent();
}

bool WorldMap::isOwnKingdom() {
    return !utils::isInOtherServer();
}

} // namespace brim
