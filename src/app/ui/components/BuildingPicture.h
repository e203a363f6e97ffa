#pragma once

#include "app/ui/Component.h"

namespace brim {

namespace utils {

/// The frame of a building as it looks at this level.
std::string buildingPicture(int type, int level);

} // namespace utils

/// A building with its lights and machinery in motion, as large as its box allows.
class BuildingPicture final : public ComponentOf<BuildingPicture> {
public:
    void show(int type, int level);

private:
    void refit() override;

    std::string _structure;
    Size _structureSize;
};

} // namespace brim
