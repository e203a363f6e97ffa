#pragma once

// What the alliance's lists and its profile share: an alliance's figures on a row or a card, and the bar beside a list.

#include "app/data/alliance/UnionMgr.h"
#include "app/ui/WidgetsOf.h"
#include "app/ui/list/BaseScrollView.h"
#include "protocol/records/GangSearchItem.h"

namespace brim {

/// An alliance as a list row shows it, from its summary or from a server's shorter record, which has no tag, language
/// or flag. The row keeps the id, by which it finds the summary when it is tapped.
struct AllianceFigures {
    int id = 0;
    std::string name;
    std::string tag;
    std::string leader;
    int members = 0;
    int most = 0;
    int power = 0;
    int badge = 0;
    std::string language;
    std::string country;
    /// The lines as shown, made once so that a row that comes into view only copies them.
    std::string nameLine, leaderLine, membersLine, powerLine, languageLine;

    static AllianceFigures of(const UnionMgr::Summary& summary);
    /// Without a language it reads as English, and without a flag it flies the unknown one.
    static AllianceFigures of(const proto::GangSearchItem& found);
};

/// The name line, the leader, the members, the power, the badge, the language and the flag.
void showAllianceFigures(WidgetsOf widgets, const AllianceFigures& alliance, std::string_view badgeImage,
                         std::string_view flagImage);

/// The bar that shows where a list stands: as tall as the share of the content in view, and placed by how far the list
/// has scrolled.
void placeScrollThumb(const ScrollView& list, Node& bar);

} // namespace brim
