#pragma once

#include "app/config/ui/buildingMenus.h"
#include "app/modules/city/BuildingActions.h"
#include "app/modules/city/Buildings.h"
#include "app/modules/city/CityCamera.h"
#include "app/modules/city/CityMap.h"
#include "app/modules/city/CityPools.h"
#include "app/modules/city/Harvest.h"
#include "app/modules/city/PointingFinger.h"

namespace brim {

class MapNavMgr;

/// The buttons around a tapped building, as the rest of the city knows them.
class CityMenu {
public:
    /// Opens at the building's `templatePos`, with the buttons of `tips` pulsing. Answers the box that it covers fully
    /// open, in map points about that position, or nothing if it did not open.
    virtual std::optional<Rect> popMenu(BuildingWidget& building, std::span<const uiConfig::MenuButton> tips) = 0;
    virtual void close() = 0;
    /// The building whose menu is up, opening or closing.
    virtual std::optional<int> shownSlot() const = 0;

protected:
    ~CityMenu() = default;
};

/// What the components of the city screen share, and how they reach each other (see docs/city.md).
class City : public Owner {
    /// In the order of their making, which is also that of their hooks.
    std::vector<CityComponent*> _components;
    friend class CityComponent;

public:
    City(Node& screen, Node& hud);

    /// Its timers and actions stand still while a full screen covers the city.
    Node& screen;
    /// "ui/Layer/main". Its own go on.
    Node& hud;
    CityMap map;
    CityPools pools;
    Buildings buildings;
    CityCamera camera;
    PointingFinger finger;
    Harvest harvest;
    BuildingActions actions;

    /// The menu enters itself here.
    Handle<CityMenu> menu;
    /// The ships and robots of the base enter themselves here.
    Handle<MapNavMgr> mapNavMgr;
    /// The guide's lock: while it is set, neither the map nor the HUD hears a touch.
    bool NotTouch = false;

    /// Adds a component that the others need not know.
    template <class T>
    T& add(auto&... others) {
        return static_cast<T&>(*_added.emplace_back(std::make_unique<T>(*this, others...)));
    }
    void forEachComponent(auto call) const {
        for (CityComponent* component : _components)
            call(*component);
    }

    std::optional<Rect> popMenu(BuildingWidget& building, std::span<const uiConfig::MenuButton> tips = {});
    void closeMenu();
    bool isMenuOpenOn(int slot) const { return menu && menu->shownSlot() == slot; }

    /// Closes another building's menu and moves the camera to this one. Answers whether the camera has to move.
    bool scrollTo(int slot, Callback<void()> arrived = {});
    /// The same, and then the finger points at it. With `tips` its menu opens too, unless its harvest bubble shows.
    bool pointAt(int slot, std::vector<uiConfig::MenuButton> tips = {});

    /// Hides the HUD and zooms in on a building, for a screen of that building.
    void closeMainCityUI(int slot);
    /// Each undoes that: by zooming back, or by going on to another building.
    void openMainCityUI();
    void gotoMainCityPos(int slot);

    /// From black, as the city enters; and to black, before the world map takes over.
    void fadeIn();
    void fadeOut(Callback<void()> done);

private:
    void setHudShown(bool isShown);

    Node& _fadeLayer;
    std::vector<std::unique_ptr<CityComponent>> _added;
};

} // namespace brim
