#pragma once

#include "app/modules/city/CityComponent.h"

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

    CityGuide& _guide;
    Node& _strip;
    Node& _bannerModel;
};

} // namespace brim
