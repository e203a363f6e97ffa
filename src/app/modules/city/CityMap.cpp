/*
 * Loads the city's map and adds empty layers for other code to fill, some on the map, which move
 * with it, and some on the screen, which do not.
 */
#include "app/modules/city/CityMap.h"

#include "platform/layout/Layouts.h"

namespace brim {
namespace {

Node& layer(Node& parent, int z) {
    return parent.addChild(make<Node>(), z);
}

Node& loadMap(Node& screen) {
    Node& map = screen.addChild(loadLayout("ui/Scene/citymap"));
    map.setAnchor({});
    return map;
}

} // namespace

// Members are initialised in the order of their declaration, so root has to be declared before the
// layers that take it as parent.
CityMap::CityMap(Node& screen)
    : root(loadMap(screen)), BuildingTopLayer(layer(root, 1)), LvLayer(layer(root, 2)), moveRobotLayer(layer(root, 3)),
      cdLayer(layer(root, 4)), cdTextLayer(layer(root, 5)), parLayer(layer(root, 6)), lvUpLayer(layer(root, 7)),
      moveShipLayer(layer(root, 8)), addNumLayer(layer(root, 11)), resStatusLayer(layer(root, 12)),
      mapMenuLayer(layer(root, 13)), UIFreeLayer(layer(screen, -1)), UIResLayer(layer(screen, 2)),
      UIParLayer(layer(screen, 3)), UIResAddLayer(layer(screen, 4)), UIPowerParLayer(layer(screen, 5)),
      shakeNode(layer(screen, -1)) {}

} // namespace brim
