/*
 * Presents an item in a buying dialog and animates its purchase. The caller fills the dialog with
 * showItem, and after a successful purchase starts flyItem and showHint, which run side by side.
 * The flight owns the ending: its last steps fade the dialog and close it, so the caller need not.
 */
#include "app/layers/common/purchaseShow.h"

#include "app/config/text.h"
#include "app/config/ui/rewards.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/richText/RichText.h"
#include "app/ui/stack/View.h"
#include "app/util/itemTexts.h"
#include "platform/action/actions.h"
#include "platform/animation/Armature.h"
#include "tables/items_Item.h"

namespace brim::purchaseShow {

using namespace uiConfig;

void showItem(const WidgetsOf& dialog, const table::items_Item& item) {
    auto& tile = dialog.root().get<ItemTile>("Tile_item");
    tile.showItem(item.id());
    tile.setBadge(utils::itemRowBadgeText(item));
    auto& name = dialog.root().get<RichText>("Text_name");
    // Only the colour is changed in this copy, so the rest of the layout's style stays.
    TextStyle style = name.style();
    style.color = qualityColor(item.quality_color());
    name.setStyle(style);
    name.setString(item.name());
    dialog.root().get<RichText>("Text_des").setString(item.Desc());
}

void showHint(const WidgetsOf& dialog, std::string_view name, int count) {
    constexpr Vec2 kSquashed{1, 0.01};
    const std::string goods = count > 1 ? fmt::format("{} x{}", name, count) : std::string(name);
    dialog.setText("Text_hint", getText("BuyConfirmCountTips", goods));
    Node& hint = dialog.node("Panel_hint");
    hint.setVisible(true);
    // Starting from the folded scale makes the hint unfold in full even if it was shown before.
    hint.setScale(kSquashed);
    hint.runAction(act::sequence(act::scaleTo(buyEndShowHintTime, 1), act::delay(buyShowHintTime),
                                 act::scaleTo(buyEndShowHintTime, kSquashed), act::hide()));
}

void flyItem(View& dialog, const ItemTile& tile, ActionPtr onward) {
    static constexpr Ease kFlightEase = ease::in(0.5);
    Node& flyer = dialog.addChild(cloneOf(tile), 2);
    // The copy has another parent than the tile, so the place is matched in world coordinates.
    flyer.setWorldPosition(tile.worldPosition());
    const Vec2 centre = dialog.size().center();
    const auto glow = [&dialog, centre] {
        auto& rays = dialog.addChild(make<Armature>("city_res_collect"), 1);
        rays.play("notice_powexp_bgefff").removeOnComplete().setPosition(centre);
    };
    const auto fadeAway = [&dialog] {
        dialog.runAction(
            act::sequence(act::fadeOut(buyItemFadeOutTime), act::call(dialog.bind([&dialog] { dialog.close(); }))));
    };
    // The steps run in turn on the copy. fadeAway only starts the dialog's own fade and returns,
    // so the copy's scaling runs alongside it for the same time. With the centre at (400, 300),
    // the first curve bends by (380, 320) and (390, 310) and ends at (400, 300).
    flyer.runAction(act::sequence(
        act::bezierTo(buyItemMoveTo1, {centre + Vec2(-20, 20), centre + Vec2(-10, 10), centre}, kFlightEase),
        act::call(dialog.bind(glow)), std::move(onward), act::call(dialog.bind(fadeAway)),
        act::scaleTo(buyItemFadeOutTime, buyItemFadeOutScale)));
}

} // namespace brim::purchaseShow
