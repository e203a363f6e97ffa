/*
 * Runs the benefit screen around two collections: the ids of the tabs that show, and the pages
 * built so far, keyed by the same ids. Opening adds the tabs and selects the first; selecting
 * builds a page if it has none yet and hides the others. State comes from the benefit manager and
 * wording from the tables, and both are read again at each redraw. A refresh event redraws the
 * sheet's page if it is built, drops tabs whose sheets no longer show, and then updates the
 * badges. The frame callback renews countdowns once a second and steps the wheel's spin every
 * frame.
 */
#include "app/layers/benefit/MainBenefit.h"

#include "app/config/LocalSaveData.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/SharedFields.h"
#include "app/routes/account.h"
#include "app/routes/benefit.h"
#include "app/routes/city.h"
#include "app/routes/store.h"
#include "app/rules/store.h"
#include "app/services/purchase/IapManager.h"
#include "app/ui/components/Badge.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/richText/RichText.h"
#include "app/util/itemTexts.h"
#include "app/util/numbers.h"
#include "app/util/parameters.h"
#include "app/util/times.h"
#include "platform/layout/Layouts.h"
#include "platform/widget/ScrollView.h"
#include "protocol/ProtocolConst.h"
#include "protocol/connection.h"
#include "tables/benefit_benefit_data.h"
#include "tables/benefit_benefit_main.h"
#include "tables/building_data_building_index.h"
#include "tables/productid_data.h"
#include "tables/reward_reward.h"

