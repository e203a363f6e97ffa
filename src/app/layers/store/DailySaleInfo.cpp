/*
 * Shows the contents of one box, chosen by the key and optional level in its route. `open()` picks
 * the matching picture, asks `contentsOf()` for the goods and adds a cell for each. The goods come
 * from the reward table for a daily VIP reward and from the product table for the rest. A key or
 * level without a row leaves the grid empty and raises no error.
 */
#include "app/routes/store.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/overlays.h"
#include "tables/items_Item.h"
#include "tables/productid_data.h"
#include "tables/reward_reward.h"
#include "tables/vip_vip_gift.h"

namespace brim {

/// What a box holds, four to a row: a daily sale of the credits store, a VIP level's pack or its daily reward. It sells
/// nothing.
class DailySaleInfo final : public BasicLayer {
public:
    void open(const route::DailySaleInfo& route) {
        initUI("ui/Layer/dailysale_detail");
        closeOnTap("Panel_bg");
        onTap("Button_confirm", [this] { close(); });
        // A route without a parameter counts as level 0; the level matters just for the two VIP
        // keys.
        const int level = route.param ? route.param->level : 0;
        for (size_t box = 0; box < std::size(kBoxes); ++box) {
            Node& art = node(fmt::format("Panel_box{}", box + 1));
            // At most one picture shows, the one at the place of the key in `kBoxes`: `vipDaily`
            // is the fourth and gives `Panel_box4`. A key outside the list shows none.
            art.setVisible(kBoxes[box] == route.key);
            if (art.isVisible())
                utils::roateBall(art.get("Image_bg"));
        }
        const auto [ids, counts] = contentsOf(route.key, level);
        Node& grid = node("Panel_items");
        for (size_t entry = 0; entry < ids.size() && entry < counts.size(); ++entry) {
            Node& cell = grid.addChild(loadLayout("ui/Node/dailysale_item"));
            cell.get<ItemTile>("Tile_item").showGoods(ids[entry], counts[entry]);
            const auto* item = table::items_Item::find(ids[entry]);
            WidgetsOf(cell).setText("Text_pack_lable", item ? item->class_name() : "");
        }
    }

private:
    // The order must match the numbering of the `Panel_box` nodes in the layout, which counts from
    // 1.
    static constexpr std::string_view kBoxes[] = {"dailysale1", "dailysale2", "dailysale3", "vipDaily", "vipLevel"};

    // Two parallel lists, seen through spans that own nothing, so the table rows behind them have
    // to outlive their use.
    struct Contents {
        std::span<const int> ids;
        std::span<const int> counts;
    };

    static Contents contentsOf(const std::string& key, int level) {
        // Two steps: the level finds the VIP gift, and its `daily_reward` finds the group of
        // goods. If either row is absent, both lists come back empty.
        if (key == "vipDaily") {
            const auto* gift = table::vip_vip_gift::find(level);
            const auto* group = gift ? table::reward_reward::find(gift->daily_reward()) : nullptr;
            return group ? Contents{group->dis(), group->num()} : Contents{};
        }
        // The pack of a VIP level is a product with the level in its key, so level 3 looks up
        // `vippack3`. Other keys are looked up as they are.
        const auto* product = table::productid_data::find(key == "vipLevel" ? fmt::format("vippack{}", level) : key);
        return product ? Contents{product->Idis(), product->Inum()} : Contents{};
    }
};
REGISTER_VIEW(DailySaleInfo);

} // namespace brim
