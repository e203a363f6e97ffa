#pragma once

#include <map>

#include "app/modules/city/CityComponent.h"
#include "app/modules/city/CityPools.h"

namespace brim {

/// The robot of each working crystal mine, which drives out, digs and comes back. It leaves at the end of a round when
/// its mine is full or being upgraded.
class MiningRobots final : public CityComponent {
public:
    explicit MiningRobots(City& city);

    void enter() override;
    void exit() override;

private:
    struct Mine {
        std::vector<Vec2> way;
        /// Facing the mine, where a round ends.
        std::string restingMovement;
        Pooled<Armature> robot;
        /// At the mine's face, lit while the robot digs.
        Pooled<ParticleSystem> sparks;
        ActionPtr round;
    };

    void refreshRobotBuilding();
    bool isWorking(int slot) const;
    ActionPtr makeRound(int slot);
    void startRound(int slot);
    void endRound(int slot);

    /// By slot.
    std::map<int, Mine> _mines;
};

} // namespace brim
