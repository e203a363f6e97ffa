/*
 * Fills a building's short info page from its record and from the menu entry of its type. `open`
 * sets the page up through `BuildingPage`, and `refreshPage` draws it, then and again whenever a
 * level change names this building. A note in the entry takes the place of the figures.
 */
#include "app/layers/building/BuildingPage.h"
#include "app/layers/building/figures.h"
#include "app/routes/buildings.h"
#include "app/routes/city.h"
#include "app/ui/components/BuildingPicture.h"

namespace brim {

/// What a building does at its present level.
class BuildingInfoMenuView final : public BuildingPage {
public:
    void open(const route::BuildingInfoMenuView& route) {
        initPage("ui/Layer/build_info_menu", route.slot);
        onTap("Button_details", [slot = route.slot] { UIMgr().pushView(route::BuildingInfoView{slot}); });
        listen(event::UP_LEVEL_CHANGE, [this](const BuildingLevelChange& change) {
            if (change.id == building().npos)
                refreshPage();
        });
        refreshPage();
    }

private:
    void refreshPage() {
        const BuildingRecord& shown = building();
        get<BuildingPicture>("Panel_building").show(shown.bType, shown.level());
        setText("Text_level", getText("BuldUpLevelTips") + std::to_string(shown.level()));
        setText("Text_function", shown.buildingInfo());

        // A building type that opens this page must have an entry here, since the result is
        // dereferenced.
        const auto& menu = *uiConfig::mapCityMenuArray(shown.bType);
        const bool hasNote = !menu.infotext_list.empty();
        setShown("Text_info", hasNote);
        if (hasNote)
            setText("Text_info", getText(menu.infotext_list));
        else if (!menu.details_title.empty())
            setText("Text_section", getText(menu.details_title));

        // A note, or a level without a data row, leaves this list empty; with neither note nor
        // figures the details panel is hidden too.
        const auto figures = hasNote || !shown.buildingData() ? std::vector<Figure>() : presentFigures(shown);
        showFigures(node("Panel_figures"), figures);
        setShown("Panel_details", hasNote || !figures.empty());
    }
};
REGISTER_VIEW(BuildingInfoMenuView);

} // namespace brim
