#include "app/data/city/BuildingMgr.h"
#include "app/layers/building/figures.h"
#include "app/routes/buildings.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/BuildingPicture.h"
#include "app/ui/list/BaseScrollView.h"
#include "framework/Audio.h"

namespace brim {
namespace {

using Columns = std::vector<uiConfig::DetailsColumn>;

/// A line has a narrow cell for the level, then equal ones, and at its end a wide one for a column that wraps.
void fillLine(WidgetsOf line, const Columns& columns, auto textOf) {
    for (size_t i = 0; i < columns.size(); ++i) {
        const std::string cell = columns[i].cWidth > 0 ? "Text_wide" : fmt::format("Text_cell{}", i);
        line.setShown(cell, true);
        line.setText(cell, textOf(columns[i]));
    }
}

} // namespace

/// A building's figures at each of its levels.
class BuildingInfoView final : public BasicLayer {
public:
    void open(const route::BuildingInfoView& route) {
        const BuildingRecord& building = buildingMgr().buildingMap().at(route.slot);
        initFullUI("ui/Layer/build_info_details");
        setText("Text_title", building.buildName() + getText("BuldInfoLvTips") + std::to_string(building.level()));
        get<BuildingPicture>("Panel_building").show(building.bType, building.level());
        setText("Text_function", building.buildingInfo());
        setText("Text_section", getText("BuldInfoDetailLvTips", building.buildName()));
        showLevels(building.bType, building.level());
        audio().playSound("sound/building_ambience.mp3");
    }

private:
    void showLevels(int type, int present) {
        const Columns& columns = uiConfig::mapCityMenuArray(type)->details;
        fillLine(node("Panel_headings"), columns, [](const auto& column) { return getText(column.textKey); });

        auto& list = get<BaseScrollView>("List_levels");
        list.setItems(std::views::iota(1, kTopBuildingLevel + 1), [&columns, type, present](WidgetsOf row, int level) {
            row.setShown("Panel_stripe", level % 2 == 0);
            row.setShown("Image_present", level == present);
            fillLine(row, columns, [&](const auto& column) { return levelCell(rules::levelRow(type, level), column); });
        });
        constexpr int kLevelsShownBefore = 4;
        doLayout(layout());
        list.scrollToItem(static_cast<size_t>(std::clamp(present - 1 - kLevelsShownBefore, 0, kTopBuildingLevel - 1)));
    }
};
REGISTER_VIEW(BuildingInfoView);

} // namespace brim
