#include "app/config/LocalSaveData.h"
#include "app/data/benefit/BenefitMgr.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/SharedFields.h"
#include "app/routes/account.h"
#include "app/routes/benefit.h"
#include "app/routes/city.h"
#include "app/routes/rewards.h"
#include "app/routes/store.h"
#include "app/rules/benefits.h"
#include "app/rules/store.h"
#include "app/rules/tasks.h"
#include "app/services/purchase/IapManager.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/Badge.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/ui/richText/RichText.h"
#include "app/util/itemTexts.h"
#include "app/util/numbers.h"
#include "app/util/parameters.h"
#include "app/util/times.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/base/Random.h"
#include "platform/layout/Layouts.h"
#include "platform/widget/ScrollView.h"
#include "protocol/ProtocolConst.h"
#include "protocol/benefit.h"
#include "protocol/connection.h"
#include "tables/benefit_benefit_data.h"
#include "tables/benefit_benefit_main.h"
#include "tables/benefit_benefit_seriestask.h"
#include "tables/benefit_benefit_wheel.h"
#include "tables/building_data_building_index.h"
#include "tables/drop_data.h"
#include "tables/productid_data.h"
#include "tables/reward_reward.h"

namespace brim {
namespace {

using namespace ProtocolConst;
using Goal = table::benefit_benefit_data;
using SheetRow = table::benefit_benefit_main;

constexpr int kGrowthFund = 1, kSeries = 5, kWheel = 9;
enum SheetKind { TaskList = 1, Series = 2, WheelSheet = 3 };
constexpr int kFirstMaterial = 100000;
constexpr int kFundVipParameter = 135, kOneSpinParameter = 136, kTenSpinsParameter = 137;
constexpr int kDay = 24 * 3600;

int now() {
    return static_cast<int>(gameTime());
}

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
        return getText(key, formatText("%.2f", target / 100.0));
    default:
        return getText(key, utils::thousands(target));
    }
}

