/*
 * Wires the camp's buttons once and then passes each choice down a chain: a day selects its first
 * group, and a group stores its series id and refills the list. `_day` and `_series` carry the
 * choice between the methods, with zero for none yet. The panel is looked up anew by each step
 * after the building, which does nothing if it is absent.
 */
#include "app/layers/benefit/MainBenefit.h"

#include "app/net/NetworkManager.h"
#include "app/rules/tasks.h"
#include "app/ui/WidgetsOf.h"
#include "app/util/numbers.h"
#include "protocol/ProtocolConst.h"
#include "tables/benefit_benefit_main.h"
#include "tables/benefit_benefit_seriestask.h"

// The training camp: five days of three groups of goals each, and the chest that the goals fill.
namespace brim {
namespace {

using namespace ProtocolConst;
using SheetRow = table::benefit_benefit_main;

} // namespace

void MainBenefit::buildSeries(Node& panel) {
    const int base = SheetRow::get(kSeries).id_seriestask();
    WidgetsOf widgets(panel);
    for (int day = 1; day <= kCampDays; ++day) {
        // Rows are keyed by the base and the day: base 3 and day 2 read row 302. A day without a
        // row gets an empty title.
        const auto* row = table::benefit_benefit_seriestask::find(base * 100 + day);
        widgets.setText(fmt::format("Button_day{}", day), row ? row->high_title() : "");
        widgets.setOnTap(fmt::format("Button_day{}", day), bind([this, day] { selectDay(day); }));
    }
    for (int group = 1; group <= kGroups; ++group)
        widgets.setOnTap(fmt::format("Button_group{}", group), bind([this, group] { selectGroup(group); }));
    widgets.setOnTap("Button_box", bind([this] { claimCampChest(); }));
    // If day 1 is closed, this only shows the hint and `_day` stays as it was.
    selectDay(1);
    drawCampChest();
}

bool MainBenefit::isDayOpen(int day) {
    // With a `kSeries` of 4, day 2 is looked up as 42. A day without a record counts as closed,
    // like a hidden one.
    const proto::BeneSubSheet* found = benefitMgr().findDay(kSeries * 10 + day);
    return found && found->nState != BENEFIT_SHEET_STATE_Hide;
}

void MainBenefit::selectDay(int day) {
    Node* panel = panelOf(kSeries);
    if (!panel)
        return;
    // Checked before `_day` changes, so a tap on a closed day leaves the present day and its list
    // in place.
    if (!isDayOpen(day))
        return UIMgr().toast(getText("benefit_seriestask_unlockhint", day));
    _day = day;
    WidgetsOf widgets(*panel);
    const auto* row = table::benefit_benefit_seriestask::find(SheetRow::get(kSeries).id_seriestask() * 100 + day);
    const std::string titles[] = {row ? row->sub_title1() : "", row ? row->sub_title2() : "",
                                  row ? row->sub_title3() : ""};
    for (int group = 1; group <= kGroups; ++group)
        widgets.setText(fmt::format("Button_group{}", group), titles[group - 1]);
    for (int each = 1; each <= kCampDays; ++each)
        widgets.button(fmt::format("Button_day{}", each))
            .setFrame(each == day ? "ghjm_button02b.png" : "ghjm_button02a.png");
    // Must follow the change of `_day`, from which the group's id is built.
    selectGroup(1);
    refreshBadges();
    scrollListsToTop();
}

void MainBenefit::selectGroup(int group) {
    Node* panel = panelOf(kSeries);
    if (!panel || _day == 0)
        return;
    // Series 4, day 2 and group 3 make 423. The day has to stay a single digit, because
    // `fillSeries` reads it back from the tens: 423 / 10 % 10 is 2.
    _series = kSeries * 100 + _day * 10 + group;
    for (int each = 1; each <= kGroups; ++each)
        WidgetsOf(*panel)
            .button(fmt::format("Button_group{}", each))
            .setFrame(each == group ? "ghjm_button02b.png" : "ghjm_button02a.png");
    fillSeries();
}

void MainBenefit::fillSeries() {
    Node* panel = panelOf(kSeries);
    if (!panel || _series == 0)
        return;
    // A closed day gets an empty list, and its tasks are not asked for.
    fillList(*panel, isDayOpen(_series / 10 % 10) ? benefitMgr().getSeriesTask(_series) : BenefitMgr::Items{});
}

void MainBenefit::sendCampChest() {
    networkManager().send2Socket(proto::CSGetBenefitRewordReq{.bTask = 0, .nID = kSeries});
}

void MainBenefit::claimCampChest() {
    // When this check is true the request waits for the player's confirmation; otherwise it goes
    // out at once.
    if (!benefitMgr().isHaveNotGetRewardByType(kSeries))
        return sendCampChest();
    UIMgr().showMessageBox(getText("benefit_newbiecamp_rewardconfirm"), bind([] { sendCampChest(); }));
}

void MainBenefit::drawCampChest() {
    Node* panel = panelOf(kSeries);
    const proto::BeneProgress* chest = benefitMgr().findProgress(kSeries);
    // Without a progress record the texts and the bar stay as they are.
    if (!panel || !chest)
        return;
    WidgetsOf widgets(*panel);
    widgets.setText("Text_progress", formatText("%s/%s", chest->nValue, chest->nMax));
    widgets.bar("Bar_progress").setFraction(rules::taskFraction(chest->nValue, chest->nMax));
    widgets.setText("Text_boxcount", "x" + utils::thousands(chest->nValue));
}

} // namespace brim
