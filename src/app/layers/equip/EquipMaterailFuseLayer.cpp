/*
 * Lets the player pick how many times to fuse a held material, shows the item and its next
 * quality, and sends the request. open() works out the limit from the stack once, the picker holds
 * the chosen number, and refresh() allows the button only above zero.
 */
#include "app/config/ui/armory.h"
#include "app/data/equip/EquipMgr.h"
#include "app/layers/equip/armory.h"
#include "app/routes/equip.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/QuantityPicker.h"
#include "app/util/parameters.h"
#include "platform/action/actions.h"
#include "platform/base/containers.h"
#include "platform/particle/ParticleSystem.h"
#include "protocol/equip.h"
#include "tables/equipment_material.h"

namespace brim {
namespace {

// The id of the parameter that tells how many materials one fusion uses up.
constexpr int kFusionParameter = 93;
constexpr int kTiles = 4;

} // namespace

/// Fuses four of a material into one of the next quality, as often as the player picks.
class EquipMaterailFuseLayer final : public BasicLayer {
public:
    void open(const route::EquipMaterailFuseLayer& route) {
        const MaterialStack* stack = findValue(equipMgr().materials(), route.itemId);
        if (!stack || !stack->config())
            return close();
        _itemId = route.itemId;
        initUI("ui/Layer/armory_material_fuse");
        closeOnTap("Panel_bg");
        const auto& material = *stack->config();
        setText("Text_title", material.name());
        setText("Text_desc", material.Desc());

        // Whole fusions only: if one takes 4, a stack of 11 allows 2 and leaves 3 over, and a
        // stack of 3 allows none.
        const int64_t most = stack->nCnt / utils::getParaValue(kFusionParameter);
        setText("Text_max", fmt::format("/{}", most));
        const std::string icon = armory::iconOf(material.icon_name());
        for (int tile = 1; tile <= kTiles; ++tile) {
            // A tile is lit for each item held, up to four; with 3 held, the fourth tile and its
            // sparks stay hidden.
            const bool isShown = tile <= stack->nCnt;
            const WidgetsOf from(node(fmt::format("Panel_from{}", tile)));
            from.root().setVisible(isShown);
            armory::showInFrame(from, icon, stack->quality());
            auto& sparks = get<ParticleSystem>(fmt::format("Particle_from{}", tile));
            sparks.setVisible(isShown);
            sparks.setEmitting(isShown);
        }
        armory::showInFrame(WidgetsOf(node("Panel_to")), icon, stack->quality() + 1);
        get("Image_light")
            .runAction(act::forever(
                act::sequence(act::scaleTo(uiConfig::materialLightScaleTime, uiConfig::matertialLightScale),
                              act::scaleTo(uiConfig::materialLightScaleTime, 1.0))));
        setShown("Image_circle", most >= 1);
        get("Image_circle").runAction(act::forever(act::rotateBy(uiConfig::matertialCircleTime, 1)));

        auto& picker = get<QuantityPicker>("Picker_count");
        picker.setLimits({.least = 0, .most = most, .minusFloor = 1, .sliderRounding = Slider::Rounding::Up});
        // The knob stays where it is let go and where minus and plus leave it; only a typed count moves it.
        picker.setStepsMoveSlider(false);
        picker.setSliderKeepsPlace(true);
        picker.setValue(most);
        // Set after the first value, so the button doesn't depend on that value being reported;
        // refresh() is called directly at the end of open().
        picker.setOnChange(bind([this] { refresh(); }));
        onTap("Button_fuse", [this] {
            // The number sent counts fusions, not materials used.
            networkManager().send2Socket(proto::CSCombineMaterialsReq{
                .nItemID = _itemId, .nCnt = static_cast<int>(get<QuantityPicker>("Picker_count").value())});
            close();
        });
        // The layer closes when the last of the material is gone, as there is nothing left to
        // fuse. Smaller changes leave the limit as it was at opening.
        listen(event::REFRESH_EQUIP_INFO, [this] {
            if (!equipMgr().materials().contains(_itemId))
                close();
        });
        refresh();
    }

private:
    // Zero is a valid pick, and the only one when the stack is too small for a fusion, so the
    // button is switched off for it.
    void refresh() {
        const bool canFuse = get<QuantityPicker>("Picker_count").value() > 0;
        Button& fuse = button("Button_fuse");
        fuse.setEnabled(canFuse);
        fuse.setBright(canFuse);
    }

    int _itemId = 0;
};
REGISTER_VIEW(EquipMaterailFuseLayer);

} // namespace brim