std::string progressText(const proto::BeneItem& item, const Goal& goal) {
    const int target = goal.benefit_para2();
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

/// The benefit centre: a tab for each sheet that shows, and under them the chosen sheet's goals, the growth fund,
/// the training camp or the lucky wheel. A page is built when its tab is first chosen.
class MainBenefit final : public BasicLayer {
public:
    void open(const route::MainBenefit&) {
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
        if (!_tabs.empty())
            select(_tabs.front());
    }

    /// A goal's row, which keeps the goal's id and finds it at each drawing.
    class BenefitRowCellData final : public CellData<int> {
    public:
        BenefitRowCellData(int id, MainBenefit& screen) : CellData(id), _screen(screen) {}
        void refresh(WidgetsOf row) override { _screen.drawRow(row, _data); }

    private:
        MainBenefit& _screen;
    };

private:
    Node& tab(int sheet) const { return node(fmt::format("Tab_{}", sheet)); }

    void addTab(int sheet) {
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

    void drawTab(int sheet, bool isChosen) {
        const SheetRow& row = SheetRow::get(sheet);
        WidgetsOf widget(tab(sheet));
        widget.setImage("Image_icon", fmt::format("{}{}.png", row.benefit_icon(), isChosen ? "" : "b"));
        widget.setShown("Image_select", isChosen);
        dynamic_cast<Button&>(tab(sheet)).setSelected(isChosen);
    }

    void select(int sheet) {
        _chosen = sheet;
        for (const int each : _tabs)
            drawTab(each, each == sheet);
        if (!_panels.contains(sheet))
            buildPanel(sheet);
        for (const auto& [id, panel] : _panels)
            if (Node* node = panel.get())
                node->setVisible(id == sheet);
        scrollListsToTop();
    }

    void scrollListsToTop() {
        for (const auto& [id, panel] : _panels)
            if (Node* node = panel.get())
                if (auto* list = node->find<BaseScrollView>("ScrollView_list"))
                    list->scrollToTop();
    }

    void buildPanel(int sheet) {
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

    void fillList(Node& panel, const BenefitMgr::Items& items) {
        auto& list = panel.get<BaseScrollView>("ScrollView_list");
        list.clear();
        for (const proto::BeneItem* item : items)
            list.addData<BenefitRowCellData>("Panel_row", item->nID, *this);
        list.refresh();
    }

    void drawRow(WidgetsOf row, int id) {
        const proto::BeneItem* item = benefitMgr().findItem(id);
        const Goal* goal = Goal::find(id);
        if (!item || !goal)
            return;
        row.root().setName(fmt::format("Goal_{}", id));
        row.setText("Text_condition", conditionText(*goal));
        row.root().get<RichText>("Text_progress").setString(progressText(*item, *goal));

        const int kind = goal->benefit_condition_type();
        const bool isReached = item->nState != BENEFIT_STATE_CANNOTGET;
        const bool hasWay = !isReached && (kind == 1 || kind == 2 || kind == 3 || kind == 7);
        row.setShown("Button_go", hasWay);
        row.setShown("Button_get", !hasWay);
        Button& claim = row.button("Button_get");
        const bool isClaimable = item->nState == BENEFIT_STATE_NOTGET;
        claim.setString(getText(item->nState == BENEFIT_STATE_GETED ? "main_cmulative_purchase_3"
                                                                    : "city_build_teleport_station_4"));
        claim.setGrey(!isClaimable);
        claim.setEnabled(isClaimable);
        const bool isSheetOpen = benefitMgr().isBenefitOpen(goal->benefit_class());
        row.setShown("Image_red", isClaimable && isSheetOpen);
        claim.setOnClick(bind([id, isSheetOpen] {
            if (!isSheetOpen)
                return UIMgr().toast(getText("benefit_center_act01_text02"));
            networkManager().send2Socket(proto::CSGetBenefitRewordReq{.bTask = 1, .nID = id});
        }));
        row.setOnTap("Button_go", bind([this, kind, para = goal->benefit_para1()] { go(kind, para); }));

        Node& rewards = row.node("Panel_rewards");
        rewards.removeAllChildren();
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

    void go(int kind, int buildingType) {
        if (kind == 1) {
            const BuildingRecord* highest = buildingMgr().buildTypeMaxLevel(buildingType);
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

    void buildGrowthFund(Node& panel) {
        const auto* product = table::productid_data::find("growthfund");
        WidgetsOf(panel).setText(
            "Text_price",
            product ? rules::priceText(*product, gLocalSaveData().mainlandMask, {.isSpaced = false}) : std::string());
        WidgetsOf(panel).setOnTap("Button_buy", bind([product] {
                                      const int vip = playerDataMgr().getVipLevelData().nLevel;
                                      if (const int least = utils::getParaValue(kFundVipParameter); vip < least)
                                          return UIMgr().toast(getText("benefit_center_act01_text01", least));
                                      if (product)
                                          iapManager().purchase(*product);
                                  }));
        drawGrowthFund(panel);
    }

    void drawGrowthFund(Node& panel) {
        const bool isBought = benefitMgr().isBenefitOpen(kGrowthFund);
        WidgetsOf(panel).setShown("Button_buy", !isBought);
        WidgetsOf(panel).setShown("Image_purchased", isBought);
        fillList(panel, benefitMgr().getBenefitListByType(kGrowthFund));
    }

    // The training camp.

    void buildSeries(Node& panel) {
        const int base = SheetRow::get(kSeries).id_seriestask();
        WidgetsOf widgets(panel);
        for (int day = 1; day <= kCampDays; ++day) {
            const auto* row = table::benefit_benefit_seriestask::find(base * 100 + day);
            widgets.setText(fmt::format("Button_day{}", day), row ? row->high_title() : "");
            widgets.setOnTap(fmt::format("Button_day{}", day), bind([this, day] { selectDay(day); }));
        }
        for (int group = 1; group <= kGroups; ++group)
            widgets.setOnTap(fmt::format("Button_group{}", group), bind([this, group] { selectGroup(group); }));
        widgets.setOnTap("Button_box", bind([this] { claimCampChest(); }));
        selectDay(1);
        drawCampChest();
    }

    static bool isDayOpen(int day) {
        const proto::BeneSubSheet* found = benefitMgr().findDay(kSeries * 10 + day);
        return found && found->nState != BENEFIT_SHEET_STATE_Hide;
    }

    void selectDay(int day) {
        Node* panel = panelOf(kSeries);
        if (!panel)
            return;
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
        selectGroup(1);
        refreshBadges();
        scrollListsToTop();
    }

    void selectGroup(int group) {
        Node* panel = panelOf(kSeries);
        if (!panel || _day == 0)
            return;
        _series = kSeries * 100 + _day * 10 + group;
        for (int each = 1; each <= kGroups; ++each)
            WidgetsOf(*panel)
                .button(fmt::format("Button_group{}", each))
                .setFrame(each == group ? "ghjm_button02b.png" : "ghjm_button02a.png");
        fillSeries();
    }

    void fillSeries() {
        Node* panel = panelOf(kSeries);
        if (!panel || _series == 0)
            return;
        fillList(*panel, isDayOpen(_series / 10 % 10) ? benefitMgr().getSeriesTask(_series) : BenefitMgr::Items{});
    }

    static void sendCampChest() {
        networkManager().send2Socket(proto::CSGetBenefitRewordReq{.bTask = 0, .nID = kSeries});
    }

    /// Asks first while goals of the camp wait to be claimed.
    void claimCampChest() {
        if (!benefitMgr().isHaveNotGetRewardByType(kSeries))
            return sendCampChest();
        UIMgr().showMessageBox(getText("benefit_newbiecamp_rewardconfirm"), bind([] { sendCampChest(); }));
    }

    void drawCampChest() {
        Node* panel = panelOf(kSeries);
        const proto::BeneProgress* chest = benefitMgr().findProgress(kSeries);
        if (!panel || !chest)
            return;
        WidgetsOf widgets(*panel);
        widgets.setText("Text_progress", formatText("%s/%s", chest->nValue, chest->nMax));
        widgets.bar("Bar_progress").setFraction(rules::taskFraction(chest->nValue, chest->nMax));
        widgets.setText("Text_boxcount", "x" + std::to_string(chest->nValue));
    }

    // Per frame: the closing times, the camp's chest and the wheel.

    /// The texts change with the clock's second, and the wheel's buttons with its spin; the light steps every frame.
    void tick(Seconds elapsed) {
        if (const int second = now(); second != _shownSecond) {
            _shownSecond = second;
            refreshTimes();
        }
        stepSpin(elapsed);
    }

    /// A countdown's text, built only when its duration text changes: a long one reads the same for many seconds.
    void showTime(const WidgetsOf& widgets, std::string_view name, int key, int seconds,
                  std::string (*compose)(const std::string&)) {
        std::string time = utils::durationText(seconds);
        std::string& shown = _shownTimes[key];
        if (time == shown)
            return;
        shown = std::move(time);
        widgets.setText(name, compose(shown));
    }

    void refreshTimes() {
        for (const auto& [sheet, handle] : _panels) {
            Node* panel = handle.get();
            if (!panel || !panel->isVisible())
                continue;
            const proto::BeneSheet* state = benefitMgr().findSheet(sheet);
            const int left = state ? state->nCloseTS - now() : 0;
            WidgetsOf widgets(*panel);
            if (Node* time = panel->find<Node>("Panel_time")) {
                time->setVisible(left > 0);
                if (left > 0)
                    showTime(widgets, "Text_time", sheet, left,
                             [](const std::string& time) { return getText("EndInTips") + time; });
            }
            if (sheet == kSeries) {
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

    // The lucky wheel.

    static constexpr int kSlots = rules::WheelSpin::kSlots;

    void buildWheel(Node& panel) {
        // Loaded now, so that a spin's steps load nothing.
        audio().preloadSound("sound/benefit_wheel_scrolling.wav");
        audio().preloadSound("sound/benefit_wheel_end.wav");
        WidgetsOf widgets(panel);
        widgets.setText("Text_one", utils::thousands(utils::getParaValue(kOneSpinParameter)));
        widgets.setText("Text_ten", utils::thousands(utils::getParaValue(kTenSpinsParameter)));
        widgets.setOnTap("Button_free", bind([] { spin(true, 1); }));
        widgets.setOnTap("Button_one", bind([] { spin(false, 1); }));
        widgets.setOnTap("Button_ten", bind([] { spin(false, 10); }));
        // On a short screen the ring shrinks into the room that it has.
        Node& ring = panel.get("Panel_wheel");
        ring.setScale(std::min(1.0, panel.get("Panel_ring").size().height / ring.size().height));
        drawWheel(panel);
    }

    static void spin(bool isFree, int count) {
        networkManager().send2Socket(proto::CSBenefitWheelReq{.bFree = static_cast<int8_t>(isFree), .nCount = count});
    }

    /// Lays the day's prizes out at random round the ring, once for each day index.
    void drawWheel(Node& panel) {
        const LuckyWheel& wheel = benefitMgr().wheel();
        WidgetsOf widgets(panel);
        widgets.setText("Text_left", getText("benefit_luckywheel_title2", wheel.wheelNum));
        if (wheel.wheelDay == _wheelDay)
            return;
        const bool isFirst = _wheelDay == 0;
        _wheelDay = wheel.wheelDay;
        const auto* day = table::benefit_benefit_wheel::find(100 + wheel.wheelDay);
        const auto* drop = day ? table::drop_data::find(day->dropid()) : nullptr;
        if (!drop) {
            // A day without prizes shows none, as at the opening: the last day's leave the ring, and a spin on them
            // stops.
            if (!isFirst)
                clearWheel(panel);
            return;
        }
        std::vector<std::pair<int, int>> prizes;
        for (size_t entry = 0; entry < drop->items().size() && entry < drop->num().size(); ++entry)
            prizes.emplace_back(drop->items()[entry], drop->num()[entry]);
        _slots.clear();
        while (!prizes.empty() && _slots.size() < kSlots) {
            const auto taken = prizes.begin() + _random.between(0, static_cast<int>(prizes.size()) - 1);
            _slots.push_back(*taken);
            prizes.erase(taken);
        }
        _slotNodes.clear();
        for (int slot = 1; slot <= kSlots; ++slot)
            _slotNodes.emplace_back(panel.get(fmt::format("Tile_slot{}", slot)));
        for (size_t slot = 0; slot < _slots.size(); ++slot) {
            auto& tile = panel.get<ItemTile>(fmt::format("Tile_slot{}", slot + 1));
            const auto [item, count] = _slots[slot];
            tile.showGoods(item, count);
            tile.setOnClick(bind([item] {
                if (const auto goods = utils::findGoods(item))
                    UIMgr().toast(goods->name, goods->icon);
            }));
        }
    }

    void clearWheel(Node& panel) {
        _slots.clear();
        _spin.reset();
        _isBlinking = false;
        if (Node* light = _light.get()) {
            light->stopAllActions();
            light->setVisible(false);
        }
        for (int slot = 1; slot <= kSlots; ++slot) {
            auto& tile = panel.get<ItemTile>(fmt::format("Tile_slot{}", slot));
            tile.showPicture("");
            tile.setOnClick({});
        }
        enableWheel(panel);
    }

    /// The buttons follow the spin and the counters; they change no text.
    void enableWheel(Node& panel) {
        const LuckyWheel& wheel = benefitMgr().wheel();
        const int freeLeft = wheel.nWheelFreeTS - now();
        WidgetsOf widgets(panel);
        const auto enable = [&](std::string_view name, bool isShown, bool isEnabled) {
            Button& button = widgets.button(name);
            button.setVisible(isShown);
            button.setEnabled(isEnabled);
            button.setGrey(!isEnabled);
        };
        enable("Button_free", freeLeft < 0, freeLeft < 0 && !_spin && wheel.wheelNum >= 1);
        enable("Button_one", freeLeft >= 0, freeLeft >= 0 && !_spin && wheel.wheelNum >= 1);
        enable("Button_ten", true, !_spin && wheel.wheelNum >= 10);
        widgets.setShown("Text_free", freeLeft > 0 && !_spin);
    }

    void tickWheel(Node& panel) {
        enableWheel(panel);
        const LuckyWheel& wheel = benefitMgr().wheel();
        const int freeLeft = wheel.nWheelFreeTS - now();
        const int flushLeft = wheel.nWheelFlushTS - now();
        WidgetsOf widgets(panel);
        showTime(widgets, "Text_refresh", kWheel * 10, std::max(flushLeft, 0),
                 [](const std::string& time) { return getText("benefit_luckywheel_title3", time); });
        if (freeLeft > 0)
            showTime(widgets, "Text_free", kWheel * 10 + 1, freeLeft,
                     [](const std::string& time) { return getText("benefit_luckywheel_title1", time); });
    }

    void startSpin(const proto::SCBenefitWheelResp& answer) {
        Node* panel = panelOf(kWheel);
        // A day without prizes in the tables lays out no ring, and nothing turns on it.
        if (!panel || _slots.empty())
            return;
        _granted = answer.vItems;
        _prizeSlot = 1;
        if (!answer.vItems.empty())
            for (size_t slot = 0; slot < _slots.size(); ++slot)
                if (_slots[slot].first == answer.vItems.front().nItemID) {
                    _prizeSlot = static_cast<int>(slot) + 1;
                    break;
                }
        Node& light = panel->get("Image_light");
        _light = light;
        light.stopAllActions();
        light.setVisible(true);
        _spin = rules::WheelSpin{};
        _spinClock = 0s;
        enableWheel(*panel);
    }

    void stepSpin(Seconds elapsed) {
        if (!_spin || !_light.get() || _slotNodes.size() != kSlots)
            return;
        _spinClock += elapsed;
        if (_spinClock.count() * 1000 < _spin->intervalMs)
            return;
        _spinClock = 0s;
        _lightSlot = _lightSlot == 1 ? kSlots : _lightSlot - 1;
        Node& light = *_light;
        if (Node* slot = _slotNodes.at(static_cast<size_t>(_lightSlot - 1)).get())
            light.setPosition(slot->position());
        audio().playSound("sound/benefit_wheel_scrolling.wav");
        if (!rules::stepWheel(*_spin, _lightSlot == _prizeSlot))
            return;
        _spin.reset();
        if (Node* panel = panelOf(kWheel))
            enableWheel(*panel);
        _isBlinking = true;
        audio().playSound("sound/benefit_wheel_end.wav");
        light.runAction(act::sequence(act::blink(2s, 10), act::show(), act::call(bind([this] {
                                          _isBlinking = false;
                                          route::RewardView rewards;
                                          for (const auto& item : _granted)
                                              rewards.rewards.push_back({item.nItemID, item.nCnt});
                                          UIMgr().pushView(std::move(rewards));
                                      }))));
    }

    // Changes.

    Node* panelOf(int sheet) const {
        const auto found = _panels.find(sheet);
        return found == _panels.end() ? nullptr : found->second.get();
    }

    void onRefresh(int sheet) {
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
        std::erase_if(_tabs, [this](int each) {
            const proto::BeneSheet* state = benefitMgr().findSheet(each);
            if (state && state->nState != BENEFIT_SHEET_STATE_Hide)
                return false;
            tab(each).removeFromParent();
            if (Node* panel = panelOf(each))
                panel->setVisible(false);
            return true;
        });
        if (_tabs.size() != before && !_tabs.empty())
            select(_tabs.front());
        refreshBadges();
    }

    void refreshBadges() {
        for (const int sheet : _tabs)
            tab(sheet).get<Badge>("Badge_count").setCount(benefitMgr().getBenefitRewardNumByType(sheet));
        Node* panel = panelOf(kSeries);
        if (!panel)
            return;
        for (int day = 1; day <= kCampDays; ++day)
            panel->get<Badge>(fmt::format("Badge_day{}", day))
                .setCount(isDayOpen(day) ? benefitMgr().getSeriesCanGetRewardNumByDay(kSeries * 10 + day) : 0);
        for (int group = 1; group <= kGroups; ++group) {
            const int series = kSeries * 100 + _day * 10 + group;
            panel->get<Badge>(fmt::format("Badge_group{}", group))
                .setAlert(_day > 0 && isDayOpen(_day) && benefitMgr().getSeriesCanGetRewardNumByType(series) > 0);
        }
    }

    static constexpr int kCampDays = 5, kGroups = 3;

    std::vector<int> _tabs;
    int _chosen = 0;
    std::map<int, Handle<Node>> _panels;
    int _day = 0;
    int _series = 0;

    std::vector<std::pair<int, int>> _slots;
    int _wheelDay = 0;
    int _lightSlot = kSlots;
    int _prizeSlot = 1;
    std::optional<rules::WheelSpin> _spin;
    Seconds _spinClock{};
    bool _isBlinking = false;
    std::vector<proto::itemData> _granted;
    std::vector<Handle<Node>> _slotNodes;
    Handle<Node> _light;
    int _shownSecond = -1;
    std::map<int, std::string> _shownTimes;
    Random _random{0x77686565};
};
REGISTER_VIEW(MainBenefit);

} // namespace brim
