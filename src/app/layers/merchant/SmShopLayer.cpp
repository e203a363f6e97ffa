/*
 * Draws the merchant's stall from the player's shop data and keeps it current. Opening copies the
 * wares into _wares, which the slots, the price colours and the purchase dialog then read. Sending
 * a refresh changes nothing on screen: new wares come in with the slot event, whose turn animation
 * copies them over while the slot is small. The showcase and the refresh cost are redrawn on
 * events of their own, and a per-frame tick serves the countdown and the price colours.
 */
#include "app/config/ui/shops.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/data/player/credits.h"
#include "app/layers/merchant/merchantWares.h"
#include "app/net/NetworkManager.h"
#include "app/routes/player.h"
#include "app/routes/store.h"
#include "app/rules/merchant.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/InfoSheet.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/richText/RichText.h"
#include "app/util/itemTexts.h"
#include "app/util/numbers.h"
#include "app/util/times.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/base/containers.h"
#include "protocol/store.h"
#include "tables/items_Item.h"

namespace brim {

using namespace uiConfig;

/// The mystery merchant's stall: four wares that turn over when they renew, the premium showcase, the time to the
/// next renewal and the refresh.
class SmShopLayer final : public BasicLayer {
public:
    void open(const route::SmShopLayer&) {
        _isFull = true;
        initFullUI("ui/Layer/city_build_merchant");
        for (int slot = 1; slot <= kSlots; ++slot) {
            // A slot without an entry in the data gets no ware: drawSlot then leaves its layout as
            // loaded, and a tap on its price opens nothing.
            if (const auto* ware = findValue(playerinfoMgr().nSmShopData, slot))
                _wares[slot] = *ware;
            drawSlot(slot);
            pressable(slotNode(slot).get("Button_price"), [this, slot] { openConfirmation(slot); });
        }
        pressable(node("Button_refresh"), [this] { refresh(); });
        pressable(node("Button_info"), [this] { get<InfoSheet>("Panel_info").open(); });

        // The purchase dialog sends this event too, with the one sold slot, once its ware has
        // faded.
        listen(event::CHANGE_SM_COMMON_ITEM, [this](const std::vector<int>& slots) { turnOver(slots); });
        listen(event::CHANGE_SM_SUPER_ITEM, [this] { drawShowcase(); });
        listen(event::CHANGE_SM_FLUSH_COST, [this] { drawRefresh(); });
        everyFrame([this](Seconds) { tick(); });
        drawRefresh();
        drawShowcase();
        tick();
        appear();
    }

private:
    static constexpr int kSlots = 4;

    Node& slotNode(int slot) const { return node(fmt::format("Panel_slot{}", slot)); }
    const proto::SMShop& shop() const { return playerinfoMgr().playerData.stSmShop; }

    /// Scales to 0.97 while held, and runs on release.
    void pressable(Node& control, std::function<void()> action) {
        auto& widget = dynamic_cast<Widget&>(control);
        widget.setOnTouch(bind([&control](TouchPhase phase, const Touch&) {
            control.setScale(phase == TouchPhase::Began ? wishingPanelChoiceScale : 1.0);
        }));
        widget.setOnClick(bind(std::move(action)));
    }

    /// The stall opens with its wares coming up one after another, and the showcase after them.
    void appear() {
        // The four slots start at 0, 0.06, 0.12 and 0.18 s and the showcase at 0.24 s, so the last
        // part is fully up at 0.46 s.
        constexpr Seconds kStep = 0.06s, kRise = 0.22s;
        std::vector<Node*> parts;
        for (int slot = 1; slot <= kSlots; ++slot)
            parts.push_back(&slotNode(slot));
        parts.push_back(&node("Panel_showcase"));
        for (size_t order = 0; order < parts.size(); ++order) {
            Node& part = *parts[order];
            part.setScale(0.85);
            part.setOpacity(0);
            part.runAction(act::sequence(act::delay(kStep * static_cast<double>(order)),
                                         act::spawn(act::scaleTo(kRise, 1, ease::out(2)), act::fadeIn(kRise))));
        }
    }

    void drawSlot(int slot) {
        const auto found = _wares.find(slot);
        if (found == _wares.end())
            return;
        const proto::SMShopItem& ware = found->second;
        WidgetsOf widgets(slotNode(slot));
        // An item missing from the table ends the drawing here, before name and price; past this
        // point the lookup below has a row to find.
        if (!merchant::drawWare(widgets, ware))
            return;
        const auto& item = table::items_Item::get(ware.nItemID);
        // A no-break space keeps the count on the line of the name's last word.
        widgets.setText("Text_name", fmt::format("{}\u00a0x{}", item.name(), utils::abbreviate(ware.nCnt)));
        widgets.text("Text_name").setTextColor(qualityColor(item.quality_color()));
        widgets.setShown("Image_premium", ware.nQuanlity > 3);
        merchant::showPrice(widgets.node("Button_price"), ware);
    }

