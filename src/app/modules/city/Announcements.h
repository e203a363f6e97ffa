#pragma once

#include "app/modules/city/CityComponent.h"
#include "platform/base/Geometry.h"

namespace brim {

struct BuildingLevelChange;

namespace proto {
struct SCBdRejoinResp;
}

namespace route {
struct AwardView;
}

/// Tells the player of finished work and of what it has brought: with sounds, toasts, fireworks and reward screens.
class Announcements final : public CityComponent {
public:
    using CityComponent::CityComponent;

    void enter() override;

private:
    void announceLevel(const BuildingLevelChange& change);
    void announceResearch(int technology);
    void announceCollected(const proto::SCBdRejoinResp& answer);
    void awardSoon(const route::AwardView& award);
    void setOffFireworks(Vec2 mapPoint);
};

} // namespace brim
