/*
 * Asks how many ships of one type to dismiss, has the player confirm, and sends the request. Sound
 * ships go straight to the picker with the count passed in; damaged ones first wait for the
 * server's answer, and both ways meet in showPanel(). The number lives in the picker alone and is
 * read when the player agrees.
 */
#include "app/net/NetworkManager.h"
#include "app/routes/core.h"
#include "app/routes/fleet.h"
#include "app/rules/ships.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/components/QuantityPicker.h"
#include "app/util/numbers.h"
#include "protocol/city.h"

namespace brim {

/// Chooses how many ships of one type go for good. Damaged ones in service stay: the server tells how many those are.
class ShipDismissView final : public BasicLayer {
public:
    void open(const route::ShipDismissView& route) {
        initUI("ui/Layer/ship_dismiss");
        // Kept because the answer and the confirmation arrive after open() has returned.
        _route = route;
        const auto* ship = rules::ShipRow::find(route.shipId);
        if (!ship)
            return close();
        // Also while the count is still awaited, so that a lost answer cannot leave the player stuck.
        closeOnTap("Panel_bg");
        get<ItemTile>("Panel_tile").showShip(route.shipId);
        setText("Text_name", ship->ship_name());
        picker().setOnChange(bind([this](int64_t) { showCount(); }));
        onTap("Button_dismiss", [this] { confirm(); });

        if (!route.isDamaged)
            return showPanel(route.count);
        setShown("Panel_count", false);
        setShown("Panel_waiting", true);
        // Set up before the request goes out, so the answer finds its listener. Of 50 damaged
        // ships with 12 in service, 38 can go; 10 against 12 gives 0 and not -2.
        listen<proto::SCGetRepairShipNumResp>(
            [this](const auto& answer) { showPanel(std::max(0, _route.count - answer.nNum)); });
        networkManager().send2Socket(proto::CSGetRepairShipNumReq{.nShipID = route.shipId});
    }

private:
    QuantityPicker& picker() const { return get<QuantityPicker>("Panel_quantity"); }

    /// Each time from a count of none.
    void showPanel(int available) {
        setShown("Panel_waiting", false);
        setShown("Panel_count", true);
        setText("Text_available", getText("fleet_dismiss_available") + utils::thousands(available));
        picker().setLimits({.least = 0, .most = available, .minusFloor = 1, .sliderRounding = Slider::Rounding::Up});
        picker().setValue(0);
        showCount();
    }

    // A count of zero keeps the button off, so no empty request can be confirmed.
    void showCount() { button("Button_dismiss").setEnabled(picker().value() > 0); }

    void confirm() {
        UIMgr().pushView(
            route::WarningView{.str = getText("dismissfleetConfirm"),
                               .cb1 = bind([this] {
                                   // Closes without waiting for the reply, which
                                   // FleetInfoDetailLayer listens for.
                                   networkManager().send2Socket(proto::CSAbandonShipReq{
                                       .bDmgShip = _route.isDamaged ? rules::kDismissDamaged : rules::kDismissSound,
                                       .nExlID = _route.shipId,
                                       .nCnt = static_cast<int>(picker().value())});
                                   close();
                               })});
    }

    route::ShipDismissView _route;
};
REGISTER_VIEW(ShipDismissView);

} // namespace brim
