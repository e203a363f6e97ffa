#include "app/routes/rewards.h"
#include "app/ui/BasicLayer.h"

namespace brim {

/// A screen's help text, closed by a tap.
class DailyRewardInfoLayer final : public BasicLayer {
public:
    void open(const route::DailyRewardInfoLayer& route) {
        initUI("ui/Layer/function_info_box");
        closeOnTap("Panel_bg");
        closeOnTap("Panel_root");
        if (!route.text.empty())
            setText("Text_info", route.text);
    }
};
REGISTER_VIEW(DailyRewardInfoLayer);

} // namespace brim
