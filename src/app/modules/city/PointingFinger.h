#pragma once

#include "app/modules/city/CityComponent.h"
#include "app/modules/city/CityPools.h"

namespace brim {

class BuildingWidget;

/// The city's one finger. It points at a building to which the camera was sent, or, when the screen has not been
/// touched for a while, at the task strip.
class PointingFinger final : public CityComponent {
public:
    using CityComponent::CityComponent;

    /// Keeps the hint at the task strip from showing.
    bool noNeedFinger = false;

    void pointAt(const BuildingWidget& building);
    /// Hides the finger, and starts the hint's wait again.
    void releaseFinger();

    void update(Seconds dt) override;
    void runLayerAction() override;
    void stopLayerAction() override;

private:
    void hintAtTask();

    Pooled<Armature> _finger;
    Handle<Node> _pulsingStrip;
    Seconds _untouchedFor{};
};

} // namespace brim
