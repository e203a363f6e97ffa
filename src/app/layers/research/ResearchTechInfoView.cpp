/*
 * Fills a dialog with one technology's title, description and icon, then a table with a row for
 * each level from 1 to its maximum. The present level is read once on opening and handed to each
 * row, so the mark stays where it was for as long as the dialog is open. Each row looks up its own
 * figures when the list asks it to fill its widgets.
 */
#include "app/config/ui/buildingMenus.h"
#include "app/layers/research/research.h"
#include "app/routes/research.h"
#include "app/rules/research.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/list/BaseScrollView.h"
#include "platform/layout/Placement.h"
#include "tables/technology_data.h"
#include "tables/technology_index.h"

namespace brim {

/// A technology's effect and power at each of its levels, the present one marked.
class ResearchTechInfoView final : public BasicLayer {
public:
    void open(const route::ResearchTechInfoView& route) {
        const auto& technology = table::technology_index::get(route.technology);
        const int present = research::levelOf(technology.id());
        initUI("ui/Layer/city_build_tech_info_details");
        closeOnTap("Panel_bg");
        setText("Text_title", getText("research_tech_title", technology.Name(), present));
        setText("Text_description", technology.ThechInfo());
        setImage("Image_icon", fmt::format("{}.png", technology.icon()));

        const auto& columns = uiConfig::ResearchDetails;
        setText("Text_heading1", getText(columns[0].textKey));
        setText("Text_heading2", technology.ThechInfo());
        setText("Text_heading3", getText(columns[2].textKey));
        fitTable(technology.MaxLevel());
        auto& list = get<BaseScrollView>("List_levels");
        list.clear();
        // Levels count from 1, so at present level 0 no row carries the mark.
        for (int level = 1; level <= technology.MaxLevel(); ++level)
            list.addData<LevelCellData>({}, level, technology.id(), present);
        list.refresh();
    }

private:
    /// One level of the technology: its effect and power, the present one marked.
    class LevelCellData final : public CellData<int> {
    public:
        LevelCellData(int level, int technology, int present)
            : CellData(level), _technology(technology), _present(present) {}

        // A level that the table lacks gets three blank cells, which also clears text left from an
        // earlier use of the row. Even levels get the stripe: 2, 4, 6.
        void refresh(WidgetsOf row) override {
            const auto* figures = rules::techLevelRow(_technology, _data);
            row.setShown("Panel_stripe", _data % 2 == 0);
            row.setShown("Image_present", _data == _present);
            // As the table holds them: an effect in per mille stays so.
            row.setText("Text_cell1", figures ? std::to_string(figures->Level()) : "");
            row.setText("Text_cell2", figures ? std::to_string(figures->BuffValue()) : "");
            row.setText("Text_cell3", figures ? std::to_string(figures->Power()) : "");
        }

    private:
        int _technology;
        int _present;
    };

    /// As tall as its rows, up to the layout's height.
    void fitTable(int rows) {
        constexpr double kHeadings = 64, kRowPitch = 48;
        auto& placement = *node("Panel_table").behaviour<Placement>();
        BoxRules box = placement.rules();
        // Five levels need 64 + 5 * 48 = 304 points. The height that the layout gave is the cap,
        // so a table that needs more keeps that height.
        box.height = {Length::Kind::Points, std::min(box.height.value, kHeadings + rows * kRowPitch)};
        placement.setRules(box);
    }
};
REGISTER_VIEW(ResearchTechInfoView);

} // namespace brim
