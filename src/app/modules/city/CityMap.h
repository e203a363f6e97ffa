#pragma once

#include "platform/scene/Node.h"

namespace brim {

/// The map's layout and the layers over it, each group from back to front.
struct CityMap {
    /// The z of the wall's node among the map's layers.
    static constexpr int panelActorAboveLayerOrder = 9;

    explicit CityMap(Node& screen);

    /// "ui/Scene/citymap". Its space, and that of its layers, is the map's points.
    Node& root;
    Node& BuildingTopLayer;
    /// Level labels, and the bursts of finished buildings and ships.
    Node& LvLayer;
    Node& moveRobotLayer;
    Node& cdLayer;
    /// The builders at work.
    Node& cdTextLayer;
    Node& parLayer;
    /// Upgrade arrows, which rise together.
    Node& lvUpLayer;
    /// It hovers, with all the ships on it.
    Node& moveShipLayer;
    Node& addNumLayer;
    /// Head buttons, bubbles and the pointing finger.
    Node& resStatusLayer;
    Node& mapMenuLayer;

    // Fixed to the screen: the first lies behind the HUD, the others before it.
    Node& UIFreeLayer;
    Node& UIResLayer;
    Node& UIParLayer;
    Node& UIResAddLayer;
    Node& UIPowerParLayer;

    /// It shows nothing, but wiggles now and then; whatever asks for a tap copies its rotation.
    Node& shakeNode;
};

} // namespace brim
