/*
 * Builds a flyer for one item at the route's start point and lets a single action sequence on it
 * run the whole view. Callbacks inside that sequence add the burst, start the hint and finally
 * close the layer, so the order of the steps is the order of the show. Burst and hint animate
 * nodes of their own, which lets the flyer's delays run on beside them.
 */
#include "app/config/ui/rewards.h"
#include "app/routes/SharedFields.h"
#include "app/routes/rewards.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "app/util/numbers.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/animation/Armature.h"
#include "platform/layout/Layouts.h"
#include "platform/scene/Director.h"

namespace brim {

using namespace uiConfig;

/// A claimed reward flies to the middle of the screen, where a burst and a hint greet it, and on to the bag. It closes
/// itself after about three seconds.
class GetRewardAnimationLayer final : public BasicLayer {
public:
    void open(const route::GetRewardAnimationLayer& route) {
        setMaskOpacity(0);
        initUI("ui/Layer/getRewardAnimation");
        audio().playSound("sound/common_buyitem.wav");
        setShown("Panel_hint", false);
        Node& item = layout().addChild(loadLayout("ui/Node/reward_flyer"));
        item.setName("Node_reward");
        item.get<ItemTile>("Tile_item").showGoods(route.itemId);
        WidgetsOf(item).setText("Text_count", "X " + utils::thousands(static_cast<double>(route.count)));
        item.setScale(1);
        // Start, middle and bag all pass through toLocal, because the flyer is a child of the
        // layout and moves in its coordinates.
        item.setPosition(layout().toLocal(route.start));

        const Size screen = screenSize();
        const Vec2 centre = layout().toLocal({screen.width / 2, screen.height / 2});
        const Vec2 bag = layout().toLocal(shared().PackagePos);
        // Fast at first, slow at the end.
        constexpr Ease kRush = ease::in(0.5);
        // The second delay starts together with the hint and holds the flyer in the middle
        // meanwhile. Closing has to stay the last step, since it ends the layer that the flyer
        // belongs to.
        item.runAction(act::sequence(
            act::bezierTo(buyItemMoveTo1, {centre + Vec2{-20, 20}, centre + Vec2{-10, 10}, centre}, kRush),
            act::call(bind([this, centre] { burst(centre); })), act::delay(buyDisplayItemTime),
            act::call(bind([this] { showHint(); })), act::delay(buyDisplayItemTime),
            act::spawn(act::bezierTo(buyItemMoveTo2, {bag + Vec2{-20, -30}, bag + Vec2{-15, -15}, bag}, kRush),
                       act::scaleTo(buyItemMoveTo2, buyItemMoveTo2Scale, kRush)),
            act::spawn(act::fadeOut(buyItemFadeOutTime), act::scaleTo(buyItemFadeOutTime, buyItemFadeOutScale)),
            act::call(bind([this] { close(); }))));
    }

private:
    void burst(Vec2 centre) {
        auto& armature = layout().add<Armature>("city_res_collect");
        armature.setName("Armature_burst");
        armature.setPosition(centre);
        armature.setZ(10);
        armature.play("notice_powexp_bgefff");
    }

    void showHint() {
        Node& hint = node("Panel_hint");
        hint.setVisible(true);
        // Begins flat, at a hundredth of its height, then unfolds, holds and folds up again before
        // it is hidden.
        hint.setScale({1, 0.01});
        hint.runAction(act::sequence(act::scaleTo(buyEndShowHintTime, {1, 1}), act::delay(buyShowHintTime),
                                     act::scaleTo(buyEndShowHintTime, {1, 0.01}), act::hide()));
    }
};
REGISTER_VIEW(GetRewardAnimationLayer);

} // namespace brim
