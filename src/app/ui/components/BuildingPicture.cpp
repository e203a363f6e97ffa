/*
 * Turns a building's type and level into one structure name, which names the armature as it stands
 * and the still frame with ".png" added. `show` rebuilds the stand only when that name changes,
 * records the still's size and then calls `refit`, which scales the stand to the box by that size.
 */
#include "app/ui/components/BuildingPicture.h"

#include "app/config/Lookup.h"
#include "app/rules/buildings.h"
#include "platform/animation/Armature.h"
#include "platform/render/FrameCache.h"

namespace brim {
namespace {

/// Structures are drawn for the city's closest zoom.
constexpr double kLargestScale = 1.6;

/// By building type.
constexpr auto kStructures = listFrom(1, {"crystal_mine",
                                          "solar_plant",
                                          "gas_refinery",
                                          "antimatter_collector",
                                          "repair_station",
                                          "command_centre",
                                          "depot",
                                          "interceptor_dock",
                                          "frigate_dock",
                                          "cruiser_dock",
                                          "destroyer_dock",
                                          "supply_centre",
                                          "radar",
                                          "cannon",
                                          "trade_centre",
                                          "war_hall",
                                          "prison",
                                          "embassy",
                                          "defence_centre",
                                          "academy",
                                          "clone_centre",
                                          "gate",
                                          "air_supply",
                                          "armory",
                                          "bar",
                                          "teleport_station",
                                          "dock_addon",
                                          "supply_dock",
                                          "cargo_ship",
                                          "workshop"});

/// The name of both the still frame and the armature.
std::string structureOf(int type, int level) {
    // The gate's numbers tell its damage.
    if (type == buildingType::kWall)
        return "city_gate_0";
    // The list counts from 1, so type 1 at stage 2 gives "city_crystal_mine_2".
    const auto atStage = [type](int stage) { return fmt::format("city_{}_{}", kStructures[type], stage); };
    const std::string grown = atStage(rules::buildingStage(level));
    // A stage without a frame of its own falls back to stage 1, which is not looked up here and so
    // has to exist.
    return frameCache().find(grown + ".png") ? grown : atStage(1);
}

} // namespace

std::string utils::buildingPicture(int type, int level) {
    return structureOf(type, level) + ".png";
}

void BuildingPicture::show(int type, int level) {
    // The exchange stores the new name while comparing it with the old. Levels within one stage
    // give the same name, so they leave a running animation undisturbed.
    if (const std::string structure = structureOf(type, level); std::exchange(_structure, structure) == structure)
        return;
    Node& stand = node("Node_stand");
    stand.removeAllChildren();
    const std::string still = _structure + ".png";
    // An animated building needs its still too: the frame's size is what the scale and the
    // armature's position are worked out from.
    _structureSize = frameCache().find(still)->size;
    if (type == buildingType::kWall) {
        stand.add<Image>(still);
    } else {
        auto& armature = stand.add<Armature>(_structure);
        armature.play("idle");
        // The body's bone lies at the middle of its lower edge.
        armature.setPosition(-armature.findBone("body")->position() - Vec2(0, _structureSize.height / 2));
    }
    // The box is the same but the structure's size is new, so the scale has to be worked out
    // again.
    refit();
}

void BuildingPicture::refit() {
    Panel::refit();
    // Before the first `show` there is no structure size to divide by. Afterwards the tightest
    // limit wins: a structure of 200 by 100 in a box of 240 by 150 gets min(1.6, 1.2, 1.5) = 1.2.
    if (!_structure.empty())
        node("Node_stand")
            .setScale(
                std::min({kLargestScale, size().width / _structureSize.width, size().height / _structureSize.height}));
}

REGISTER_COMPONENT(BuildingPicture);

} // namespace brim
