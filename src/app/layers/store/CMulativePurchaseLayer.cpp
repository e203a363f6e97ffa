/*
 * Builds one shelf for each row of the reward table and then keeps the shelves in step with the
 * player's purchase total and the number of boxes opened. Purchase events only raise a flag, and
 * the next frame does the redrawing. Tapping a shelf's button sends a request; the answer starts
 * the animation of its goods, which works on copies and leaves the shelf untouched.
 */
#include "app/config/language.h"
#include "app/config/text.h"
#include "app/config/ui/shops.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/store.h"
#include "app/rules/store.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/components/TimeLeft.h"
#include "app/util/itemTexts.h"
#include "app/util/numbers.h"
#include "platform/action/actions.h"
#include "platform/animation/Armature.h"
#include "platform/widget/Button.h"
#include "platform/widget/ScrollView.h"
#include "protocol/store.h"
#include "tables/cumulative_purchase_reward_sheet.h"
#include "tables/items_Item.h"

namespace brim {

using Tier = table::cumulative_purchase_reward_sheet;
using namespace uiConfig;

/// The purchase event: its six tiers with their thresholds and goods, what the next one needs, its time left, and the
/// boxes that open one after another, their goods flying out.
class CMulativePurchaseLayer final : public BasicLayer {
public:
    void open(const route::CMulativePurchaseLayer&) {
        _isFull = true;
        initFullUI("ui/Layer/main_cmulative_purchase");
        Node& list = get<ScrollView>("ScrollView").inner();
        for (const Tier& tier : Tier::rows()) {
            Node& shelf = list.addChild(loadLayout("ui/Node/cmulative_shelf"));
            WidgetsOf widgets(shelf);
            const std::pair<int, int> slots[] = {{tier.item1(), tier.itemCount1()},
                                                 {tier.item2(), tier.itemCount2()},
                                                 {tier.item3(), tier.itemCount3()},
                                                 {tier.item4(), tier.itemCount4()}};
            for (const auto& [item, count] : slots) {
                // Unused slots add no tile, so the children of Panel_items are exactly the goods,
                // and playGetAnim can take their number as the count to lay out.
                if (item <= 0)
                    continue;
                auto& tile = widgets.node("Panel_items")
                                 .addChild(loadLayout("ui/Node/cmulative_item"))
                                 .get<ItemTile>("Tile_item");
                tile.showItem(item, count);
                const auto* row = table::items_Item::find(item);
                tile.setBadge(row && row->item_paratype() <= 9 && row->para_changenum() > 1 ? utils::itemBadgeText(*row)
                                                                                            : "");
            }
            // The handler keeps its own copy of the id, as the loop's row is gone from scope when
            // the button is tapped.
            widgets.setOnTap("Button_collect", bind([id = tier.id()] {
                                 networkManager().send2Socket(proto::CSMulativePurchaseBoxOpenReq{.nBoxID = id});
                             }));
            _shelves.push_back({tier.id(), shelf});
        }
        // Several purchase events within one frame lead to a single refresh, done by the next
        // tick.
        listen(event::CHANGE_BUY_DIAMOND, [this] { _isRefreshPending = true; });
        listen(event::CHANGE_BUY_PACKAGE, [this] { _isRefreshPending = true; });
        listen<proto::SCMulativePurchaseBoxOpenResp>(
            [this](const proto::SCMulativePurchaseBoxOpenResp& answer) { playGetAnim(answer.nBoxID); });
        everyFrame([this](Seconds) { tick(); });
        // Both are called once here so that the screen is filled before the first frame callback.
        refreshData();
        tick();
    }

private:
    struct Shelf {
        int id;
        Handle<Node> node;
    };

    void tick() {
        // The flag is cleared before the refresh runs, so an event raised meanwhile is kept for
        // the next frame.
        if (std::exchange(_isRefreshPending, false))
            refreshData();
        const auto& basic = playerinfoMgr().basic();
        // An end time of 0 or less means that no time is shown. Otherwise it is the difference to
        // the game's clock: an end at 5000 and a clock at 4400 leave 600.
        get<TimeLeft>("Text_time")
            .show(basic.nLJCZ_EndTime > 0 ? std::optional<double>(basic.nLJCZ_EndTime - gameTime()) : std::nullopt);
    }

