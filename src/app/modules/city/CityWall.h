#pragma once

#include "app/modules/city/CityComponent.h"
#include "platform/render/ShaderProgram.h"

namespace brim {

/// The ten segments of the wall and its gate, which crumble as the defence falls. A tap on any leads to the gate.
class CityWall final : public CityComponent {
public:
    explicit CityWall(City& city);

    /// For the segments' pictures; null takes it off.
    static void setMaterial(City& city, const Ref<Material>& material);

    void enter() override;

private:
    void refreshWall();
};

} // namespace brim
