/*
 * Builds one text from an introduction, a line with name and points for each alien, and a closing
 * passage, then shows it in a box that a tap closes.
 */
#include "app/routes/siege.h"
#include "app/ui/BasicLayer.h"
#include "tables/map_monster_map_monster.h"

namespace brim {

/// The points that each of the siege's 25 aliens is worth, and how allies share them.
class ActivityRewardHelpInfoLayer final : public BasicLayer {
public:
    void open(const route::ActivityRewardHelpInfoLayer&) {
        initUI("ui/Layer/activity_info_box_alien_siege_score");
        closeOnTap("Panel_info");
        std::string content = getText("ActDamageCount");
        // Both ends count, and an id that the table lacks simply gives no line.
        for (int id = kFirstSiegeAlien; id <= kLastSiegeAlien; ++id)
            if (const auto* alien = table::map_monster_map_monster::find(id))
                content += alien->map_monstername() + " -- " + std::to_string(alien->map_monsteraward()) + "\n";
        setText("Text_content", content + getText("ActkillsDamageCount"));
    }

private:
    static constexpr int kFirstSiegeAlien = 20001, kLastSiegeAlien = 20025;
};
REGISTER_VIEW(ActivityRewardHelpInfoLayer);

} // namespace brim
