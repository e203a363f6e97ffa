/*
 * Draws the king's seat from the record it is given, where a player id of 0 means an empty throne,
 * and keeps the naming countdown's text in step with the game's clock.
 */
#include "app/layers/throne/kingSeat.h"

#include <cmath>

#include "app/config/formatText.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/rules/throne.h"
#include "app/ui/components/Portrait.h"
#include "app/util/times.h"
#include "tables/throne_position_position.h"

namespace brim::throne {

void showKingSeat(const WidgetsOf& seat, const proto::OfficerItem& king) {
    const bool hasKing = king.nPid != 0;
    seat.setShown("Image_icon", !hasKing);
    seat.setShown("Panel_head", hasKing);
    seat.setShown("Image_post", hasKing);
    if (hasKing) {
        seat.root().get<Portrait>("Panel_head").showWithoutTap(king.stIcon);
        seat.setText("Text_id_0", rules::courtName(king.sShortName, king.strName));
    } else if (const auto* row = table::throne_position_position::find(rules::kKingPost)) {
        seat.setText("Text_id_0", row->Name());
    }
}

double NamingCountdown::show(const WidgetsOf& seat, double deadline) {
    const double left = deadline - gameTime();
    // Rounded down, not towards zero: 0.4 left gives second 0 and -0.3 gives -1, so passing the
    // deadline counts as a new second and is written.
    const auto second = static_cast<int64_t>(std::floor(left));
    if (second != _shownSecond) {
        _shownSecond = second;
        formatTextInto(_text, "%s", utils::durationText(left));
        seat.setText("Text_counter", _text);
    }
    return left;
}

} // namespace brim::throne
