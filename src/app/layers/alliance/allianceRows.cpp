/*
 * Turns an alliance's record into the finished lines of a row or card, writes them into widgets,
 * and sizes the bar beside a list. Both `of` overloads copy the record's fields and pass them
 * through `withLines`, and `showAllianceFigures` later reads only those lines, the badge and the
 * country.
 */
#include "app/layers/alliance/allianceRows.h"

#include "app/config/text.h"
#include "app/ui/portraits.h"
#include "app/util/numbers.h"

namespace brim {

namespace {

// Builds each line from the raw fields, so these must be set first, and a later change to one does
// not reach its line. Tag "ABC" and name "North" give "[ABC]North"; 12 members of 50 give "12/50".
AllianceFigures withLines(AllianceFigures alliance) {
    alliance.nameLine = fmt::format("[{}]{}", alliance.tag, alliance.name);
    alliance.leaderLine = getText("MoBaiRankCommanderName", alliance.leader);
    alliance.membersLine = fmt::format("{}/{}", alliance.members, alliance.most);
    alliance.powerLine = utils::thousands(alliance.power);
    alliance.languageLine = utils::languageName(alliance.language);
    return alliance;
}

} // namespace

AllianceFigures AllianceFigures::of(const UnionMgr::Summary& summary) {
    return withLines({.id = summary._id,
                      .name = summary.strName,
                      .tag = summary.sShortName,
                      .leader = summary.strLeader,
                      .members = summary.nMemNum,
                      .most = summary.nMemMax,
                      .power = summary.nFP,
                      .badge = summary.nIcon,
                      .language = summary.sLanguage,
                      .country = summary.country});
}

AllianceFigures AllianceFigures::of(const proto::GangSearchItem& found) {
    // A code that the flags lack shows the unknown flag.
    constexpr std::string_view kNoCountry = "-";
    return withLines({.id = found._id,
                      .name = found.strName,
                      .leader = found.strLeader,
                      .members = found.nMemNum,
                      .most = found.nMemMax,
                      .power = found.nFP,
                      .badge = found.nIcon,
                      .country = std::string(kNoCountry)});
}

void showAllianceFigures(WidgetsOf widgets, const AllianceFigures& alliance, std::string_view badgeImage,
                         std::string_view flagImage) {
    widgets.setText("Text_alliancename", alliance.nameLine);
    widgets.setText("Text_commander", alliance.leaderLine);
    widgets.setText("num_member", alliance.membersLine);
    widgets.setText("num_power", alliance.powerLine);
    utils::doUnionIcon(widgets.image(badgeImage), alliance.badge);
    widgets.setText("text_language", alliance.languageLine);
    utils::loadCountryFlag(widgets.image(flagImage), alliance.country);
}

void placeScrollThumb(const ScrollView& list, Node& bar) {
    Node& thumb = bar.get("Image_anchor");
    // Content shorter than the list counts as the list's height, so the thumb never outgrows the
    // bar.
    const double content = std::max(list.innerSize().height, list.height());
    const double height = bar.height();
    // A list 300 high over content of 1200 in a bar of 200 gives a thumb of 50. Zero content fills
    // the bar instead of dividing by zero.
    const double thumbHeight = content > 0 ? height * list.height() / content : height;
    thumb.setSize({thumb.width(), thumbHeight});
    // The list's percentage runs from 0 to 100; the thumb goes by its fraction.
    const double fromTop = std::clamp(list.percent() / 100, 0.0, 1.0);
    // The y counts up from the bar's bottom to the thumb's centre: in that bar it runs from 175 at
    // the top of the list to 25 at its end.
    thumb.setPosition({bar.width() / 2, height - thumbHeight / 2 - fromTop * (height - thumbHeight)});
}

} // namespace brim