namespace brim {
namespace {

using namespace ProtocolConst;
using Goal = table::benefit_benefit_data;
using SheetRow = table::benefit_benefit_main;

enum SheetKind { TaskList = 1, Series = 2, WheelSheet = 3 };
// Reward ids below this answer a tap with the goods' name and icon; ids from here up get no tap
// handler.
constexpr int kFirstMaterial = 100000;
// A key for the parameter lookup, not a level: the least VIP level is the value found under it.
constexpr int kFundVipParameter = 135;
constexpr int kDay = 24 * 3600;

// Type 1 reads para1 as a building type and para2 as the target, and a target of 1 shows the bare
// building name. A building missing from the table gives an empty name. Types 12, 15 and 31 put
// both numbers in the text, the default only the target.
std::string conditionText(const Goal& goal) {
    const std::string key(goal.benefit_conditionKey());
    const int target = goal.benefit_para2();
    switch (goal.benefit_condition_type()) {
    case 1: {
        const auto* building = table::building_data_building_index::find(goal.benefit_para1());
        const std::string name = building ? building->building_name() : "";
        return target == 1 ? name : getText(key, name, utils::thousands(target));
    }
    case 12:
    case 15:
    case 31:
        return getText(key, utils::thousands(goal.benefit_para1()), utils::thousands(target));
    case 7:
        // This target is kept in hundredths: 499 reads as "4.99".
        return getText(key, formatText("%.2f", target / 100.0));
    default:
        return getText(key, utils::thousands(target));
    }
}

std::string progressText(const proto::BeneItem& item, const Goal& goal) {
    const int target = goal.benefit_para2();
    // The current value is capped at the target, so 12 of 10 reads "10/10".
    const std::string current = utils::thousands(std::min(item.nCurValue, target));
    const std::string goalText = current + "/" + utils::thousands(target);
    const std::string label = getText("benefit_center_progress");
    if (item.nState == BENEFIT_STATE_GETED)
        return formatText("%s<color=255,255,255,255>%s</color>", label, goalText);
    if (item.nState == BENEFIT_STATE_NOTGET)
        return formatText("%s<color=0,255,0,255>%s</color>", label, goalText);
    return formatText("%s<color=255,0,0,0>%s/%s</color>", label, current, utils::thousands(target));
}

} // namespace

void MainBenefit::open(const route::MainBenefit&) {
    _isFull = true;
    initFullUI("ui/Layer/main_benefit");
    for (const proto::BeneSheet* sheet : benefitMgr().getOpenSheets())
        addTab(sheet->nID);
    networkManager().send2Socket(proto::CSNotifySometing{.nOper = NotifySometing_FlushBenefit});
    benefitMgr().clearNews();
    after(0.2s, [this] { refreshBadges(); });
    listen(event::REFRESH_BENEFIT, [this](int sheet) { onRefresh(sheet); });
    listen<proto::SCBenefitWheelResp>([this](const proto::SCBenefitWheelResp& answer) { startSpin(answer); });
    everyFrame([this](Seconds elapsed) { tick(elapsed); });
    // With no open sheets nothing is selected and no page is built.
    if (!_tabs.empty())
        select(_tabs.front());
}

int MainBenefit::now() {
    // Cut to whole seconds, to be compared with the sheets' closing times.
    return static_cast<int>(gameTime());
}

Node& MainBenefit::tab(int sheet) const {
    // Tabs are found by name, so this works only between addTab, which gives the name, and the
    // tab's removal in onRefresh.
    return node(fmt::format("Tab_{}", sheet));
}

void MainBenefit::addTab(int sheet) {
    // A sheet without a table row gets no tab. Every id in _tabs therefore has a row, which lets
    // drawTab and buildPanel fetch it without a check.
    const SheetRow* row = SheetRow::find(sheet);
    if (!row)
        return;
    Node& widget = get<ScrollView>("ScrollView_tabs").inner().addChild(loadLayout("ui/Node/benefit_tab"));
    widget.setName(fmt::format("Tab_{}", sheet));
    WidgetsOf(widget).setText("Text_title", row->benefit_title());
    const proto::BeneSheet* state = benefitMgr().findSheet(sheet);
    WidgetsOf(widget).setShown("Image_new", state && state->bNew == 1);
    dynamic_cast<Widget&>(widget).setOnClick(bind([this, sheet] { select(sheet); }));
    _tabs.push_back(sheet);
    drawTab(sheet, false);
}

void MainBenefit::drawTab(int sheet, bool isChosen) {
    const SheetRow& row = SheetRow::get(sheet);
    WidgetsOf widget(tab(sheet));
    // The dimmed picture has a "b" after the icon's name: an icon "gift" uses "gift.png" when
    // chosen and "giftb.png" otherwise.
    widget.setImage("Image_icon", fmt::format("{}{}.png", row.benefit_icon(), isChosen ? "" : "b"));
    widget.setShown("Image_select", isChosen);
    // The chosen tab's title reads bright on its lit face; the others stay dim.
    widget.text("Text_title").setTextColor(themeColor(isChosen ? "text" : "dim"));
    dynamic_cast<Button&>(tab(sheet)).setSelected(isChosen);
}

void MainBenefit::select(int sheet) {
    _chosen = sheet;
    for (const int each : _tabs)
        drawTab(each, each == sheet);
    // A page is built once; later choices only switch visibility. The handles are tested below
    // because a handle can come back empty.
    if (!_panels.contains(sheet))
        buildPanel(sheet);
    for (const auto& [id, panel] : _panels)
        if (Node* node = panel.get())
            node->setVisible(id == sheet);
    scrollListsToTop();
}

void MainBenefit::scrollListsToTop() {
    for (const auto& [id, panel] : _panels)
        if (Node* node = panel.get())
            if (auto* list = node->find<BaseScrollView>("ScrollView_list"))
                list->scrollToTop();
}

void MainBenefit::buildPanel(int sheet) {
    const SheetRow& row = SheetRow::get(sheet);
    Node& panel = node("Panel_sheets").addChild(loadLayout("ui/Node/benefit_sheet"));
    panel.setName(fmt::format("Sheet_{}", sheet));
    Node& banner = panel.addChild(loadLayout(fmt::format("ui/Node/{}", row.img_node())));
    panel.addChild(loadLayout(fmt::format("ui/Node/{}", row.content_node())));
    _panels[sheet] = panel;
    // The lists take their width from the page.
    doLayout(layout());
    WidgetsOf(banner).setOnTap("Button_info", bind([sheet] {
                                   UIMgr().pushView(route::BenefitInfo{.text = SheetRow::get(sheet).des_index()});
                               }));
    // The fund is told by its sheet id before the type is looked at, so its type never decides how
    // it is built. Any type other than Series and WheelSheet falls through to a plain list of
    // goals.
    if (sheet == kGrowthFund)
        buildGrowthFund(panel);
    else if (row.benefittype() == Series)
        buildSeries(panel);
    else if (row.benefittype() == WheelSheet)
        buildWheel(panel);
    else
        fillList(panel, benefitMgr().getBenefitListByType(sheet));
}

// Goals.

void MainBenefit::fillList(Node& panel, const BenefitMgr::Items& items) {
    auto& list = panel.get<BaseScrollView>("ScrollView_list");
    // Rows are replaced as a whole. Each keeps only a goal's id and this screen, so drawRow looks
    // the goal up afresh.
    list.clear();
    for (const proto::BeneItem* item : items)
        list.addData<BenefitRowCellData>("Panel_row", item->nID, *this);
    list.refresh();
}

void MainBenefit::drawRow(WidgetsOf row, int id) {
    const proto::BeneItem* item = benefitMgr().findItem(id);
    const Goal* goal = Goal::find(id);
    // A goal missing from the manager or from the table leaves the row as it was.
    if (!item || !goal)
        return;
    row.root().setName(fmt::format("Goal_{}", id));
    row.setText("Text_condition", conditionText(*goal));
    row.root().get<RichText>("Text_progress").setString(progressText(*item, *goal));

    const int kind = goal->benefit_condition_type();
    const bool isReached = item->nState != BENEFIT_STATE_CANNOTGET;
    // Exactly one of the two buttons shows. An unreached goal of kind 1, 2, 3 or 7 offers the way
    // there, since go handles just these kinds; an unreached goal of kind 12 shows the claim
    // button, grey and disabled.
    const bool hasWay = !isReached && (kind == 1 || kind == 2 || kind == 3 || kind == 7);
    row.setShown("Button_go", hasWay);
    row.setShown("Button_get", !hasWay);
    Button& claim = row.button("Button_get");
    const bool isClaimable = item->nState == BENEFIT_STATE_NOTGET;
    claim.setString(
        getText(item->nState == BENEFIT_STATE_GETED ? "main_cmulative_purchase_3" : "city_build_teleport_station_4"));
    claim.setGrey(!isClaimable);
    claim.setEnabled(isClaimable);
    // Whether the sheet is open is captured for the tap below, so a change takes effect only when
    // the row is drawn again. A closed sheet still lets a reached goal be tapped, but answers with
    // a toast instead of a request.
    const bool isSheetOpen = benefitMgr().isBenefitOpen(goal->benefit_class());
    row.setShown("Image_red", isClaimable && isSheetOpen);
    claim.setOnClick(bind([id, isSheetOpen] {
        if (!isSheetOpen)
            return UIMgr().toast(getText("benefit_center_act01_text02"));
        networkManager().send2Socket(proto::CSGetBenefitRewordReq{.bTask = 1, .nID = id});
    }));
    row.setOnTap("Button_go", bind([this, kind, para = goal->benefit_para1()] { go(kind, para); }));

    Node& rewards = row.node("Panel_rewards");
    // The row can be drawn many times, and without this the reward tiles would pile up.
    rewards.removeAllChildren();
    // Ids and amounts are parallel lists, and the loop stops at the shorter one: three ids with
    // two amounts give two tiles.
    if (const auto* group = table::reward_reward::find(goal->rewardid()))
        for (size_t entry = 0; entry < group->dis().size() && entry < group->num().size(); ++entry) {
            const int reward = group->dis()[entry];
            auto& tile = rewards.addChild(loadLayout<ItemTile>("ui/Node/benefit_reward"));
            tile.showGoods(reward, group->num()[entry]);
            if (reward < kFirstMaterial)
                tile.setOnClick(bind([reward] {
                    if (const auto goods = utils::findGoods(reward))
                        UIMgr().toast(goods->name, goods->icon);
                }));
        }
}

void MainBenefit::go(int kind, int buildingType) {
    if (kind == 1) {
        const BuildingRecord* highest = buildingMgr().buildTypeMaxLevel(buildingType);
        // Set before the city view is pushed. Without a building of this type the position is
        // emptied, so that an earlier target does not linger.
        shared().mainCityBuildingPos = highest ? std::optional(highest->npos) : std::nullopt;
        close();
        UIMgr().pushView(route::MainCityLayer{});
    } else if (kind == 2 || kind == 7) {
        UIMgr().pushView(route::EarnCreditLayer{});
    } else if (kind == 3) {
        UIMgr().pushView(route::AccountBindView{});
    }
}

// The growth fund.

void MainBenefit::buildGrowthFund(Node& panel) {
    // The product may be missing: the price is then left empty and a tap that passes the VIP check
    // buys nothing.
    const auto* product = table::productid_data::find("growthfund");
    WidgetsOf(panel).setText("Text_price",
                             product ? rules::priceText(*product, gLocalSaveData().mainlandMask, {.isSpaced = false})
                                     : std::string());
    WidgetsOf(panel).setOnTap("Button_buy", bind([product] {
                                  // Read at the tap rather than when the page is built, so a level
                                  // gained meanwhile counts.
                                  const int vip = playerDataMgr().getVipLevelData().nLevel;
                                  if (const int least = utils::getParaValue(kFundVipParameter); vip < least)
                                      return UIMgr().toast(getText("benefit_center_act01_text01", least));
                                  if (product)
                                      iapManager().purchase(*product);
                              }));
    drawGrowthFund(panel);
}

void MainBenefit::drawGrowthFund(Node& panel) {
    // For the fund, an open sheet means a bought one. The rows make the same test, so its goals
    // can be claimed only after the purchase.
    const bool isBought = benefitMgr().isBenefitOpen(kGrowthFund);
    WidgetsOf(panel).setShown("Button_buy", !isBought);
    WidgetsOf(panel).setShown("Image_purchased", isBought);
    fillList(panel, benefitMgr().getBenefitListByType(kGrowthFund));
}

// Per frame: the closing times, the camp's chest and the wheel.

void MainBenefit::tick(Seconds elapsed) {
    // The shown second starts at -1, which makes the first frame fill in the times.
    if (const int second = now(); second != _shownSecond) {
        _shownSecond = second;
        refreshTimes();
    }
    stepSpin(elapsed);
}

void MainBenefit::showTime(const WidgetsOf& widgets, std::string_view name, int key, int seconds,
                           std::string (*compose)(const std::string&)) {
    std::string time = utils::durationText(seconds);
    // Each countdown needs a key of its own, since two sharing one would overwrite each other's
    // remembered text. Closing times use the sheet's id, and the camp's chest uses 50, ten times
    // its sheet's id.
    std::string& shown = _shownTimes[key];
    if (time == shown)
        return;
    shown = std::move(time);
    widgets.setText(name, compose(shown));
}

void MainBenefit::refreshTimes() {
    for (const auto& [sheet, handle] : _panels) {
        Node* panel = handle.get();
        // Hidden pages are skipped; their times catch up at the next second after they are shown.
        if (!panel || !panel->isVisible())
            continue;
        const proto::BeneSheet* state = benefitMgr().findSheet(sheet);
        // A sheet without state counts as having no time left, which hides its countdown.
        const int left = state ? state->nCloseTS - now() : 0;
        WidgetsOf widgets(*panel);
        if (Node* time = panel->find<Node>("Panel_time")) {
            time->setVisible(left > 0);
            if (left > 0)
                showTime(widgets, "Text_time", sheet, left,
                         [](const std::string& time) { return getText("EndInTips") + time; });
        }
        if (sheet == kSeries) {
            // The chest's countdown ends a day before the sheet closes. With 100000 seconds left
            // it shows 13600; with 80000 left the difference is -6400, so the countdown is hidden
            // and the button shows.
            const int chestLeft = left - kDay;
            widgets.setShown("Panel_boxtime", chestLeft > 0);
            if (chestLeft > 0)
                showTime(widgets, "Text_boxtime", kSeries * 10, chestLeft,
                         [](const std::string& time) { return getText("benefit_newbiecamp_title1", time); });
            widgets.setShown("Button_box", chestLeft < 0);
        }
        if (sheet == kWheel)
            tickWheel(*panel);
    }
}

// Changes.

Node* MainBenefit::panelOf(int sheet) const {
    // Null both for a page not built yet and for one whose node is gone, so callers have to test
    // it.
    const auto found = _panels.find(sheet);
    return found == _panels.end() ? nullptr : found->second.get();
}

void MainBenefit::onRefresh(int sheet) {
    // A page that is not built needs no redraw, because building it reads the current data.
    if (Node* panel = panelOf(sheet)) {
        const SheetRow* row = SheetRow::find(sheet);
        if (sheet == kGrowthFund)
            drawGrowthFund(*panel);
        else if (sheet == kSeries) {
            fillSeries();
            drawCampChest();
        } else if (sheet == kWheel)
            drawWheel(*panel);
        else if (row && row->benefittype() == TaskList)
            fillList(*panel, benefitMgr().getBenefitListByType(sheet));
    }
    const size_t before = _tabs.size();
    // The predicate also takes the tab off the screen and hides its page, while the id still leads
    // to both. A sheet without state is treated like a hidden one.
    std::erase_if(_tabs, [this](int each) {
        const proto::BeneSheet* state = benefitMgr().findSheet(each);
        if (state && state->nState != BENEFIT_SHEET_STATE_Hide)
            return false;
        tab(each).removeFromParent();
        if (Node* panel = panelOf(each))
            panel->setVisible(false);
        return true;
    });
    // Losing a tab moves the choice to the first that remains, which also makes its page visible.
    if (_tabs.size() != before && !_tabs.empty())
        select(_tabs.front());
    refreshBadges();
}

void MainBenefit::refreshBadges() {
    for (const int sheet : _tabs)
        tab(sheet).get<Badge>("Badge_count").setCount(benefitMgr().getBenefitRewardNumByType(sheet));
    Node* panel = panelOf(kSeries);
    if (!panel)
        return;
    // The camp's days are keyed by sheet and day, so day 3 is 5 * 10 + 3 = 53. A day that is not
    // open counts 0.
    for (int day = 1; day <= kCampDays; ++day)
        panel->get<Badge>(fmt::format("Badge_day{}", day))
            .setCount(isDayOpen(day) ? benefitMgr().getSeriesCanGetRewardNumByDay(kSeries * 10 + day) : 0);
    for (int group = 1; group <= kGroups; ++group) {
        // Digits for sheet, day and group: day 3, group 2 gives 500 + 30 + 2 = 532. While _day is
        // still 0 no group shows an alert.
        const int series = kSeries * 100 + _day * 10 + group;
        panel->get<Badge>(fmt::format("Badge_group{}", group))
            .setAlert(_day > 0 && isDayOpen(_day) && benefitMgr().getSeriesCanGetRewardNumByType(series) > 0);
    }
}

REGISTER_VIEW(MainBenefit);

} // namespace brim
