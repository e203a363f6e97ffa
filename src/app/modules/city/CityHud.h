#pragma once

#include "app/modules/city/CityComponent.h"

namespace brim {

class Node;
class Text;

/// The buttons that come and go along the HUD's sides, the way to the world map, and the shake that harvests. The bars
/// at the top and the bottom look after themselves (see app/ui/hud).
class CityHud final : public CityComponent {
public:
    explicit CityHud(City& city);

    void enter() override;
    void exit() override;
    void show() override;
    void tick() override;

private:
    void openWorldMap();
    void listenForShakes();
    void refreshBeAttackingState();
    void stopAlarm();
    void refreshPanelInvite();
    void refreshSalePack();
    void refreshSaleTime();
    void refreshShareButtonState(int cooldownId);

    Node& _alarm;
    Node& _alarmMask;
    Node& _help;
    Node& _invitation;
    Node& _salePack;
};

} // namespace brim
