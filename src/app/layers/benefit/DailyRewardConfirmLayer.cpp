/*
 * Shows the waiting delivery, sends the claim, and closes itself after the flight of the item once
 * the claim is granted. The answer, not the tap, starts `celebrate`, which lifts the tile out of
 * its panel and runs one sequence on it that ends in `close`.
 */
#include "app/config/ui/rewards.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/rewards.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "app/util/host.h"
#include "app/util/itemTexts.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/animation/Armature.h"
#include "platform/scene/Director.h"
#include "protocol/benefit.h"

namespace brim {

using namespace uiConfig;

/// The supply dock's delivery: its item and the claim, after which the item flies to the middle of the screen.
class DailyRewardConfirmLayer final : public BasicLayer {
public:
    void open(const route::DailyRewardConfirmLayer&) {
        setMaskOpacity(0);
        initUI("ui/Layer/online_reward_confirm");
        closeOnTap("Panel_bg");
        const proto::RewordItem& reward = playerinfoMgr().playerData.stOnlineRI.rewardDes;
        get<ItemTile>("Tile_item").showGoods(reward.nExlID, reward.nCnt);
        if (const auto goods = utils::findGoods(reward.nExlID)) {
            setText("Text_name", goods->name);
            setText("Text_des", goods->description);
        }
        // The count is read from the player's data at the tap, not when the layer opens.
        onTap("Button_get", [] {
            networkManager().send2Socket(
                proto::CSOnlineRewardGetReq{.nCount = playerinfoMgr().playerData.stOnlineRI.nCounts});
        });
        listen<proto::SCOnlineRewardGetResp>([this](const proto::SCOnlineRewardGetResp& answer) {
            // With a refusal the layer stays open as it was.
            if (answer.nOk != 1)
                return;
            audio().playSound("sound/common_buyitem.wav");
            celebrate();
        });
    }

private:
    void celebrate() {
        // Looked up before the tile is touched, so a layout without the panel is reported and left
        // unchanged.
        Node* panel = layout().find<Node>("Panel_main");
        if (!panel) {
            utils::reportException("node is null ");
            return;
        }
        Node& tile = node("Tile_item");
        // Taken while the tile still has its parent, then turned into the layout's coordinates
        // once it hangs there, so that it does not jump.
        const Vec2 start = tile.worldPosition();
        // The reference keeps the tile alive while it has no parent.
        Ref<Node> item = tile.detach();
        Node& flying = layout().addChild(item, 100);
        flying.setPosition(layout().toLocal(start));
        node("Panel_bg").setOpacity(0);
        panel->setVisible(false);

        const Size screen = screenSize();
        const Vec2 centre = layout().toLocal({screen.width / 2, screen.height / 2});
        // The item flies, the burst plays at the centre, and after a wait the item fades and
        // scales at the same time. Closing comes last, as it ends the layer that all this runs on.
        // For a centre of (320, 480) the curve bends through the control points (300, 500) and
        // (310, 490).
        flying.runAction(act::sequence(
            act::bezierTo(buyItemMoveTo1, {centre + Vec2{-20, 20}, centre + Vec2{-10, 10}, centre}, ease::in(0.5)),
            act::call(bind([this, centre] {
                auto& burst = layout().add<Armature>("city_res_collect");
                burst.setPosition(centre);
                burst.setZ(101);
                burst.play("notice_powexp_bgefff");
            })),
            act::delay(buyDisplayItemTime),
            act::spawn(act::fadeOut(buyItemFadeOutTime), act::scaleTo(buyItemFadeOutTime, buyItemFadeOutScale)),
            act::call(bind([this] { close(); }))));
    }
};
REGISTER_VIEW(DailyRewardConfirmLayer);

} // namespace brim
