/*
 * Shows the player's ships on the city map: parked models chosen from the force counts, and a
 * flight along a fixed path for each produced batch. The constructor reads the bays and paths from
 * map nodes once, and the rest of the code indexes into them. Parked models are kept and reused
 * from one refresh to the next. Each flight has a node of its own, which goes when the flight ends
 * or the city is left, and the end of a flight refreshes the bays.
 */
#include "app/modules/city/MapNavMgr.h"

#include "app/config/ui/city.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/modules/city/City.h"
#include "app/routes/SharedFields.h"
#include "app/routes/player.h"
#include "platform/action/actions.h"
#include "platform/animation/Armature.h"
#include "platform/particle/ParticleSystem.h"
#include "tables/ship_ship.h"

namespace brim {
namespace {

// timePerPoint is the time for one map point of distance, so a greater value makes a slower ship:
// 100 points take 1.5 s at 0.015 s and 3 s at 0.03 s.
struct ShipClass {
    std::string_view pathNode;
    std::string_view movementPrefix;
    Seconds timePerPoint;

    std::string movement(int heading) const { return fmt::format("{}{}", movementPrefix, heading); }
};

// Indexed by a ship's job less 1, so the order here must follow the jobs.
constexpr std::array<ShipClass, kShipClasses> kClasses{{
    {"navGun", "cityship_gun_", 0.015s},
    {"navFrigate", "cityship_tropedo_", 0.025s},
    {"navCruiser", "cityship_missile_", 0.02s},
    {"navDestroyer", "cityship_laser_", 0.03s},
}};

constexpr int kParkedHeading = 2;
constexpr Seconds kFadeInTime = 0.5s;
constexpr Seconds kTakeOffWait = 1.5s;
constexpr Seconds kFadeOutTime = 1s;
constexpr Seconds kTrailTimePerPoint = 0.002s;
/// The shadow stays behind where the ship leaves this point of its path, counted from 0.
constexpr size_t kShadowPoint = 3;

Armature& addShadow(Armature& ship) {
    auto& shadow = ship.addChild(make<Armature>("city_ship"), -1);
    shadow.setPosition(uiConfig::shadow_offsetX, uiConfig::shadow_offsetY);
    shadow.setScale(uiConfig::shadow_scale);
    shadow.setOpacity(uiConfig::shadow_opcaity);
    shadow.setColor(kBlack);
    return shadow;
}

/// A light that races along the path again and again.
void addTrail(Node& flight, std::span<const Vec2> path) {
    auto& trail = flight.add<ParticleSystem>("map/png/city_trail_hint.plist");
    trail.setPosition(path[0]);
    act::ActionList legs;
    for (size_t i = 1; i < path.size(); ++i)
        legs.push_back(act::moveTo(kTrailTimePerPoint * path[i - 1].distanceTo(path[i]), path[i]));
    // Without this jump the next round would start with a straight flight from the last point to
    // path[1].
    legs.push_back(act::place(path[0]));
    trail.runAction(act::forever(act::sequence(std::move(legs))));
}

} // namespace

MapNavMgr::MapNavMgr(City& city)
    : CityComponent(city), _parking(city.map.moveShipLayer.add()), _flights(city.map.moveShipLayer.add()),
      _bays(readPoints(city.map.root.get("stopPoint"), "stop")), _robots(city) {
    _parking.setName("Node_parking");
    for (int i = 0; i < kShipClasses; ++i)
        _paths[i] = readPoints(city.map.root.get(kClasses[i].pathNode), "nav");
    city.mapNavMgr = *this;
}

void MapNavMgr::enter() {
    refreshMapShip();
    visit.listen(event::DEL_TROOP, [this] { refreshMapShip(); });
}

void MapNavMgr::exit() {
    // The parked models stay, and refreshMapShip reuses them on the next enter.
    _flights.removeAllChildren();
}

void MapNavMgr::refreshMapShip() {
    std::array<int64_t, kShipClasses> atHome{};
    for (const auto& [type, count] : playerinfoMgr().getForceData()) {
        // A type without a table row, or with a job outside 1 to kShipClasses, is left out, which
        // also keeps the index below inside the array.
        if (const auto* ship = table::ship_ship::find(type); ship && ship->Job() >= 1 && ship->Job() <= kShipClasses)
            atHome[ship->Job() - 1] += count;
    }
    const auto classes = parkedClasses(atHome, _bays.size());
    // Grows to the largest number of bays used so far, so that model n stands at bay n. This needs
    // parkedClasses to answer no more classes than there are bays.
    while (_models.size() < classes.size()) {
        const Vec2 bay = _bays[_models.size()];
        // The smaller a bay's y, the higher its order: a ship at y 120 gets -120 and is drawn over
        // one at y 300 with -300.
        auto& model = _parking.addChild(make<Armature>("city_ship"), -static_cast<int>(bay.y));
        model.setName("Ship_parked");
        model.setPosition(bay);
        _models.push_back(&model);
    }
    for (size_t bay = 0; bay < _models.size(); ++bay) {
        Armature& model = *_models[bay];
        model.setVisible(bay < classes.size());
        if (!model.isVisible())
            continue;
        // A model that already plays the right movement is left alone, so a refresh does not
        // disturb it.
        if (const auto movement = kClasses[classes[bay] - 1].movement(kParkedHeading); model.current() != movement)
            model.play(movement);
    }
}

Vec2 MapNavMgr::prduceShip(int shipClass, int, int) {
    // Jobs count from 1. at() throws for one outside the table, before _paths is indexed without a
    // check.
    const ShipClass& kind = kClasses.at(shipClass - 1);
    const auto& path = _paths[shipClass - 1];
    Node& flight = _flights.add();
    addTrail(flight, path);
    auto& ship = flight.add<Armature>("city_ship");
    auto& shadow = addShadow(ship);
    ship.setName("Ship_flying");
    ship.setPosition(path[0]);
    ship.setOpacity(0);
    // A later batch takes this over, even while an earlier ship is still in flight.
    shared().moveship = ship;

    const auto turnAt = [&](size_t point) -> Callback<void()> {
        return ship.bind([&ship, &shadow, point, movement = kind.movement(headingOf(path[point], path[point + 1]))] {
            ship.play(movement);
            shadow.play(movement);
            shadow.setVisible(point < kShadowPoint);
        });
    };
    // Turns the ship at once, so that it faces along the path while it fades in. Needs a path of
    // two points or more.
    turnAt(0)();
    // The two run side by side, so the ship is fully visible after 0.5 s and leaves after 1.5 s.
    auto steps = act::listOf(act::spawn(act::fadeIn(kFadeInTime), act::delay(kTakeOffWait)));
    for (size_t point = 0; point + 1 < path.size(); ++point) {
        steps.push_back(act::call(turnAt(point)));
        steps.push_back(act::moveTo(kind.timePerPoint * path[point].distanceTo(path[point + 1]), path[point + 1]));
    }
    steps.push_back(act::fadeOut(kFadeOutTime));
    steps.push_back(act::call(bind([this, &flight] {
        // Takes the ship, its shadow and the trail away together, before the bays are counted
        // anew.
        flight.removeFromParent();
        refreshMapShip();
    })));
    ship.runAction(act::sequence(std::move(steps)));
    return path[0];
}

} // namespace brim
