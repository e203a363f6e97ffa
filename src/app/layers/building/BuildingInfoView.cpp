/*
 * Shows a building's figures as a table with a row for each level from 1 to `kTopBuildingLevel`.
 * `open` reads the record once and passes its type and level to `showLevels`, which writes the
 * headings and adds the cells. Headings and rows both go through `fillLine` with the columns of
 * the same type, and that keeps them matched.
 */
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
        // The widget's name comes from the column's index in the list: narrow columns 0 and 1 go
        // to Text_cell0 and Text_cell1, while a column with a `cWidth` above 0 goes to Text_wide.
        // A type can therefore have one wide column at most, as a second would overwrite the
        // first.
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
    /// One level of the building, in the columns of its type; the present one marked.
    class LevelCellData final : public CellData<int> {
    public:
        LevelCellData(int level, int type, int present) : CellData(level), _type(type), _present(present) {}

        void refresh(WidgetsOf row) override {
            row.setShown("Panel_stripe", _data % 2 == 0);
            row.setShown("Image_present", _data == _present);
            // The figures are looked up when the row is refreshed, so a cell carries no more than
            // its level, the type and the present level.
            fillLine(row.root(), uiConfig::mapCityMenuArray(_type)->details,
                     [this](const auto& column) { return levelCell(rules::levelRow(_type, _data), column); });
        }

    private:
        int _type;
        int _present;
    };

    void showLevels(int type, int present) {
        const Columns& columns = uiConfig::mapCityMenuArray(type)->details;
        fillLine(node("Panel_headings"), columns, [](const auto& column) { return getText(column.textKey); });

        auto& list = get<BaseScrollView>("List_levels");
        list.clear();
        for (int level = 1; level <= kTopBuildingLevel; ++level)
            list.addData<LevelCellData>({}, level, type, present);
        list.refresh();
        constexpr int kLevelsShownBefore = 4;
        doLayout(layout());
        // List indices are one less than levels. At level 10 the sum is 10 - 1 - 4 = 5, which
        // scrolls to level 6 and leaves levels 6 to 9 ahead of the present one. At level 3 it is
        // -2, which the clamp turns into 0, the top of the list.
        list.scrollToItem(static_cast<size_t>(std::clamp(present - 1 - kLevelsShownBefore, 0, kTopBuildingLevel - 1)));
    }
};
REGISTER_VIEW(BuildingInfoView);

} // namespace brim
