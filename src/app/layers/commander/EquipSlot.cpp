/*
 * Draws one place for equipment from inputs that arrive separately: the kind it takes, the piece
 * worn, and whether it is locked or beckons. The piece and the state are each remembered, and a
 * repeat of the same value returns at once, so frequent refreshes neither redraw nor restart the
 * pulse. The two do not consult each other, so the caller decides whether a place that holds a
 * piece may still beckon.
 */
#include "app/layers/commander/EquipSlot.h"

#include "app/config/ui/armory.h"
#include "app/rules/equipment.h"
#include "platform/action/actions.h"
#include "tables/equipment_equip.h"

namespace brim {

void EquipSlot::setKind(int kind) {
    for (const auto& each : uiConfig::equipKindList)
        if (each.equipType == kind)
            setImage("Image_kind", each.icon);
}

void EquipSlot::showPiece(int itemId) {
    // The remembered id starts at -1, so a first call with 0 still draws the empty place.
    if (std::exchange(_itemId, itemId) == itemId)
        return;
    const auto* row = itemId > 0 ? table::equipment_equip::find(rules::rowIdOf(itemId)) : nullptr;
    setShown("Image_icon", row != nullptr);
    setShown("Image_quality", row != nullptr);
    setShown("Text_lv", row != nullptr);
    setShown("Image_kind", row == nullptr);
    if (!row)
        return;
    setImage("Image_icon", std::string(row->icon_name()) + ".png");
    setImage("Image_quality", uiConfig::matertialLevelColor[rules::qualityOf(itemId)]);
    setText("Text_lv", fmt::format("Lv.{}", row->equip_lv()));
}

void EquipSlot::setState(bool isLocked, bool isCandidate) {
    const bool beckons = isCandidate && !isLocked;
    // 0 is plain, 1 locked and 2 beckoning; 3 cannot occur because a locked place never beckons.
    const int state = (isLocked ? 1 : 0) + (beckons ? 2 : 0);
    if (std::exchange(_state, state) == state)
        return;
    setShown("Image_lock", isLocked);
    Node& plus = node("Image_plus");
    Node& light = node("Image_light");
    // Stopping an action leaves its node at the scale or opacity reached, so both are reset before
    // anything new starts.
    plus.stopAllActions();
    light.stopAllActions();
    plus.setScale(1);
    light.setOpacity(kOpaque);
    plus.setVisible(beckons);
    light.setVisible(beckons);
    if (!beckons)
        return;
    const auto& [grow, shrink] = uiConfig::armory_forgeBallParams;
    plus.runAction(
        act::forever(act::sequence(act::scaleTo(grow.time, grow.scale), act::scaleTo(shrink.time, shrink.scale))));
    const Seconds fade = uiConfig::commanderEquipImgLightFadeTime;
    light.runAction(act::forever(act::sequence(act::fadeOut(fade), act::fadeIn(fade))));
}

REGISTER_COMPONENT(EquipSlot);

} // namespace brim
