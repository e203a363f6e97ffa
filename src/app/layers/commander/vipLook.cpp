/*
 * Draws badges and privileges into widgets that the caller owns, finding the parts by name. A
 * comparison row is made of two sides drawn by the same function, with a side's name, "cur" or
 * "next", built into the names of its parts.
 */
#include "app/layers/commander/vipLook.h"

#include "app/config/ui/commander.h"
#include "app/ui/WidgetsOf.h"
#include "platform/action/actions.h"
#include "platform/layout/Layouts.h"
#include "tables/vip_vip_display.h"

namespace brim::vip {

void showBadge(Node& badge, int level) {
    const WidgetsOf look(badge);
    // Only the picture is clamped, the number is shown as it is: level 0 gets the picture of level
    // 1 with the text "0".
    look.setImage("Image_badge", fmt::format("vip_badge_{}.png", std::clamp(level, 1, rules::kVipTopLevel)));
    look.setText("Text_badge", std::to_string(level));
}

void showPrivilege(Node& row, std::string_view side, int kind, const std::optional<rules::PrivilegeEntry>& entry) {
    const WidgetsOf look(row);
    const auto* display = table::vip_vip_display::find(kind);
    const std::string icon = fmt::format("Image_{}icon", side);
    // Without a display row the icon keeps its present picture and the name becomes empty.
    if (display)
        look.setImage(icon, display->icon());
    look.node(icon).setGrey(!entry);
    look.setText(fmt::format("Text_{}name", side), display ? display->right_name() : std::string{});
    look.setText(fmt::format("Text_{}value", side), entry ? entry->text : rules::missingPrivilegeText(kind));
    look.text(fmt::format("Text_{}value", side)).setTextColor(themeColor(entry ? "met" : "dim"));
}

void pulseArrow(Node& arrow) {
    // The horizontal scale is passed through unchanged, so an arrow stretched or mirrored in its
    // layout stays so while only its height pulses.
    const double across = arrow.scale().x;
    arrow.runAction(
        act::forever(act::sequence(act::scaleTo(uiConfig::nextVIPArrowTime, {across, uiConfig::nextVIPArrowScaleY2}),
                                   act::scaleTo(uiConfig::nextVIPArrowTime, {across, uiConfig::nextVIPArrowScaleY}))));
}

// The arrow shows when the next level has the privilege and the current one lacks it or words it
// differently; equal texts mean no arrow. Each call that shows it starts another endless pulse and
// stops none, so a caller that redraws a row has to stop the arrow's actions first.
void showPrivilegeRow(Node& row, const rules::PrivilegeRow& privilege) {
    const WidgetsOf look(row);
    showPrivilege(row, "cur", privilege.kind, privilege.current);
    look.setShown("Image_new", privilege.isNew);
    look.setShown("Panel_next", privilege.next.has_value());
    // A privilege that the next level leaves as it is points nowhere.
    const bool grows = privilege.next && (!privilege.current || privilege.current->text != privilege.next->text);
    look.setShown("Image_arrow", grows);
    if (privilege.next)
        showPrivilege(row, "next", privilege.kind, privilege.next);
    if (grows)
        pulseArrow(look.node("Image_arrow"));
}

} // namespace brim::vip