    void refreshData() {
        const auto& basic = playerinfoMgr().basic();
        const rules::TierProgress progress = rules::tierProgress(basic.nBuyDiamondSum);
        // Nothing more needed means that the top tier is reached, and the text says so instead of
        // naming an amount.
        setText("Text_des", progress.needed == 0
                                ? getText("getAllPurchaseaward")
                                : getText("CMulativePurchaseLayerNextReward", utils::thousands(progress.needed)));
        const int opened = basic.nMulativePurchaseBoxOpened;
        for (const auto& [id, handle] : _shelves) {
            Node* shelf = handle.get();
            if (!shelf)
                continue;
            const Tier& tier = Tier::get(id);
            WidgetsOf widgets(*shelf);
            widgets.setText("num_gold", std::to_string(tier.credit_purchase()));
            widgets.setText("Text_title_phase", getText("CMulativePurchaseLayerReward") + std::to_string(id));
            // Boxes open in the order of their ids. With 2 opened and a total that reaches tier 4,
            // shelves 1 and 2 show as collected, 3 can be collected, and 4 shows a grey button
            // until 3 has been opened.
            const bool isReached = basic.nBuyDiamondSum >= tier.credit_purchase();
            const bool isOpened = isReached && id <= opened;
            const bool isNext = isReached && id == opened + 1;
            widgets.setShown("Image_collected", isOpened);
            widgets.setShown("Button_collect", !isOpened);
            auto& collect = widgets.button("Button_collect");
            collect.setGrey(!isNext);
            // Set on every refresh in both directions, since a shelf that was out of turn becomes
            // the next one after an opening.
            collect.setTouchEnabled(isNext);
        }
    }

    /// Each of the tier's goods flies up to its place above the middle, bursts, and sinks away.
    void playGetAnim(int boxId) {
        // The answer may name a box that has no shelf here, or whose node is gone; then there is
        // nothing to copy and no animation.
        const auto shelf = std::ranges::find(_shelves, boxId, &Shelf::id);
        if (shelf == _shelves.end() || !shelf->node.get())
            return;
        const auto tiles = shelf->node->get("Panel_items").children();
        // The row is the number of goods less one, the column the good's index, and the value an
        // offset from the centre. Two goods on a screen 750 wide go to 375 - 95 = 280 and 375 + 95
        // = 470; when writing runs right to left the sign turns and they swap sides.
        static constexpr double kTargets[4][4] = {{0}, {-95, 95}, {-165, 0, 165}, {-285, -95, 95, 285}};
        // Capped at the four rows of the table. With no goods the loop does not run, so the index
        // count - 1 is not used with a count of 0.
        const size_t count = std::min<size_t>(tiles.size(), 4);
        const double centre = size().width / 2;
        const double height = MulFlyHeight(size());
        // The first of the goods stands where lines start, and keeps to that side in the air.
        const double towardsEnd = utils::writesRightToLeft() ? -1 : 1;
        for (size_t index = 0; index < count; ++index) {
            // A copy flies, so the shelf keeps its own tile.
            Node& flyer = addChild(cloneOf(tiles[index]->get("Tile_item")), 50);
            flyer.setName(fmt::format("Tile_flying{}", index + 1));
            flyer.setOpacity(kOpaque);
            // Set after the copy has its parent, because a world position is turned into a local
            // one through the parent. The copy thus starts right over the tile on the shelf.
            flyer.setWorldPosition(tiles[index]->get("Tile_item").worldPosition());
            const Vec2 target{centre + towardsEnd * kTargets[count - 1][index], height};
            // Captures the target by value, as it is called when the flight ends, long after this
            // loop step.
            const auto burst = [this, target] {
                auto& rays = addChild(make<Armature>("city_res_collect"), 1);
                rays.play("notice_powexp_bgefff").removeOnComplete().setPosition(target);
            };
            // Collected in a list because the number of steps comes from MulScaleAnimArray.
            act::ActionList scales;
            for (const auto& [time, scale] : MulScaleAnimArray)
                scales.push_back(act::scaleTo(time, scale));
            // The order matters: the burst waits for the arrival at the target, the scale steps
            // play there, and then sinking, shrinking and fading run together. The last step takes
            // the copy out of the layer, where it would otherwise stay on unseen.
            flyer.runAction(
                act::sequence(act::spawn(act::moveTo(MulMoveUpTime, target), act::scaleTo(MulMoveUpTime, 1)),
                              act::call(bind(burst)), act::sequence(std::move(scales)),
                              act::spawn(act::moveTo(MulMoveUpTime, {target.x, -200}),
                                         act::scaleTo(MulDispearTime, MulDispearSize), act::fadeOut(MulDispearTime)),
                              act::removeSelf()));
        }
    }

    std::vector<Shelf> _shelves;
    // Raised by the purchase events and taken down by tick.
    bool _isRefreshPending = false;
};
REGISTER_VIEW(CMulativePurchaseLayer);

} // namespace brim
