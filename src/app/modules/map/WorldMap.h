#pragma once

#include "app/modules/map/TerritoryLayer.h"
#include "app/modules/map/mapObjectLayer.h"
#include "app/modules/map/resouceMap.h"

namespace brim {

/// What the components of the world map share, and how they reach each other (see docs/world-map.md).
class WorldMap : public Owner {
    /// In the order of their making, which is also that of their hooks.
    std::vector<MapComponent*> _components;
    friend class MapComponent;

public:
    WorldMap(Node& screen, Node& hud, Tile mainPos, bool clickPos);
    ~WorldMap();

    /// Its timers stand still while a full screen covers the map.
    Node& screen;
    /// "ui/Layer/worldmap".
    Node& hud;
    /// Black, under the HUD: it holds the backgrounds and the kingdom's map.
    Node& ground;
    TiledMap& kingdom;
    TileLayer& terrain;
    worldMap::TerritoryLayer territory;
    worldMap::mapObjectLayer objects;
    worldMap::resouceMap camera;

    /// The guide's lock: while it is set, the map hears no touch at all, and with `notScroll` only taps.
    bool notTouch = false;
    bool notScroll = false;

    /// The placement mode, which takes one-finger drags while its ghost stands on the map: a drag that begins on the
    /// ghost moves it, and one that begins beside it ends the placement. Each does nothing until it is given.
    struct PlacementHooks {
        std::function<bool()> isShown;
        std::function<bool(Vec2 screenPoint)> grabs;
        /// The ground that the ghost's markers cover, on the screen.
        std::function<Rect()> drawn;
        /// By map points; false when the ghost would leave the map.
        std::function<bool(Vec2 offset)> move;
        std::function<void()> hide;
        /// What must stay on the screen while it is dragged, in map points.
        std::function<Rect()> bounds;
        /// The tile that the placed base or building would take, which the coordinates show meanwhile.
        std::function<std::optional<Tile>()> tile;
    } placement;

    /// Slides the bars off the screen while the map glides, and home again.
    std::function<void(bool isMove)> actionUIAnim;
    /// Shakes the whole screen, as a death does in a fight.
    std::function<void()> shake;

    /// Whether the map shows the player's own kingdom.
    static bool isOwnKingdom();

    template <class T>
    T& add(auto&... others) {
        return static_cast<T&>(*_added.emplace_back(std::make_unique<T>(*this, others...)));
    }
    void forEachComponent(auto call) const {
        for (MapComponent* component : _components)
            call(*component);
    }

private:
    std::vector<std::unique_ptr<MapComponent>> _added;
};

} // namespace brim
