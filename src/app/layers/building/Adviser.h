#pragma once

#include "app/ui/Component.h"

namespace brim {

namespace table {
class building_data_building_index;
}

/// The officer who runs a building: fades in beside it, and now and then says a line.
class Adviser final : public ComponentOf<Adviser> {
public:
    /// Answers whether this type of building has one.
    bool introduce(const table::building_data_building_index& buildingType);

private:
    void appear(const table::building_data_building_index& buildingType);
    void keepTalking(Vec2 restingPlace);
};

} // namespace brim
