/*
 * Holds helpers for the report screens: they choose a picture that the game really has, format
 * numbers, and wire up the delete button. A picture name from a table passes through shippedFrame,
 * which puts a fallback in place of an empty or unknown name.
 */
#include "app/layers/mail/reports.h"

#include "app/config/text.h"
#include "app/data/mail/EmailMgr.h"
#include "app/routes/ViewOpener.h"
#include "app/util/numbers.h"
#include "platform/render/FrameCache.h"
#include "tables/map_monster_map_monster.h"

namespace brim::reports {

std::string shippedFrame(std::string_view frame, std::string_view fallback) {
    if (frame.starts_with('#'))
        frame.remove_prefix(1);
    return !frame.empty() && frameCache().findShipped(frame) ? std::string(frame) : std::string(fallback);
}

std::string monsterHead(int monsterId) {
    const auto* row = table::map_monster_map_monster::find(monsterId);
    std::string_view head = row ? row->map_monster_smallhead() : "";
    // The name is cut at the first "#" and ".png" is added: "head7#2" becomes "head7.png". Without
    // a "#" the whole text is kept, and an empty result leads to the fallback.
    head = head.substr(0, head.find('#'));
    return shippedFrame(head.empty() ? "" : std::string(head) + ".png", "eml_xtb_monster.png");
}

std::string estimate(int64_t value, bool isBlurred) {
    return (isBlurred ? "~" : "") + utils::thousands(value);
}

std::string attributeValue(std::string_view format, int value) {
    // A format with two or more percent signs, such as "%d%%", is a percentage, while "%d" has
    // just one. Percentages are stored in tenths, and dividing by 10.0 keeps the decimal: 155
    // gives "+15.5%".
    if (std::ranges::count(format, '%') < 2)
        return std::to_string(value);
    return fmt::format("+{}%", value / 10.0);
}

void deleteOnTap(BasicLayer& screen, int mailId) {
    // Both callbacks refer to the screen and run later, so each goes through screen.bind. The id
    // is copied into them, and nothing is deleted until the box is confirmed.
    screen.setOnTap("Button_clean", screen.bind([&screen, mailId] {
        UIMgr().showMessageBox(getText("confirmDelEmailTips"), screen.bind([&screen, mailId] {
            emailMgr().delEmail(mailId);
            screen.close();
        }));
    }));
}

} // namespace brim::reports
