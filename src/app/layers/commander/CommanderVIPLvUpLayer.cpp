/*
 * Lays out the step from the route's level to the next one once, at opening, and afterwards
 * redraws only the VIP time that is left. The first privilege of the step gets a panel of its own,
 * and the others go in pairs into lines loaded into the scroll view.
 */
#include "app/data/countdown/CdMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/layers/commander/vipLook.h"
#include "app/routes/commander.h"
#include "app/ui/BasicLayer.h"
#include "app/util/times.h"
#include "platform/layout/Layouts.h"
#include "platform/widget/ScrollView.h"

namespace brim {

/// A new VIP level: the step to it, the privilege that it adds, and the others that it grants, two to a line.
class CommanderVIPLvUpLayer final : public BasicLayer {
public:
    void open(const route::CommanderVIPLvUpLayer& route) {
        // Level 1 has no level before it to compare with.
        if (route.fromLevel < 1 || route.fromLevel >= rules::kVipTopLevel)
            return close();
        initUI("ui/Layer/commander_vip_lvup");
        closeOnTap("Panel_bg");
        vip::showBadge(node("Panel_curbadge"), route.fromLevel);
        vip::showBadge(node("Panel_nextbadge"), route.fromLevel + 1);
        // The lists count from 0, so the step from level 1 to level 2 is entry 0. The check above
        // keeps the index from going negative.
        const auto list = rules::getVIPConfig()[route.fromLevel - 1];
        if (!list.empty())
            showNew(list.front());
        Node& lines = get<ScrollView>("ScrollView_list").inner();
        // Starts at 1 because the first row is already shown. Four rows give two lines: rows 1 and
        // 2, then row 3 with its right half hidden.
        for (size_t i = 1; i < list.size(); i += 2) {
            Node& line = lines.addChild(loadLayout("ui/Node/vip_lvup_line"));
            showHalf(line, "left", list[i]);
            const bool hasRight = i + 1 < list.size();
            line.get("Panel_right").setVisible(hasRight);
            if (hasRight)
                showHalf(line, "right", list[i + 1]);
        }
        everyFrame([this] { drawTime(); });
    }

private:
    void showNew(const rules::PrivilegeRow& row) {
        Node& panel = node("Panel_new");
        WidgetsOf look(panel);
        vip::showPrivilege(panel, "new", row.kind, row.next);
        vip::pulseArrow(look.node("Image_newarrow"));
    }

    // The side completes the widget names: "left" finds Image_leftarrow.
    static void showHalf(Node& line, std::string_view side, const rules::PrivilegeRow& row) {
        vip::showPrivilege(line, side, row.kind, row.next);
        vip::pulseArrow(line.get(fmt::format("Image_{}arrow", side)));
    }

    void drawTime() {
        const int id = playerDataMgr().getVipData().nCDID;
        // Without a countdown the label keeps the text it has.
        if (!cdMgr().find(id))
            return;
        // Cut to whole seconds and never below 0, so 59.9 and 59.2 both give 59 and the text is
        // written once for them, not on every frame.
        const double whole = std::floor(std::max(0.0, cdMgr().leftTime(id)));
        if (std::exchange(_shown, whole) != whole)
            setText("Text_time", utils::durationText(whole));
    }

    // No time left can equal -1, so the first one found is written.
    double _shown = -1;
};
REGISTER_VIEW(CommanderVIPLvUpLayer);

} // namespace brim
