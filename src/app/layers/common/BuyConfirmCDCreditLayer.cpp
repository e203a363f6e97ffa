/*
 * Confirms paying credits to finish something, in two modes set by the countdown id. With a
 * countdown, the time and price are followed on every frame and the dialog closes itself near the
 * end; without one, the caller's time and price stay as given. On confirmation the caller's
 * callback has precedence over the request sent from here.
 */
#include "app/data/countdown/CdMgr.h"
#include "app/layers/common/PriceDialog.h"
#include "app/routes/common.h"
#include "app/rules/prices.h"
#include "app/util/times.h"
#include "protocol/city.h"

namespace brim {

/// Finishes a running countdown at its live price, or work that has not begun at the caller's.
class BuyConfirmCDCreditLayer final : public PriceDialog {
public:
    void open(const route::BuyConfirmCDCreditLayer& route) {
        _cdID = route.cdID;
        initDialog("ui/Layer/buy_confirm_creditspeedup_building",
                   bind([this, callback = route.callback] { finish(callback); }));
        if (route.seconds)
            showTime(*route.seconds);
        setPrice(route.price.value_or(0));
        if (_cdID != kNoCountdown) {
            everyFrame([this] { followCountdown(); });
            // Called at once too, so the live price does not wait for the next frame.
            followCountdown();
        }
    }

private:
    static constexpr int kNoCountdown = -1;
    /// With no more than this left, the work is over before the request could arrive.
    static constexpr double kLeastSecondsToSell = 5;

    void showTime(double seconds) {
        setShown("Panel_time", true);
        setText("Text_time", getText("TimeRemainingText", utils::durationText(seconds)));
    }

    void followCountdown() {
        const double left = cdMgr().leftTime(_cdID);
        if (left <= kLeastSecondsToSell)
            return close();
        // Redraws once per whole second: 90.7 and 90.2 both count as 90. The first pass always
        // draws, because at least 5 seconds are left here and the field starts at 0.
        if (const int whole = static_cast<int>(left); whole != std::exchange(_secondsShown, whole)) {
            showTime(whole);
            const double price = rules::creditsToFinish(whole);
            setPrice(price);
            setText("Text_price", formatText("%d", price));
        }
    }

    void finish(const Callback<void()>& callback) {
        close();
        // A callback replaces the request entirely. Otherwise the request carries the seconds last
        // shown, the same number the displayed price was worked out from.
        if (callback)
            callback();
        else if (_cdID != kNoCountdown)
            networkManager().send2Socket(proto::CSUseGoldspeedToolReq{.nCDID = _cdID, .nLeftTime = _secondsShown});
    }

    int _cdID = kNoCountdown;
    int _secondsShown = 0;
};
REGISTER_VIEW(BuyConfirmCDCreditLayer);

} // namespace brim
