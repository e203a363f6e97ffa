/*
 * Lets the player type a name, shows how much room is left and what the change costs, and sends
 * the name if it passes the check. The view closes on sending and does not wait for the server's
 * answer.
 */
#include "app/config/text.h"
#include "app/data/item/ItemMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/commander.h"
#include "app/rules/commander.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/checkStr.h"
#include "app/util/numbers.h"
#include "platform/widget/EditBox.h"
#include "protocol/commander.h"
#include "tables/items_Item.h"

namespace brim {
namespace {

// Used both to count the items owned and to find the credit price.
constexpr int kRenameItem = 14004;

} // namespace

/// A new name for the commander, for a rename item or else credits, which the server takes.
class CommanderRenameView final : public BasicLayer {
public:
    void open(const route::CommanderRenameView&) {
        initUI("ui/Layer/commander_rename");
        closeOnTap("Panel_bg");
        EditBox& box = get<EditBox>("TextField_name");
        box.setMaxLength(rules::kNameLength);
        box.setOnChanged(bind([this](const std::string& text) { countLeft(text); }));
        // This callback brings no text, so the box is asked for its current one.
        box.setOnBegan(bind([this] { countLeft(get<EditBox>("TextField_name").string()); }));
        box.setOnEnded(bind([this](const std::string& text) { countLeft(text); }));
        countLeft(box.string());
        drawCost();
        onTap("Button_confirm", [this] { confirm(); });
    }

private:
    void countLeft(std::string_view text) {
        setText("Text_left", std::to_string(rules::nameBytesLeft(text)) + getText("CommanderRenameTips"));
    }

    // Shows the number of rename items owned if there are any, otherwise the item's base price in
    // credits: owning 3 shows 3 beside the item picture. A missing table row gives a price of 0.
    void drawCost() {
        const int owned = itemMgr().getItemCountByID(kRenameItem);
        const auto* item = table::items_Item::find(kRenameItem);
        setShown("Image_item", owned > 0);
        setShown("Image_credits", owned == 0);
        setText("Text_price",
                owned > 0 ? utils::thousands(owned) : utils::thousands(item ? item->item_baseprice() : 0));
    }

    void confirm() {
        const std::string name = get<EditBox>("TextField_name").string();
        // A name that fails the check sends nothing and leaves the view open for another try.
        if (utils::checkStr(name) != utils::NameCheck::Valid)
            return;
        networkManager().send2Socket(proto::CSChangeNameReq{.strName = name});
        close();
    }
};
REGISTER_VIEW(CommanderRenameView);

} // namespace brim
