#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "app/ui/BasicLayer.h"

namespace brim {

namespace table {
class items_Item;
}

/// The shop of one kind of VIP item: each row uses one from the bag, or buys and uses one for its price. Its header
/// follows the VIP every frame; the screen that opened it hears when it closes.
class VipItemShop : public BasicLayer {
protected:
    void openShop(std::string_view layout, std::vector<const table::items_Item*> items, Callback<void()> onClose);
    /// The header, redrawn every frame; it is to rewrite its texts only when they change.
    virtual void drawHeader() = 0;

private:
    void drawRows();

    std::vector<const table::items_Item*> _items;
    Callback<void()> _onClose;
};

} // namespace brim
