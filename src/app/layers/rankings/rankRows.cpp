/*
 * Dresses one ranking row by whether rules::placeShade gives its place a shade.
 */
#include "app/layers/rankings/rankRows.h"

#include "app/config/ui/alliance.h"
#include "app/rules/rankings.h"

namespace brim::rankings {

void drawPlace(const WidgetsOf& row, int place, std::string_view placeText, bool isNumberBesideMedal) {
    const auto shade = rules::placeShade(place);
    Node& background = row.node("img_rankBgOpacity");
    background.setVisible(shade.has_value());
    if (shade)
        background.setOpacity(*shade);
    const bool hasMedal = shade.has_value();
    row.setShown("Image_rank", hasMedal);
    // The icon table is indexed by the place itself, not by place minus one, and is read only for
    // a place with a shade.
    if (hasMedal)
        row.setImage("Image_rank", uiConfig::leaderBoardNumberIcon[place]);
    row.setShown("font_rank", !hasMedal || isNumberBesideMedal);
    row.setText("font_rank", placeText);
}

} // namespace brim::rankings
