#include "app/layers/common/PriceDialog.h"
#include "app/routes/common.h"

namespace brim {

/// Confirms the price of a supply drop, or of a donation.
class BuyConfirmSwishingView final : public PriceDialog {
public:
    void open(const route::BuyConfirmSwishingView& route) {
        initDialog("ui/Layer/buy_confirm_airsupply", bind([this, callback = route.callback] {
                       close();
                       callback();
                   }));
        if (!route.message.empty())
            setText("Text_message", route.message);
        setPrice(route.price);
    }
};
REGISTER_VIEW(BuyConfirmSwishingView);

} // namespace brim
