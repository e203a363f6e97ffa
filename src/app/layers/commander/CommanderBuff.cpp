/*
 * Lists the set bonuses that the worn items given by the route bring. The rules group the items
 * into sets and say how many tiers each has reached; every set gets a title, followed by one row
 * for each reached tier. The rows are built once on opening, so later changes of equipment do not
 * show.
 */
#include "app/config/text.h"
#include "app/config/ui/armory.h"
#include "app/routes/commander.h"
#include "app/rules/commander.h"
#include "app/rules/equipmentSets.h"
#include "app/ui/BasicLayer.h"
#include "platform/layout/Layouts.h"
#include "platform/widget/ScrollView.h"
#include "tables/Enhance_data.h"
#include "tables/equipment_set_group.h"

namespace brim {
namespace {

/// The tiers of a set: the pieces that each needs, the bonus kind and its values by quality.
struct Tier {
    int pieces;
    // Pointers to the table's getters, so that addTier can read any tier's columns with the same
    // code.
    int (table::equipment_set_group::*bonus)() const;
    std::span<const int> (table::equipment_set_group::*values)() const;
};

// The order matters: a count of tiers reached takes that many entries from the front, so two tiers
// give the rows for 2 and 4 pieces.
constexpr std::array<Tier, 3> kTiers{{
    {2, &table::equipment_set_group::bonus_setbuff2, &table::equipment_set_group::bonus_value2},
    {4, &table::equipment_set_group::bonus_setbuff4, &table::equipment_set_group::bonus_value4},
    {6, &table::equipment_set_group::bonus_setbuff6, &table::equipment_set_group::bonus_value6},
}};

} // namespace

/// The bonuses of the event sets of which two pieces or more are worn, tier by tier, in the colour of the quality at
/// which each counts.
class CommanderBuff final : public BasicLayer {
public:
    void open(const route::CommanderBuff& route) {
        initUI("ui/Layer/commander_main_setbuff");
        closeOnTap("Panel_bg");
        Node& list = get<ScrollView>("ScrollView_buff").inner();
        for (const rules::WornSet& set : rules::computeBuff(route.items)) {
            // A set without a table row has no bonuses to read, so it gets no title either.
            if (!set.config)
                continue;
            Node& title = list.addChild(loadLayout("ui/Node/commander_setbuff_title"));
            WidgetsOf(title).setText("Text_set", set.name);
            const int tiers = rules::setTiersReached(static_cast<int>(set.list.size()));
            for (int tier = 0; tier < tiers; ++tier)
                addTier(list, *set.config, set.list, kTiers[tier]);
        }
    }

private:
    static void addTier(Node& list, const table::equipment_set_group& set, std::span<const int> items,
                        const Tier& tier) {
        const WidgetsOf row(list.addChild(loadLayout("ui/Node/commander_setbuff_row")));
        const int quality = rules::setTierQuality(items, tier.pieces);
        const Color color = uiConfig::materialLevelColor[quality];
        const auto* bonus = table::Enhance_data::find((set.*tier.bonus)());
        const std::span<const int> values = (set.*tier.values)();
        // Values are listed from quality 1 on, so quality 3 reads values[2]. A quality outside the
        // list shows a value of 0.
        const int value = quality >= 1 && quality <= static_cast<int>(values.size()) ? values[quality - 1] : 0;
        // Only reached tiers get a row, so the count is shown as full: "4/4" even when five pieces
        // are worn.
        row.setText("Text_count", fmt::format("{}/{}", tier.pieces, tier.pieces));
        // A bonus that the table does not know leaves its name and value empty, but the row stays.
        row.setText("Text_name", bonus ? bonus->Name() : std::string{});
        row.setText("Text_value", bonus ? rules::bonusText(bonus->Type(), value) : std::string{});
        for (const auto name : {"Text_count", "Text_name", "Text_value"})
            row.text(name).setTextColor(color);
    }
};
REGISTER_VIEW(CommanderBuff);

} // namespace brim
