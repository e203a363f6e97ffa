#pragma once

#include <string_view>

#include "app/config/ui/city.h"
#include "app/modules/map/Drawers.h"
#include "app/rules/marches.h"
#include "app/util/battleMath.h"
#include "app/util/flight.h"
#include "platform/animation/Armature.h"
#include "platform/base/Random.h"

// What the files of a fleet's battle share: the names of its effects, and the few sums and steps that each uses.
namespace brim::worldMap::battle {

using Model = LineEntry::Model;

inline constexpr std::string_view kShip = "map_ship";
inline constexpr std::string_view kGunShot = "mapship_gunbullet";
inline constexpr std::string_view kTorpedo = "mapship_tropedobullet";
inline constexpr std::string_view kMissile = "mapship_missilebullet";
inline constexpr std::string_view kLaserBeam = "mapship_laserbullet";
inline constexpr std::string_view kHit = "mapship_gunhit";
inline constexpr std::string_view kTargetShot = "mapship_enemybullet";
inline constexpr std::string_view kShield = "mapship_battle_shieldeff";
inline constexpr std::string_view kEngageHint = "mapship_enemy_engagehint";
inline constexpr std::string_view kDead = "mapship_dead";

inline constexpr Seconds kFadeAway = uiConfig::buildScaleTime;

/// The heading from one point to another, as a line or a shot is turned.
inline double headingTo(Vec2 from, Vec2 to) {
    return battleMath::getLineJiaodu(to, from);
}

inline double distanceOf(Vec2 from, Vec2 to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

/// Where a shot lands about its aim.
inline Vec2 scatter() {
    using namespace mapConfig;
    return {static_cast<double>(rng().between(-bullet_attack_range_x, bullet_attack_range_x)),
            static_cast<double>(rng().between(-bullet_attack_range_y, bullet_attack_range_y))};
}

/// Gunships and torpedo ships swoop through the target; missile and laser ships hang back.
inline bool swoops(mapConfig::LineKind kind) {
    return kind == mapConfig::gunLine || kind == mapConfig::tropedoLine;
}

/// Gives one effect of a set back to the pool, unless it has gone already.
inline void dropEffect(EffectSet* set, const Node* node) {
    if (!set || !node)
        return;
    const auto found = std::ranges::find_if(*set, [node](const PooledPart& part) { return part.get() == node; });
    if (found == set->end())
        return;
    found->release();
    set->erase(found);
}

/// Shows a class ship from the side that its heading faces, changing its movement only when the side changes.
inline void showHeading(Model& model, double heading) {
    const bool isSameSide = model.lastAngle && rules::headingIndex(*model.lastAngle) == rules::headingIndex(heading);
    model.lastAngle = heading;
    auto* ship = model.node.as<Armature>();
    if (ship && (!isSameSide || ship->current().empty()))
        ship->play(utils::mapShipAnim(heading, model.kind));
}

} // namespace brim::worldMap::battle
