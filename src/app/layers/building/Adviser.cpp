/*
 * Shows a building's officer with a speech bubble. `introduce` clears what an earlier call left,
 * answers at once whether the building type names a figure, and leaves the rest to a delayed
 * `appear`. That adds the figure, sets its line and hands the bubble to `keepTalking`, whose
 * action repeats until it is stopped.
 */
#include "app/layers/building/Adviser.h"

#include "app/config/ui/buildings.h"
#include "platform/action/actions.h"
#include "platform/animation/Skeleton.h"
#include "tables/building_data_building_index.h"

namespace brim {
namespace {

constexpr Seconds kEntranceDelay = 0.3s;
constexpr Seconds kEntranceTime = 0.4s;

/// The table's offsets are for a figure at its full size.
Vec2 offsetOf(std::span<const int> cell, double scale) {
    // A cell that does not hold exactly two numbers counts as no offset; {30, -20} at scale 0.5
    // gives (15, -10).
    return cell.size() == 2 ? Vec2(cell[0], cell[1]) * scale : Vec2();
}

} // namespace

bool Adviser::introduce(const table::building_data_building_index& buildingType) {
    node("Node_npc").removeAllChildren();
    node("Node_bubble").stopAllActions();
    node("Node_bubble").setOpacity(0);
    const bool hasOne = buildingType.npc_index() != table::kEmptyText;
    setVisible(hasOne);
    // The row is captured by reference and read after the delay, so it must outlive this call.
    if (hasOne)
        after(kEntranceDelay, [this, &buildingType] { appear(buildingType); });
    return hasOne;
}

void Adviser::appear(const table::building_data_building_index& buildingType) {
    Node& stand = node("Node_npc");
    auto& figure = stand.add<Skeleton>(buildingType.npc_index());
    figure.loopAction("stand");
    figure.setPosition(offsetOf(buildingType.npc_offset(), 1));
    figure.setOpacity(0);
    figure.runAction(act::fadeIn(kEntranceTime));

    setText("Text_speech", buildingType.npc_d_index());
    keepTalking(offsetOf(buildingType.npc_d_offset(), stand.scale().y));
}

void Adviser::keepTalking(Vec2 restingPlace) {
    using namespace uiConfig;
    const Vec2 rise(0, NpcDialogFadeInOffsetY);
    Node& bubble = node("Node_bubble");
    // A round starts and ends at this point, one rise away from the resting place, so the loop
    // repeats without a jump.
    bubble.setPosition(restingPlace - rise);
    bubble.runAction(act::forever(act::sequence(
        act::delay(NpcDialogDelayTime),
        act::spawn(act::fadeIn(NpcDialogFadeInTime), act::moveTo(NpcDialogFadeInTime, restingPlace)),
        act::delay(NpcDialogShowTime),
        act::spawn(act::fadeOut(NpcDialogFadeInTime), act::moveTo(NpcDialogFadeInTime, restingPlace - rise)),
        act::delay(NpcDialogOffsetTime))));
}

REGISTER_COMPONENT(Adviser);

} // namespace brim
