#pragma once

#include "app/ui/Component.h"

namespace brim {

namespace table {
class items_Item;
}
class ItemTile;

/// An item in a list: its tile, name and description, and a button to use it from the bag or, while the bag holds none,
/// one to buy it for its price and use it at once. The list's row is the component.
class ItemOffer final : public ComponentOf<ItemOffer> {
public:
    void show(const table::items_Item& item, Callback<void()> use, Callback<void()> buy);
    ItemTile& tile() const;
};

} // namespace brim
