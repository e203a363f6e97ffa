#pragma once

#include <map>

#include "app/modules/city/CityComponent.h"
#include "app/modules/city/TimerBar.h"

namespace brim {

class BuildingWidget;

/// Follows every building's countdown: it keeps the bars, notices finished batches, and tells each widget whether the
/// free finish or the alliance's help is on offer. Also the bar of the supply dock's next delivery.
class BuildingTimers final : public CityComponent {
public:
    using CityComponent::CityComponent;

    void tick() override;

private:
    struct Timer {
        std::optional<TimerBar> bar;
        /// The countdown and the product for which its icon and label were chosen.
        std::pair<int, int> subject;
    };

    void follow(BuildingWidget& building);
    void refreshBar(const BuildingWidget& building);
    void refreshDelivery();

    std::map<int, Timer> _timers;
    std::optional<TimerBar> _delivery;
};

} // namespace brim
