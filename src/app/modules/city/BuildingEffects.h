#pragma once

#include <map>

#include "app/modules/city/CityComponent.h"
#include "app/modules/city/CityPools.h"

namespace brim {

class BuildingWidget;

/// Shows what each building is doing: the scaffold and its builder, running machinery, dozing docks, the repair
/// stations' call and the workshop's material. It reads the records at every tick, so nothing stale can stay.
class BuildingEffects final : public CityComponent {
public:
    using CityComponent::CityComponent;

    void enter() override;
    void exit() override { _effects.clear(); }
    void tick() override;

private:
    struct Effects {
        Pooled<Armature> scaffoldBack;
        Pooled<Armature> scaffoldFront;
        Pooled<Armature> builder;
        Pooled<ParticleSystem> sleep;
        Pooled<ParticleSystem> repairHint;
        Pooled<ParticleSystem> milling;
        bool wasRepairing = false;
        int milledMaterial = 0;
    };

    void raiseScaffold(Effects& effects, const BuildingWidget& building);
    void dropScaffold(Effects& effects, const BuildingWidget& building);
    void playFinish(const BuildingWidget& building);
    void showWork(Effects& effects, BuildingWidget& building);
    void showMilling(Effects& effects, const BuildingWidget& workshop);
    void emit(Pooled<ParticleSystem>& particles, bool isOn, std::string_view file, const BuildingWidget& building);

    std::map<int, Effects> _effects;
    bool _hasInjury = false;
};

} // namespace brim
