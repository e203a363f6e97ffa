#pragma once

#include <vector>

namespace brim::table {
class equipment_material;
}

// The workshop's queue of materials, whose places count from 1.
namespace brim::rules {

inline constexpr int kWorkshopPlaces = 5;
/// The two qualities that the workshop makes.
inline constexpr int kWorkshopQualities[] = {1, 2};

/// The workshop level at which a place opens; 0 for the first two, which are always open.
int workshopPlaceLevel(int place);

/// The materials on offer, by rising id: those whose id has a number below 100 in its second to fourth digits.
std::vector<const table::equipment_material*> workshopMaterials();

/// What slows or speeds the making of a material.
struct WorkshopPace {
    /// The workshop's level gives this, per mille.
    int buildingBonus = 0;
    bool hasMonthCard = false;
};

/// What the month card adds to the workshop's speed, per mille.
int workshopMonthCardBonus();

/// Whole seconds, for quality 1 or 2.
int materialSeconds(const table::equipment_material& material, int quality, WorkshopPace pace);

} // namespace brim::rules
