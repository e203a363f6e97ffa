#include "app/routes/item.h"
#include "app/ui/BasicLayer.h"

namespace brim {

/// Asks once before an item is used; without an action it only tells something.
class UseSingleItemLayer final : public BasicLayer {
public:
    void open(const route::UseSingleItemLayer& route) {
        initUI("ui/Layer/use_item_single_confirm");
        closeOnTap("Panel_bg");
        if (!route.tips.empty())
            setText("Text_use_confirm", route.tips);
        // Headed by its opener's title, else, with nothing to confirm, as a notice rather than as an item's use.
        if (!route.title.empty())
            setText("Text_title", route.title);
        else if (!route.callback)
            setText("Text_title", getText("dialog_notice"));
        onTap("Button_confirm", [this, callback = route.callback] {
            close();
            if (callback)
                callback();
        });
    }
};
REGISTER_VIEW(UseSingleItemLayer);

} // namespace brim
