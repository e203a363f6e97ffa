#pragma once

#include <map>

#include "app/data/countdown/Countdown.h"
#include "app/modules/city/CityComponent.h"
#include "app/modules/city/CityPools.h"

namespace brim {

class BuildingWidget;

/// The mines: their bubbles and boosts, the harvest, and the icons that fly from it to the top bar. A harvest shows at
/// once, by the client's own estimate; the server's answer brings the real amount and the next countdown.
class Harvest final : public CityComponent {
public:
    using CityComponent::CityComponent;

    /// Whether the slot's bubble shows.
    bool isReady(int slot) const;
    /// The countdown of the mine's store. Null also from a harvest until the server has sent the next one.
    std::shared_ptr<Countdown> fillOf(int slot) const;
    /// With the slot whose `fillOf` has changed.
    Signal<int> fillChanged;

    void greedRes(int slot);
    /// Every mine that is filling, however little it holds.
    void greedAllRes();
    /// Flies the icons of a resource or of credits from a point of the screen to their counter.
    void getItem(Vec2 screenPoint, int rewardId, int count);

    void enter() override;
    void update(Seconds dt) override;

private:
    struct Mine {
        std::shared_ptr<Countdown> fill;
        Pooled<Node> bubble;
        Handle<Node> bubblePanel;
        Pooled<ParticleSystem> boostParticles;
    };

    void refreshMine(int slot);
    void showBubble(Mine& mine, const BuildingWidget& building);
    void showBoost(Mine& mine, const BuildingWidget& building, bool isBoosted);
    void popBubble(int slot);
    void stroke(const Touch& touch);
    void flyIcons(Vec2 screenPoint, int kind, int64_t amount);
    void showAmount(int slot, int amount);

    std::map<int, Mine> _mines;
};

} // namespace brim
