#pragma once

#include "app/modules/city/CityComponent.h"
#include "app/modules/city/MiningRobots.h"
#include "app/modules/city/traffic.h"

namespace brim {

class Armature;

/// What moves about the base: the fleet, as models on the airfield for the ships at home and the flight of each new
/// batch from its dock, and the crystal mines' robots. The ship in flight is `shared().moveship`, which the guide's
/// camera follows.
class MapNavMgr final : public CityComponent {
public:
    explicit MapNavMgr(City& city);

    void enter() override;
    void show() override { refreshMapShip(); }
    void exit() override;

    /// Starts a collected batch on its flight from the dock of this job, and answers the map point where it appears.
    Vec2 prduceShip(int job, int shipId, int count);

private:
    void refreshMapShip();

    Node& _parking;
    Node& _flights;
    std::vector<Vec2> _bays;
    /// One for each bay that has ever been in use.
    std::vector<Armature*> _models;
    /// By class.
    std::array<std::vector<Vec2>, kShipClasses> _paths;
    MiningRobots _robots;
};

} // namespace brim
