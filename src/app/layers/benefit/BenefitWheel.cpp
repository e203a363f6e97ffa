/*
 * The buttons only send a request; the answer enters at `startSpin`, which picks the target slot,
 * and `stepSpin` then moves the light until the rule ends the spin, the light blinks and the
 * rewards open. `drawWheel` must have filled `_slots` and `_slotNodes` before, or no spin starts.
 * While `_spin` holds a value the wheel is turning and `enableWheel` keeps the buttons disabled.
 * `tickWheel` refreshes the buttons and the countdowns.
 */
#include "app/layers/benefit/MainBenefit.h"

#include "app/net/NetworkManager.h"
#include "app/routes/rewards.h"
#include "app/ui/WidgetsOf.h"
#include "app/ui/components/ItemTile.h"
#include "app/util/itemTexts.h"
#include "app/util/numbers.h"
#include "app/util/parameters.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "tables/benefit_benefit_wheel.h"
#include "tables/drop_data.h"

// The lucky wheel: the day's prizes round a ring, the free, single and tenfold spins, and the light that runs round
// and slows down onto the prize.
namespace brim {
namespace {

constexpr int kOneSpinParameter = 136, kTenSpinsParameter = 137;

void spin(bool isFree, int count) {
    networkManager().send2Socket(proto::CSBenefitWheelReq{.bFree = static_cast<int8_t>(isFree), .nCount = count});
}

} // namespace

void MainBenefit::buildWheel(Node& panel) {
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
    // The cap at 1 keeps the ring from growing: a ring 600 high in a room of 480 is scaled to 0.8,
    // and in a room of 700 it stays as it is.
    ring.setScale(std::min(1.0, panel.get("Panel_ring").size().height / ring.size().height));
    drawWheel(panel);
}

void MainBenefit::drawWheel(Node& panel) {
    const LuckyWheel& wheel = benefitMgr().wheel();
    WidgetsOf widgets(panel);
    widgets.setText("Text_left", getText("benefit_luckywheel_title2", wheel.wheelNum));
    // The ring is shuffled when it is filled, so filling it again on the same day would move the
    // prizes about. The count of spins above is still refreshed at each call.
    if (wheel.wheelDay == _wheelDay)
        return;
    // Zero means that no day has been drawn yet. It has to be read before the next line overwrites
    // it.
    const bool isFirst = _wheelDay == 0;
    _wheelDay = wheel.wheelDay;
    // Day 3 reads row 103, whose drop id leads to the prizes.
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
    // Items and counts are parallel columns; entries past the end of the shorter one are left out.
    for (size_t entry = 0; entry < drop->items().size() && entry < drop->num().size(); ++entry)
        prizes.emplace_back(drop->items()[entry], drop->num()[entry]);
    _slots.clear();
    while (!prizes.empty() && _slots.size() < kSlots) {
        // Each draw takes an entry out of the pool, so no entry fills two slots. If there are more
        // entries than slots, those still in the pool do not appear.
        const auto taken = prizes.begin() + _random.between(0, static_cast<int>(prizes.size()) - 1);
        _slots.push_back(*taken);
        prizes.erase(taken);
    }
    _slotNodes.clear();
    // Tiles are numbered from 1 and the vector from 0, hence the `- 1` wherever `_lightSlot`
    // indexes it.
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

void MainBenefit::clearWheel(Node& panel) {
    _slots.clear();
    // Has to come before `enableWheel` below, which would otherwise still see a spin and keep the
    // buttons disabled.
    _spin.reset();
    // Cleared by hand, because stopping the light's actions also drops the final step that would
    // clear it.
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

void MainBenefit::enableWheel(Node& panel) {
    const LuckyWheel& wheel = benefitMgr().wheel();
    // Time left until the free spin. Below zero the free button takes the place of the single one;
    // at exactly zero the single button still shows, but the countdown is already hidden.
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

void MainBenefit::tickWheel(Node& panel) {
    // Repeated at each tick, so that the free button appears once its time has passed, without a
    // new message.
    enableWheel(panel);
    const LuckyWheel& wheel = benefitMgr().wheel();
    const int freeLeft = wheel.nWheelFreeTS - now();
    const int flushLeft = wheel.nWheelFlushTS - now();
    WidgetsOf widgets(panel);
    // A reset time that has passed shows as zero and not as a negative time.
    showTime(widgets, "Text_refresh", kWheel * 10, std::max(flushLeft, 0),
             [](const std::string& time) { return getText("benefit_luckywheel_title3", time); });
    if (freeLeft > 0)
        showTime(widgets, "Text_free", kWheel * 10 + 1, freeLeft,
                 [](const std::string& time) { return getText("benefit_luckywheel_title1", time); });
}

void MainBenefit::startSpin(const proto::SCBenefitWheelResp& answer) {
    Node* panel = panelOf(kWheel);
    // A day without prizes in the tables lays out no ring, and nothing turns on it.
    if (!panel || _slots.empty())
        return;
    _granted = answer.vItems;
    // The light stops at the first slot that holds the answer's first item, compared by id and not
    // by count. For a tenfold spin, too, only the first item decides. Slot 1 serves when the
    // answer is empty or the item is not on the ring.
    _prizeSlot = 1;
    if (!answer.vItems.empty())
        for (size_t slot = 0; slot < _slots.size(); ++slot)
            if (_slots[slot].first == answer.vItems.front().nItemID) {
                _prizeSlot = static_cast<int>(slot) + 1;
                break;
            }
    Node& light = panel->get("Image_light");
    _light = light;
    // Ends a blink still running from the last spin, whose closing step would open the rewards in
    // the middle of this one.
    light.stopAllActions();
    // It comes out where the last spin left it: on the last slot before the first, whose first step is one back.
    if (Node* slot = _slotNodes.size() == kSlots ? _slotNodes.at(static_cast<size_t>(_lightSlot - 1)).get() : nullptr)
        light.setPosition(slot->position());
    // A blink that was cut short may have left the light hidden.
    light.setVisible(true);
    _spin = rules::WheelSpin{};
    _spinClock = 0s;
    enableWheel(*panel);
}

void MainBenefit::stepSpin(Seconds elapsed) {
    if (!_spin || !_light.get() || _slotNodes.size() != kSlots)
        return;
    _spinClock += elapsed;
    // The clock counts seconds and the interval milliseconds: 0.05 s is 50, enough for an interval
    // of 50. The clock then restarts from zero, so a long frame makes one step and its surplus is
    // dropped.
    if (_spinClock.count() * 1000 < _spin->intervalMs)
        return;
    _spinClock = 0s;
    // The light runs towards lower numbers: 3, 2, 1, then round to `kSlots`.
    _lightSlot = _lightSlot == 1 ? kSlots : _lightSlot - 1;
    Node& light = *_light;
    if (Node* slot = _slotNodes.at(static_cast<size_t>(_lightSlot - 1)).get())
        light.setPosition(slot->position());
    audio().playSound("sound/benefit_wheel_scrolling.wav");
    // The rule is told whether the light now stands on the prize. The light has already moved by
    // then, so when the rule ends the spin it rests where it is.
    if (!rules::stepWheel(*_spin, _lightSlot == _prizeSlot))
        return;
    // Reset first, since the buttons stay disabled as long as `_spin` has a value.
    _spin.reset();
    if (Node* panel = panelOf(kWheel))
        enableWheel(*panel);
    _isBlinking = true;
    audio().playSound("sound/benefit_wheel_end.wav");
    // The `show` after the blink makes sure that the light ends visible. The rewards come last,
    // from the items that `startSpin` kept in `_granted`.
    light.runAction(act::sequence(act::blink(2s, 10), act::show(), act::call(bind([this] {
                                      _isBlinking = false;
                                      route::RewardView rewards;
                                      for (const auto& item : _granted)
                                          rewards.rewards.push_back({item.nItemID, item.nCnt});
                                      UIMgr().pushView(std::move(rewards));
                                  }))));
}

} // namespace brim
