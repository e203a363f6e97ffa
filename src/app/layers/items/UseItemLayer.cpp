#include "app/data/item/ItemMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/item.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/components/QuantityPicker.h"
#include "app/ui/richText/RichText.h"
#include "app/util/itemTexts.h"
#include "app/util/numbers.h"
#include "protocol/ProtocolConst.h"
#include "tables/items_Item.h"

namespace brim {

/// Asks how many of an item in the bag to use, and what the player will hold then.
class UseItemLayer final : public BasicLayer {
public:
    void open(const route::UseItemLayer& route) {
        const BagItem* stack = itemMgr().find(route.itemId);
        _most = route.cap.value_or(stack ? stack->nCnt : 0);
        if (!stack || !stack->config || _most < 1)
            return close();
        _item = stack->config;
        initUI("ui/Layer/use_item");
        closeOnTap("Panel_bg");
        onTap("Button_use", [this] {
            itemMgr().useItem(_item->id(), static_cast<int>(picker().value()));
            close();
        });

        ItemTile& tile = get<ItemTile>("FileNode_item");
        tile.showItem(_item->id(), route.cap ? ItemTile::Count(*route.cap) : ItemTile::Count{});
        get<RichText>("Text_use_confirm").setString(getText("UseItemTips", _item->name()));

        setShown("Panel_count", _most > 1);
        setText("Text_nummax", fmt::format("/{}", _most));
        picker().setLimits({.most = _most, .sliderRounding = Slider::Rounding::Down});
        // The knob stays where the finger lets it go; minus, plus and a typed count put it on their count's place.
        picker().setSliderKeepsPlace(true);
        picker().setOnChange(bind([this] { showPreview(); }));
        showPreview();
    }

private:
    QuantityPicker& picker() const { return get<QuantityPicker>("Picker_count"); }

    /// What the player holds of the resource or the credits that the item carries, or nothing for other kinds.
    std::optional<int64_t> held() const {
        using namespace ProtocolConst;
        const auto resource = [](int type) -> int64_t { return playerinfoMgr().resource(type).nValue; };
        switch (_item->item_paratype()) {
        case ItemKind::kElectricity:
            return resource(GAME_RESOURCE_TYPE_ELEC);
        case ItemKind::kGas:
            return resource(GAME_RESOURCE_TYPE_GAS);
        case ItemKind::kCrystal:
            return resource(GAME_RESOURCE_TYPE_CRYSTAL);
        case ItemKind::kAntimatter:
            return resource(GAME_RESOURCE_TYPE_ANTIMASTER);
        case ItemKind::kCredits:
            return playerinfoMgr().basic().nRMB;
        default:
            return std::nullopt;
        }
    }

    void showPreview() {
        const auto now = held();
        setShown("Text_res_afternum", now.has_value());
        if (now)
            setText("Text_res_afternum", getText("useitem_amountafteruse") +
                                             utils::abbreviate(static_cast<double>(
                                                 int64_t{_item->para_changenum()} * picker().value() + *now)));
    }

    const table::items_Item* _item = nullptr;
    int _most = 0;
};
REGISTER_VIEW(UseItemLayer);

} // namespace brim
