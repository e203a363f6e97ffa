#include "app/routes/benefit.h"
#include "app/ui/BasicLayer.h"

namespace brim {

/// A help text under a title, closed by a tap.
class BenefitInfo final : public BasicLayer {
public:
    void open(const route::BenefitInfo& route) {
        initUI("ui/Layer/benefit_info");
        closeOnTap("Panel_bg");
        closeOnTap("Panel_root");
        setText("Text_info", route.text);
        if (!route.title.empty())
            setText("Text_title", route.title);
    }
};
REGISTER_VIEW(BenefitInfo);

} // namespace brim