    void drawShowcase() {
        if (shop().vSupverItem.empty())
            return;
        const proto::SMShopItem& premium = shop().vSupverItem.front();
        WidgetsOf showcase(node("Panel_showcase"));
        if (!merchant::drawWare(showcase, premium))
            return;
        const auto& item = table::items_Item::get(premium.nItemID);
        auto& tile = showcase.root().get<ItemTile>("Tile_item");
        // The showcase spells its count out, however large.
        WidgetsOf(static_cast<Node&>(tile)).setText("item_num", utils::thousands(premium.nCnt));
        // Type 3 with a change number of 5 gets a badge text; type 10, or a change number of 1,
        // gets an empty one.
        tile.setBadge(item.item_paratype() > 9 || item.para_changenum() <= 1 ? "" : utils::itemBadgeText(item));
        showcase.setText("Text_name", item.name());
        showcase.text("Text_name").setTextColor(qualityColor(item.quality_color()));
        showcase.setText("Text_price", utils::thousands(premium.nPrice));
        showcase.setText("Text_before", utils::thousands(premium.nBfPrice));
    }

    void drawRefresh() {
        const bool isFree = shop().nFlushCost == 0;
        setShown("Text_free", isFree);
        setShown("Panel_cost", !isFree);
        setText("Text_refresh", utils::thousands(shop().nFlushCost));
    }

    void tick() {
        // Rounding up keeps the last second on show: 0.3 s left reads as 1, and 0 appears only
        // when the time is up.
        const int seconds = static_cast<int>(std::ceil(playerinfoMgr().smShopFlushTime()));
        // The exchange stores the new value and returns the old, so the text is rebuilt when the
        // whole second changes rather than every frame.
        if (std::exchange(_shownSeconds, seconds) != seconds)
            setText("Text_countdown",
                    formatText("%s %s", getText("shopRefreshTimeTips"), utils::durationText(seconds)));
        // What the player holds can change while the stall is open, so affordability is judged
        // again each frame.
        for (const auto& [slot, ware] : _wares)
            merchant::colourPrice(slotNode(slot).get("Button_price"), ware);
    }

    void refresh() {
        // Reads the player's data rather than _wares, so a precious ware counts even when its slot
        // has yet to turn.
        const bool hasPrecious = std::ranges::any_of(playerinfoMgr().nSmShopData, [](const auto& entry) {
            return entry.second.nQuanlity >= rules::kPreciousWareGrade;
        });
        if (!hasPrecious)
            return sendRefresh();
        UIMgr().showMessageBox({.content = getText("smRefreshTips"), .color = Color{255, 189, 70}},
                               bind([this] { sendRefresh(); }));
    }

    void sendRefresh() {
        // When costDiamond answers false nothing is sent. Otherwise the slots still keep their
        // wares until the slot event arrives.
        if (utils::costDiamond(shop().nFlushCost))
            networkManager().send2Socket(proto::CSFlushSMShopReq{.nOk = 1});
    }

    void openConfirmation(int slot) {
        if (const auto found = _wares.find(slot); found != _wares.end())
            UIMgr().pushView(route::BuySmConfirmLayer{found->second, slotNode(slot)});
    }

    /// Slot after slot, each shrinks, takes its new ware and grows back; a slot takes no taps while it turns.
    void turnOver(const std::vector<int>& slots) {
        if (slots.size() == kSlots)
            audio().playSound("sound/common_shop_refresh_success.mp3");
        // The delay follows the place in the list, not the slot number: for {2, 4}, slot 4 waits
        // one step. A number outside 1 to 4 is skipped but still uses up its step.
        for (size_t order = 0; order < slots.size(); ++order) {
            const int slot = slots[order];
            if (slot < 1 || slot > kSlots)
                continue;
            Node& panel = slotNode(slot);
            const auto enable = [this, slot](bool isEnabled) {
                WidgetsOf widgets(slotNode(slot));
                widgets.widget("Button_price").setTouchEnabled(isEnabled);
                if (isEnabled)
                    merchant::showHalo(widgets, _wares[slot].nQuanlity);
                else
                    merchant::hideHalo(widgets);
            };
            // Ends the opening animation or an earlier turn, which would otherwise scale the same
            // panel together with this one. If that turn had already switched taps off, the last
            // step of the new one switches them on again.
            panel.stopAllActions();
            panel.runAction(act::sequence(act::delay(smShopRefreshJianGe * static_cast<double>(order)),
                                          act::call(bind([enable] { enable(false); })),
                                          act::scaleTo(smShopSmallTime, smShopSmallSize), act::call(bind([this, slot] {
                                              // Looked up when the slot is smallest, not when the
                                              // turn is queued, so the swap is least visible and
                                              // takes the newest data. With no entry the old ware
                                              // stays.
                                              if (const auto* ware = findValue(playerinfoMgr().nSmShopData, slot))
                                                  _wares[slot] = *ware;
                                              drawSlot(slot);
                                          })),
                                          act::scaleTo(smShopSmallTime, 1),
                                          act::call(bind([enable] { enable(true); }))));
        }
    }

    std::map<int, proto::SMShopItem> _wares;
    int _shownSeconds = -1;
};
REGISTER_VIEW(SmShopLayer);

} // namespace brim
