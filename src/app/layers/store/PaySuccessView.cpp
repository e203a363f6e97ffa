#include "app/routes/store.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/richText/RichText.h"
#include "app/util/itemTexts.h"
#include "app/util/numbers.h"

namespace brim {

/// The goods of a purchase or a material box, three to a row, each with its count but not what one of it holds.
class PaySuccessView final : public BasicLayer {
public:
    void open(const route::PaySuccessView& route) {
        initUI("ui/Layer/pay_success");
        closeOnTap("Panel_bg");
        if (!route.title.empty())
            setText("Text_title", route.title);
        Node& grid = node("Grid_items");
        for (const auto& stack : route.vItems) {
            const auto goods = utils::findGoods(stack.nItemID);
            Node& cell = grid.addChild(loadLayout("ui/Node/pay_success_cell"));
            auto& tile = cell.get<ItemTile>("Tile_item");
            tile.showGoods(stack.nItemID, stack.nCnt);
            tile.setBadge("");
            auto& name = cell.get<RichText>("Text_item_name");
            name.setString(goods ? goods->name : "");
            if (goods) {
                TextStyle style = name.style();
                style.color = qualityColor(goods->quality);
                name.setStyle(style);
            }
        }
    }
};
REGISTER_VIEW(PaySuccessView);

/// A purchase that brought one kind of goods, the credits of a bundle as a rule.
class PayCreditSuccessView final : public BasicLayer {
public:
    void open(const route::PayCreditSuccessView& route) {
        initUI("ui/Layer/pay_success_credits");
        closeOnTap("Panel_bg");
        if (route.vItems.empty())
            return close();
        const auto& stack = route.vItems.front();
        auto& tile = get<ItemTile>("Tile_item");
        tile.showGoods(stack.nItemID);
        tile.setBadge("");
        const auto goods = utils::findGoods(stack.nItemID);
        setText("Text_item_name", goods ? goods->name : "");
        setText("Text_count", fmt::format("x{}", utils::thousands(static_cast<double>(stack.nCnt))));
    }
};
REGISTER_VIEW(PayCreditSuccessView);

} // namespace brim
