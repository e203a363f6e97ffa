/*
 * Offers the held items of one material for a forge socket and hands the pick back through the
 * route's callback, with the number still free. open() builds a cell for each item and lets the
 * panel drop into place; a tap on a cell goes to pick(), and one on the background to
 * shrinkAway().
 */
#include "app/config/ui/armory.h"
#include "app/data/equip/EquipMgr.h"
#include "app/layers/equip/armory.h"
#include "app/routes/equip.h"
#include "app/ui/BasicLayer.h"
#include "platform/action/actions.h"
#include "platform/base/containers.h"
#include "platform/layout/Layouts.h"
#include "tables/equipment_material.h"

namespace brim {
namespace {

// How far above its place the panel starts when it opens, and how far it rises when it leaves.
constexpr double kRise = 50;
constexpr auto kPopTime = 0.1s;

} // namespace

/// The qualities of a material that one of the forge's sockets may take, each with what the player holds of it.
class EquipSelectForgeItemLayer final : public BasicLayer {
public:
    void open(const route::EquipSelectForgeItemLayer& route) {
        initUI("ui/Layer/armory_forge_material");
        setMaskOpacity(0);
        _chosen = route.chosenItemId;
        _callback = route.callback;
        onTap("Panel_bg", [this] { shrinkAway(); });

        const auto* stack = equipMgr().materials().contains(route.chosenItemId)
                                ? &equipMgr().materials().at(route.chosenItemId)
                                : nullptr;
        const auto* material = stack ? stack->config() : nullptr;
        setText("Text_title", getText("armory_forge2", material ? material->name() : ""));

        Node& row = node("Panel_choices");
        for (const int itemId : route.itemIds) {
            const MaterialStack* choice = findValue(equipMgr().materials(), itemId);
            // Items that are no longer held, or have no table row, are passed over without a cell.
            if (!choice || !choice->config())
                continue;
            Node& cell = row.addChild(loadLayout("ui/Node/armory_material_choice"));
            cell.setName(fmt::format("Panel_quality{}", choice->quality()));
            const WidgetsOf tile(cell);
            armory::showInFrame(tile, armory::iconOf(choice->config()->icon_name()), choice->quality());
            tile.setText("Text_count", std::to_string(choice->nCnt));
            tile.setShown("Image_selected", itemId == _chosen);
            static_cast<Widget&>(cell).setOnClick(bind([this, itemId] { pick(itemId); }));
        }

        Node& panel = node("Panel_root");
        // The place from the layout is kept before the panel is moved, as the opening motion has
        // to end there.
        const Vec2 place = panel.position();
        panel.setScale({0.3, 0.1});
        panel.setPosition(place + Vec2(0, kRise));
        const Ease ease = ease::in(uiConfig::itemChoiceEffectFadeInRate);
        panel.runAction(act::spawn(act::scaleTo(kPopTime, 1.0, ease), act::moveTo(kPopTime, place, ease)));
    }

private:
    void pick(int itemId) {
        const MaterialStack* stack = findValue(equipMgr().materials(), itemId);
        const auto& reserved = equipMgr().forgeReservations();
        // What sockets have already reserved is taken off: with 30 held and 20 reserved, 10 are
        // usable. The chosen socket's own share is among the reserved, but this number is only
        // passed on for a different item.
        const int usable = stack ? stack->nCnt - (reserved.contains(itemId) ? reserved.at(itemId) : 0) : 0;
        // Picking the current item, or one with nothing free, just closes the layer and leaves the
        // socket as it was.
        if (usable > 0 && itemId != _chosen && _callback)
            _callback(itemId, usable);
        close();
    }

    void shrinkAway() {
        Node& panel = node("Panel_root");
        const Ease ease = ease::in(uiConfig::itemChoiceEffectFadeInRate);
        // Shrinking and rising run together, and the layer closes only after both; closing at once
        // would cut the motion off.
        panel.runAction(
            act::sequence(act::spawn(act::scaleTo(kPopTime, 0.1, ease), act::moveBy(kPopTime, Vec2(0, kRise), ease)),
                          act::call(bind([this] { close(); }))));
    }

    int _chosen = 0;
    Callback<void(int, int)> _callback;
};
REGISTER_VIEW(EquipSelectForgeItemLayer);

} // namespace brim
