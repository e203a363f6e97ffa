#pragma once

#include "app/routes/rewards.h"
#include "app/rules/Resources.h"
#include "app/ui/hud/HudComponent.h"

namespace brim {

/// The commander with his level and energy, his power, VIP level, credits and resources. Changes float up from the
/// counters, gained power and experience fly in, and `shared().resPos` tells everyone else where rewards are to land.
class PlayerBar final : public HudComponent<PlayerBar> {
public:
    /// The keys of `shared().resPos`. The first four are also the mines' building types.
    enum Target { CRYSTAL = 1, ELEC, GAS, ANTIMASTER, Power, Exp, Credit, Package };

    void refreshHeadIcon();

private:
    void wire() override;
    void enter() override;
    void leave() override;
    void poll() override;

    void fillTopBar();
    void refreshAmounts();
    void floatChange(const Node& counter, int64_t change);
    void freshPower();
    void setResPos();

    void flyIn(const GainParticle& gain);
    void onPowerGain(int gain);
    void pulsePower();
    void countPowerUp(int gain);
    void onExperienceLanded(int level, int experience, int needed);
    void showLevel(int level);

    // What is shown, which lags behind the record until a gain has landed.
    std::array<int, Resources::kTypes> _amounts{};
    int _power = 0;
    int _experience = 0;
    int _level = 0;

    Vec2 _pointerRest;
};

} // namespace brim
