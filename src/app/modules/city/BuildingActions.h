#pragma once

#include "app/modules/city/CityComponent.h"
#include "app/modules/city/decisions.h"

namespace brim {

class BuildingWidget;

/// What a tap on a building, or on the button over it, sets off. Each request changes the city's own copy at once, and
/// the server's answer overwrites that.
class BuildingActions final : public CityComponent {
public:
    explicit BuildingActions(City& city);

    BuildingFacts factsOf(const BuildingWidget& building) const;

    /// The free finish of its upgrade.
    void speedBuilding(BuildingWidget& building);
    void AskHelpBuilding(BuildingWidget& building);
    /// Its finished ships, defences, equipment or materials.
    void collect(BuildingWidget& building);

private:
    void onTap(BuildingWidget& building);
    void openMenu(BuildingWidget& building);
    void launchShips(int slot, int job);
};

} // namespace brim
