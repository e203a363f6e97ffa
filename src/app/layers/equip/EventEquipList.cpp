/*
 * Shows an event set's catalogue beside a panel of its bonuses for a chosen quality. Opening looks
 * up the set's bonus row, fills the catalogue and wires one button per quality; a tap goes to
 * chooseQuality, which moves the selection marks and rewrites the three bonus lines. The row found
 * at opening is the state those taps share. The catalogue is refilled on stock events and whenever
 * the view is shown, as what can be forged may have changed meanwhile.
 */
#include "app/layers/equip/armory.h"
#include "app/routes/equip.h"
#include "app/rules/equipment.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/util/itemTexts.h"
#include "platform/particle/ParticleSystem.h"
#include "tables/Enhance_data.h"
#include "tables/equipment_set_group.h"

namespace brim {
namespace {

std::string qualityName(int quality) {
    return fmt::format("Button_quality{}", quality);
}

} // namespace

/// The pieces of an event set, and what wearing two, four or six of them gives at each quality.
class EventEquipList final : public BasicLayer {
public:
    void open(const route::EventEquipList& route) {
        _isFull = true;
        initFullUI("ui/Layer/armory_event_component_list");
        setText("Text_title", route.name);
        _set = nullptr;
        // A row belongs to the set if its group list begins with the set's id. Rows with an empty
        // list are passed over before front is read, and if several rows match, the last one
        // stays.
        for (const auto& set : table::equipment_set_group::rows())
            if (!set.group_list().empty() && set.group_list().front() == route.setId)
                _set = &set;

        armory::fillCatalogue(get<BaseScrollView>("List_equipment"), rules::getEventEquipListByType(route.setId),
                              route.name);
        listen(event::REFRESH_EQUIP_INFO, [this] { get<BaseScrollView>("List_equipment").refill(); });

        for (int quality = 1; quality <= rules::kQualityCount; ++quality) {
            WidgetsOf(node(qualityName(quality))).setImage("Image_ball", fmt::format("armory_ball{}.png", quality));
            onTap(qualityName(quality), [this, quality] { chooseQuality(quality); });
        }
        // A set without a bonus row still gets its catalogue; the bonus panel is hidden and no
        // quality is chosen.
        setShown("Panel_bonus", _set != nullptr);
        if (_set)
            chooseQuality(1);
    }

    void show() override { get<BaseScrollView>("List_equipment").refill(); }

private:
    void chooseQuality(int chosen) {
        for (int quality = 1; quality <= rules::kQualityCount; ++quality) {
            auto& mark = get<ParticleSystem>(fmt::format("Particle_quality{}", quality));
            // Emission is switched along with visibility, so the particles of unchosen qualities
            // don't go on being produced unseen.
            mark.setVisible(quality == chosen);
            mark.setEmitting(quality == chosen);
            WidgetsOf(node(qualityName(quality))).setShown("Image_selected", quality == chosen);
        }
        // The two arrays run in step: entries 0, 1 and 2 belong to two, four and six worn pieces
        // and go to Panel_bonus1 to Panel_bonus3.
        const std::array buffs = {_set->bonus_setbuff2(), _set->bonus_setbuff4(), _set->bonus_setbuff6()};
        const std::array values = {_set->bonus_value2(), _set->bonus_value4(), _set->bonus_value6()};
        for (size_t line = 0; line < buffs.size(); ++line) {
            const WidgetsOf row(node(fmt::format("Panel_bonus{}", line + 1)));
            const auto* buff = table::Enhance_data::find(buffs[line]);
            const auto& byQuality = values[line];
            // Qualities count from 1 and the values from 0, so quality 3 reads entry 2. If the row
            // lists just two values, quality 3 falls back to 0 instead of reading past the end.
            const double value = static_cast<size_t>(chosen) <= byQuality.size() ? byQuality[chosen - 1] : 0;
            row.setText("Text_pieces",
                        getText(std::array{"armory_set_two", "armory_set_four", "armory_set_six"}[line]));
            row.setText("Text_buff", buff ? std::string(buff->Name()) : "");
            row.setText("Text_value", "+" + utils::buffValueText(buffs[line], value));
            for (const auto name : {"Text_pieces", "Text_buff", "Text_value"})
                row.text(name).setTextColor(armory::qualityColor(chosen));
        }
    }

    const table::equipment_set_group* _set = nullptr;
};
REGISTER_VIEW(EventEquipList);

} // namespace brim
