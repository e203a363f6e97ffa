#pragma once

#include "app/modules/city/CityComponent.h"

namespace brim {

/// The way to the world map, the invitation to recruit, and the shake that harvests. The bars at the top and the
/// bottom, and the buttons that come and go along the sides, look after themselves (see app/ui/hud).
class CityHud final : public CityComponent {
public:
    explicit CityHud(City& city);

    void enter() override;
    void show() override;

private:
    void openWorldMap();
    void listenForShakes();
    void refreshShareButtonState(int cooldownId);
};

} // namespace brim
