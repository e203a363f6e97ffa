#pragma once

#include "app/modules/city/CityComponent.h"
#include "platform/base/Geometry.h"

#include <optional>

namespace brim {

class CityGuide;
class Node;

/// The main task on the HUD, which a tap claims or leads to, and the banners of tasks as they are completed.
class TaskStrip final : public CityComponent {
public:
    TaskStrip(City& city, CityGuide& guide);

    void enter() override;
    void exit() override;

private:
    void refreshTask();
    void pursueMainTask();
    void doTaskCompleteAnimation(int taskID);
    void liftBanners(bool isLifted);

    CityGuide& _guide;
    Node& _strip;
    Node& _bannerModel;
    /// Where the banners stand unless lifted, while they are or come back down.
    std::optional<Vec2> _bannersRest;
};

} // namespace brim
