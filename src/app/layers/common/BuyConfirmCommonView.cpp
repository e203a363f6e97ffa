/*
 * Asks for a yes to a price and, if the caller names a countdown, keeps the time left up to date
 * beside it; the inherited dialog checks the credits before the callback runs.
 */
#include "app/data/countdown/CdMgr.h"
#include "app/layers/common/PriceDialog.h"
#include "app/routes/common.h"
#include "app/util/times.h"

namespace brim {

/// Confirms any price, in the caller's words.
class BuyConfirmCommonView final : public PriceDialog {
public:
    void open(const route::BuyConfirmCommonView& route) {
        initDialog("ui/Layer/buy_confirm_again", bind([this, callback = route.callback] {
                       close();
                       callback();
                   }));
        setText("Text_message", route.message);
        setText("Text_caption", route.caption);
        setPrice(route.price);
        if (route.cdID) {
            // The timer first fires after a second, so the direct call below fills the panel at
            // once.
            every(1s, [this, id = *route.cdID] { showTime(id); });
            showTime(*route.cdID);
        }
    }

private:
    void showTime(int cdID) {
        setShown("Panel_time", true);
        setText("Text_time", getText("BuyConfirmTimeLeftTips") + utils::durationText(cdMgr().leftTime(cdID)));
    }
};
REGISTER_VIEW(BuyConfirmCommonView);

} // namespace brim
