#pragma once

#include <optional>

#include "app/modules/city/CityComponent.h"

namespace brim {

class Node;

/// What four places of the map announce: the running event over the activity centre, the monthly card over the cargo
/// ship, the rescue missions in the teleport station's portal, and the star gate's name.
class CityLandmarks final : public CityComponent {
public:
    explicit CityLandmarks(City& city);

    void enter() override;
    void tick() override;

private:
    void refreshActivityState();
    void refreshMonthCardState();
    void refreshTeleport();
    void refreshGateTitle();

    Node& _activityNotice;
    Node& _activityTitle;
    Node& _monthCard;
    Node& _gateTitle;
    int _shownActivity = -1;
};

} // namespace brim
