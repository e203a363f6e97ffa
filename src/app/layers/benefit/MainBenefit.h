#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/data/benefit/BenefitMgr.h"
#include "app/rules/benefits.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/list/BaseScrollView.h"
#include "platform/base/Random.h"
#include "protocol/benefit.h"

namespace brim {

namespace route {
struct MainBenefit;
} // namespace route

/// The benefit centre: a tab for each sheet that shows, and under them the chosen sheet's goals, the growth fund,
/// the training camp or the lucky wheel. A page is built when its tab is first chosen. The training camp is written
/// in `BenefitCamp.cpp` and the lucky wheel in `BenefitWheel.cpp`.
class MainBenefit final : public BasicLayer {
public:
    void open(const route::MainBenefit&);

    /// A goal's row, which keeps the goal's id and finds it at each drawing.
    class BenefitRowCellData final : public CellData<int> {
    public:
        BenefitRowCellData(int id, MainBenefit& screen) : CellData(id), _screen(screen) {}
        void refresh(WidgetsOf row) override { _screen.drawRow(row, _data); }

    private:
        MainBenefit& _screen;
    };

private:
    static constexpr int kGrowthFund = 1, kSeries = 5, kWheel = 9;
    static constexpr int kCampDays = 5, kGroups = 3;
    static constexpr int kSlots = rules::WheelSpin::kSlots;

    static int now();

    Node& tab(int sheet) const;
    void addTab(int sheet);
    void drawTab(int sheet, bool isChosen);
    void select(int sheet);
    void scrollListsToTop();
    void buildPanel(int sheet);
    Node* panelOf(int sheet) const;

    // Goals.
    void fillList(Node& panel, const BenefitMgr::Items& items);
    void drawRow(WidgetsOf row, int id);
    void go(int kind, int buildingType);

    // The growth fund.
    void buildGrowthFund(Node& panel);
    void drawGrowthFund(Node& panel);

    // The training camp.
    void buildSeries(Node& panel);
    static bool isDayOpen(int day);
    static void sendCampChest();
    void selectDay(int day);
    void selectGroup(int group);
    void fillSeries();
    /// Asks first while goals of the camp wait to be claimed.
    void claimCampChest();
    void drawCampChest();

    // Per frame: the closing times, the camp's chest and the wheel.
    /// The texts change with the clock's second, and the wheel's buttons with its spin; the light steps every frame.
    void tick(Seconds elapsed);
    /// A countdown's text, built only when its duration text changes: a long one reads the same for many seconds.
    void showTime(const WidgetsOf& widgets, std::string_view name, int key, int seconds,
                  std::string (*compose)(const std::string&));
    void refreshTimes();

    // The lucky wheel.
    void buildWheel(Node& panel);
    /// Lays the day's prizes out at random round the ring, once for each day index.
    void drawWheel(Node& panel);
    void clearWheel(Node& panel);
    /// The buttons follow the spin and the counters; they change no text.
    void enableWheel(Node& panel);
    void tickWheel(Node& panel);
    void startSpin(const proto::SCBenefitWheelResp& answer);
    void stepSpin(Seconds elapsed);

    // Changes.
    void onRefresh(int sheet);
    void refreshBadges();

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

} // namespace brim
