#pragma once

#include <map>

#include "app/modules/city/CityComponent.h"
#include "app/modules/city/CityPools.h"
#include "app/modules/city/decisions.h"

namespace brim {

/// The button over a building that offers the one thing to do there now. It acts as soon as a finger comes down on it,
/// and keeps that finger from the building and the map.
class HeadButtons final : public CityComponent {
public:
    explicit HeadButtons(City& city);

    void exit() override { _places.clear(); }
    void tick() override;
    void update(Seconds dt) override;

private:
    struct Place {
        HeadButton kind = HeadButton::none;
        /// The piece or material that it shows.
        int itemId = 0;
        Pooled<Node> button;
        Handle<Node> panel;
        Pooled<ParticleSystem> sparks;
    };

    void put(int slot, HeadButton kind, Vec2 position);
    void press(int slot, HeadButton kind);

    /// By slot; the supply dock's is `kRewardDock`.
    std::map<int, Place> _places;
    Vec2 _dockPosition;
};

} // namespace brim
