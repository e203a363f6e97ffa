#pragma once

#include <map>

#include "app/modules/city/BuildingWidget.h"
#include "app/modules/city/CityComponent.h"

namespace brim {

/// The widget of every slot, kept equal to the records: looks, levels, upgrade arrows and the command centre's flag.
class Buildings final : public CityComponent {
public:
    explicit Buildings(City& city);

    /// Null for a slot that the base lacks.
    BuildingWidget* find(int slot);
    /// By slot.
    std::map<int, BuildingWidget>& all() { return _widgets; }

    void enter() override;
    void tick() override;
    void update(Seconds dt) override;

private:
    void refreshLooks();
    void refreshArrow(const BuildingWidget& building);
    void refreshFlag();
    void raiseFlag();

    std::map<int, BuildingWidget> _widgets;
    std::map<int, Pooled<Sprite>> _arrows;
    Image& _flag;
    Seconds _glowTime{};
};

} // namespace brim
