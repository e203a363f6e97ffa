#pragma once

#include <string_view>

#include "app/ui/WidgetsOf.h"
#include "platform/scene/Action.h"

namespace brim {

class ItemTile;
class View;

namespace table {
class items_Item;
}

/// What the dialogs that buy an item show of it: the item on offer, and the purchase seen off.
namespace purchaseShow {

/// Fills the layout's tile, its name in the colour of the item's quality, and its description.
void showItem(const WidgetsOf& dialog, const table::items_Item& item);
/// Opens the hint that names what was bought, and how many when more than one, and folds it away again.
void showHint(const WidgetsOf& dialog, std::string_view name, int count);
/// A copy of the tile flies to the dialog's centre and glows there; `onward` follows, a flight on or a pause, and then
/// the dialog fades and closes.
void flyItem(View& dialog, const ItemTile& tile, ActionPtr onward);

} // namespace purchaseShow
} // namespace brim
