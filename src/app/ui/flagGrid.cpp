/*
 * Builds one cell for each row of the flag table from a model in the layout, and asks for a yes
 * before it reports the chosen code.
 */
#include "app/ui/flagGrid.h"

#include "app/config/text.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/portraits.h"
#include "tables/nation_flags.h"

namespace brim::utils {

void fillFlagGrid(BasicLayer& screen, Callback<void(const std::string&)> choose) {
    Node& grid = screen.node("Panel_grid");
    // Copied before the grid is emptied, so the model outlasts that even if it stands in the grid.
    const Ref<Node> model = screen.node("Panel_flag").clone();
    grid.removeAllChildren();
    for (const auto& row : table::nation_flags::rows()) {
        auto& cell = dynamic_cast<Widget&>(grid.addChild(model->clone()));
        const WidgetsOf widgets(cell);
        loadCountryFlag(widgets.image("Image_flag"), row.id());
        widgets.setText("Text_title", row.id());
        // The code is copied into a string of its own, because the handler runs long after the
        // loop has moved on.
        cell.setOnClick(screen.bind([&screen, choose, code = std::string(row.id())] {
            UIMgr().showMessageBox(getText("changeNationFlag"), screen.bind([choose, code] { choose(code); }),
                                   screen.bind([] {}));
        }));
    }
}

} // namespace brim::utils
