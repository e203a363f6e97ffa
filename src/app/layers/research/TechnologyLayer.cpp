/*
 * Sets up what the dialogs about one technology share and shows what its levels give.
 * initTechnology must run first, since the other methods read through the pointer that it sets.
 */
#include "app/layers/research/TechnologyLayer.h"

#include "app/layers/research/research.h"
#include "app/routes/research.h"
#include "app/rules/research.h"
#include "tables/technology_index.h"

namespace brim {

void TechnologyLayer::initTechnology(std::string_view layout, int technology) {
    _technology = &table::technology_index::get(technology);
    initUI(layout);
    closeOnTap("Panel_bg");
    research::showTechnology(BasicLayer::layout(), *_technology);
    onTap("Button_info", [id = technology] { UIMgr().pushView(route::ResearchTechInfoView{.technology = id}); });
}

int TechnologyLayer::level() const {
    return research::levelOf(_technology->id());
}

void TechnologyLayer::showGains(int64_t power, int level, std::optional<int> next) {
    setText("Text_power", getText("ResearchDataLayerPowerTips", power));
    setText("Text_current", research::effectText(*_technology, level));
    // Without a table row for the next level, as when it lies past the last one, the whole panel
    // is hidden.
    const bool hasNext = next && rules::techLevelRow(_technology->id(), *next);
    setShown("Panel_next", hasNext);
    if (hasNext)
        setText("Text_next", research::effectText(*_technology, *next));
}

} // namespace brim
