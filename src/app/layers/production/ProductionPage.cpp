/*
 * Runs the page shared by production screens: a strip of units, a large picture of the chosen one,
 * and either a quantity panel with its bill or the progress of a running batch. initPage must come
 * first, as it fills the rows and the slot that the other methods use. _chosen links the strip,
 * the picture and the bill; taps and gestures change it, and choiceShip redraws what depends on
 * it. Subclasses provide the cap, the attributes and the sending, while a timer calls
 * doPanelBuilding each second to follow the batch and close the page when it ends.
 */
#include "app/layers/production/ProductionPage.h"

#include <ranges>

#include "app/config/guide/guideConfig.h"
#include "app/config/ui/ships.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/player/credits.h"
#include "app/routes/common.h"
#include "app/routes/guide.h"
#include "app/ui/components/CostLine.h"
#include "app/ui/components/QuantityPicker.h"
#include "app/ui/components/StartButtons.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/util/numbers.h"
#include "app/util/times.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/text/Fonts.h"
#include "protocol/city.h"

namespace brim {
namespace {

/// While the guide runs, every batch takes this long.
constexpr double kGuideBatchSeconds = 3;
/// The strip and the picture take no drag that starts this near the foot or the head of the screen.
constexpr double kTouchFoot = 320;
constexpr double kTouchHead = 160;
// One half of the float; the same vector is run backwards for the other half, so the picture
// returns to where it began.
constexpr Vec2 kFloat{0, 10};
constexpr Seconds kFloatTime = 1s;

// Tags that let one of the picture's actions be stopped while the others go on, such as ending a
// fade without ending the float.
enum PictureAction { kFloating = 1, kScaling, kFading };

BaseScrollView& strip(const Node& page) {
    return page.get<BaseScrollView>("ListView_ships");
}

} // namespace

// Closes at once when the slot has no production data or there are no rows, because the chosen
// ship is always looked up in _rows and an empty list would have none.
void ProductionPage::initPage(std::string_view layoutName, int slot, std::vector<const ShipRow*> rows) {
    initFullUI(layoutName);
    _slot = slot;
    _rows = std::move(rows);
    const proto::ProductBuItem* line = buildingMgr().getProBuildingData(slot);
    if (!line || _rows.empty())
        return close();
    _batchLimit = line->nPdMax;
    if (const BuildingRecord* building = buildingMgr().getBuildingDataByPos(slot))
        setText("Text_title", building->buildName());
    // A batch whose time has run out when the screen opens waits only to be collected.
    if (const auto work = cdMgr().find(line->nPdCDID); work && work->nLeftTime > 0)
        _cdID = line->nPdCDID;

    // The resting place and scale are read before any action runs on the picture. Read later, they
    // could be values from the middle of a float or a scaling.
    const Image& picture = image("Image_ship");
    _pictureHome = picture.position();
    _pictureScale = picture.scale().x;
    // The knob moves only to a typed count: it stays where the finger lets it go and where minus and plus leave it.
    get<QuantityPicker>("Panel_quantity").setStepsMoveSlider(false);
    get<QuantityPicker>("Panel_quantity").setSliderKeepsPlace(true);
    get<QuantityPicker>("Panel_quantity").setOnChange(bind([this] { refreshCount(); }));
    onTap("Button_train", [this] { train(); });
    onTap("Button_trainnow", [this] { trainNow(); });
    onTap("Button_finish", [this] { UIMgr().pushView(route::BuyConfirmCDCreditLayer{.cdID = _cdID}); });

    // False means that the batch ended and close has been called, so the strip and the timer are
    // not set up.
    if (!doPanelBuilding())
        return;
    fillListView();
    // The result is not needed here, as the call itself closes the page when the batch is over.
    every(1s, [this] { doPanelBuilding(); });
    needSimpleGesture();
}

bool ProductionPage::isUnlocked(const ShipRow& ship) const {
    return buildingMgr().isShipUnlocked(ship.id());
}

// Returns a copy of the slot's state with its limit replaced by the one read on opening, so the
// caps worked out by subclasses use that limit.
proto::ProductBuItem ProductionPage::production() const {
    proto::ProductBuItem production = buildingMgr().getProStateByPos(_slot);
    production.nPdMax = _batchLimit;
    return production;
}

int64_t ProductionPage::count() const {
    return get<QuantityPicker>("Panel_quantity").value();
}

// Sends the chosen unit and the count in the picker at this moment; bRMB is 0 for ordinary
// training and 1 for training at once.
void ProductionPage::send(int bRMB) const {
    networkManager().send2Socket(proto::CSBdProduceReq{
        .nPos = _slot, .nForceType = chosen().id(), .nProdValue = static_cast<int>(count()), .bRMB = bRMB});
}

void ProductionPage::showBars(std::span<const rules::Attribute> attributes, std::span<const std::string_view> names) {
    // Stops at the shorter of the two lists, so an attribute without a name, or a name without an
    // attribute, is left out rather than read past the end.
    for (size_t i = 0; i < std::min(attributes.size(), names.size()); ++i) {
        setText(fmt::format("Text_{}", names[i]), utils::abbreviate(attributes[i].value));
        bar(fmt::format("Bar_{}", names[i])).setFraction(attributes[i].fraction());
    }
}

void ProductionPage::finish() {
    audio().playSound("sound/city_shiptrain.wav");
    close();
}

// Sends the guide's message whenever the page is left, whether or not a batch was started.
void ProductionPage::onExit() {
    BasicLayer::onExit();
    eventMgr().sendMessage(event::GUIDE_END, guideConfig::CloseTrainingViewEnd);
}

/// A ship or defence of the strip; a tap chooses it.
class ProductionPage::ShipCellData final : public CellData<size_t> {
public:
    // Keeps an index and a reference to the page, so the row is looked up again at each refresh
    // and _rows must not shrink while the cells exist.
    ShipCellData(size_t index, ProductionPage& page) : CellData(index), _page(page) {}

    void refresh(WidgetsOf cell) override {
        _page.showCell(cell.root(), *_page._rows[_data]);
        // The handler is set at each refresh with this cell's own index. It moves _chosen first,
        // as choiceShip reads it, and choiceShip refills the strip to move the mark.
        dynamic_cast<Widget&>(cell.root()).setOnClick(_page.bind([&page = _page, index = _data] {
            page._chosen = index;
            page.jumpToByShip(index);
            page.choiceShip();
        }));
    }

private:
    ProductionPage& _page;
};

void ProductionPage::fillListView() {
    BaseScrollView& list = strip(layout());
    // The strip takes no touches of its own; dragBy scrolls it from the page's gestures, so that
    // strip and picture move under one control.
    list.setTouchEnabled(false);
    list.clear();
    // The first row stands at the strip's start; only the end has room to spare.
    for (size_t index = 0; index < _rows.size(); ++index)
        list.addData<ShipCellData>("Panel_cell", index, *this);
    for (size_t i = 0; i < kSpacers; ++i)
        list.addData<BannerCellData>("Panel_spacer");
    // The cells must be in place before choiceShip, which refills them, and _chosen must be
    // settled by choiceShip before the strip jumps to it.
    list.refresh();
    choiceShip(true);
    jumpToByShip(_chosen);
}

void ProductionPage::showCell(Node& cell, const ShipRow& ship) const {
    const WidgetsOf row(cell);
    // A locked unit stays in the strip and can be chosen, but its icon is grey and its tier takes
    // the "short" style.
    const bool isOpen = isUnlocked(ship);
    row.setImage("Image_icon", fmt::format("{}.png", ship.img_resource()));
    row.image("Image_icon").setGrey(!isOpen);
    row.setText("Text_cellTier", uiConfig::luoMaNumber[ship.ship_tier()], isOpen ? "text" : "short");
    row.setShown("Image_choice", isMarked(ship));
}

void ProductionPage::choiceShip(bool isOpening) {
    if (isOpening) {
        // Opens on the last unlocked row, searched from the end, or on the first row when none is
        // unlocked. With six rows and index 3 the last one open, the search stops two steps in;
        // rend minus that is 4, and 4 - 1 gives 3.
        const auto lastOpen = std::ranges::find_if(_rows | std::views::reverse,
                                                   [this](const ShipRow* ship) { return isUnlocked(*ship); });
        _chosen = lastOpen == _rows.rend() ? 0 : static_cast<size_t>(_rows.rend() - lastOpen - 1);
    }
    // While the guide runs, the first row is forced on each choice, not only on opening.
    if (!guideManager().guideIsEnd())
        _chosen = 0;
    const ShipRow& ship = chosen();
    const bool isOpen = isUnlocked(ship);

    Image& picture = image("Image_ship");
    // The float moves by relative steps, so it is stopped and the picture put back first. Starting
    // again from a half-raised position would let the picture drift with each choice.
    picture.stopAction(kFloating);
    picture.setPosition(_pictureHome);
    picture.setFrame(fmt::format("{}_large.png", ship.img_resource()));
    picture.setGrey(!isOpen);
    picture.runAction(act::forever(act::sequence(act::moveBy(kFloatTime, kFloat), act::moveBy(kFloatTime, -kFloat))),
                      kFloating);

    setImage("Image_job", uiConfig::shipJobIcon[ship.Job()]);
    setText("Text_name", ship.ship_name());
    setText("Text_tier", uiConfig::luoMaNumber[ship.ship_tier()]);
    setText("Text_owned", getText("production_owned", utils::thousands(ownedOf(ship))));
    showAttributes(ship);
    markCells();
    // The order matters: this shows the panels by lock state alone, and doPanelBuilding then hides
    // them if a batch runs and sets the footer by whether Panel_bottom is still visible.
    doPanelNumselection(ship);
    doPanelBuilding();
    scaleNormalAction();
}

void ProductionPage::markCells() {
    strip(layout()).refill();
}

void ProductionPage::doPanelNumselection(const ShipRow& ship) {
    const bool isOpen = isUnlocked(ship);
    for (const auto name : {"Panel_numselection", "Panel_bottom"})
        setShown(name, isOpen);
    setShown("Panel_lock", !isOpen);
    if (!isOpen) {
        const BuildingRecord* building = buildingMgr().getBuildingDataByPos(_slot);
        // The building may be missing, in which case its name is left empty and the level needed
        // is still given.
        setText("Text_lock", getText(lockTextKey(), building ? building->buildName() : "",
                                     buildingMgr().shipUnLockLevel(ship.id())));
    }

    const int cap = capOf(ship);
    auto& picker = get<QuantityPicker>("Panel_quantity");
    // The minus button stops at 2 and the slider at 1, as the players know them; a count may still be typed as 0.
    picker.setLimits(
        {.least = 0, .most = cap, .minusFloor = 2, .sliderFloor = 1, .sliderRounding = Slider::Rounding::Down});
    // Each newly chosen unit starts at the largest batch possible. The bill is then redrawn
    // outright, since the unit's costs differ even when the count happens to be the same.
    picker.setValue(cap);
    refreshCount();
}

// Works out cost, time and price for the current unit and count. It runs on each change of the
// picker and each new choice, and closes the page if the slot's production data is gone.
void ProductionPage::refreshCount() {
    const proto::ProductBuItem* line = buildingMgr().getProBuildingData(_slot);
    if (!line)
        return close();
    const ShipRow& ship = chosen();
    rules::Bill bill = rules::batchBill(ship, static_cast<int>(count()), *line);
    if (!guideManager().GuideOver())
        bill.seconds = kGuideBatchSeconds;
    // Remembered for trainNow, so the price that is charged is the one last shown. It is worked
    // out against the resources now held.
    _priceNow = bill.price(utils::resourcesHeld());
    // The line gets the cost of the whole batch and that of a single unit.
    get<CostLine>("Panel_cost").show(bill.cost(), rules::batchBill(ship, 1, *line).cost());
    get<StartButtons>("Panel_bottom").show(bill.seconds, _priceNow);
}

// Returns false only when the batch has ended and the page is closing. Without a batch, _cdID is 0
// and the quantity panels stay; with one, they are hidden and the progress is updated.
bool ProductionPage::doPanelBuilding() {
    const auto work = _cdID != 0 ? cdMgr().find(_cdID) : nullptr;
    const bool isRunning = work && work->nLeftTime > 0;
    setShown("Panel_building", isRunning);
    setShown("Button_finish", isRunning);
    // A locked unit has no button: the bar goes, and keeps its room so that the picture above stands still.
    node("Panel_footer").setOpacity(isRunning || node("Panel_bottom").isVisible() ? kOpaque : 0);
    if (_cdID == 0)
        return true;
    if (!isRunning) {
        // The batch is done: the city collects it.
        close();
        return false;
    }
    // Repeated on each call, because doPanelNumselection may have shown these panels again for a
    // newly chosen unit.
    for (const auto name : {"Panel_numselection", "Panel_bottom", "Panel_lock"})
        setShown(name, false);
    // The exchange gives false just once, so the batch's name and picture are set on the first
    // pass and later ticks change only time, bar and price. If its row is not found, the text is
    // empty and the image hidden.
    if (!std::exchange(_isBatchShown, true)) {
        const proto::ProductBuItem* line = buildingMgr().getProBuildingData(_slot);
        const ShipRow* batch = line ? ShipRow::find(line->nPdExlID) : nullptr;
        setText("Text_batch", batch ? getText("production_batch", batch->ship_name(), line->nPdNum) : "");
        setImage("Image_building", batch ? fmt::format("{}.png", batch->img_resource()) : "");
        setShown("Image_building", batch);
    }
    // Rounds down: 59.8 seconds left are shown as 59.
    setText("Text_left", utils::durationText(std::floor(work->nLeftTime)));
    bar("Bar_progress").setFraction(work->fraction());
    // The price follows the time still to run: a batch of 600 seconds with 450 done is priced for
    // 150.
    setText("Text_price", utils::thousands(rules::creditsToFinish(work->nAllTime - work->nCurFinTime)));
    return true;
}

void ProductionPage::jumpToByShip(size_t index) {
    BaseScrollView& list = strip(layout());
    // The rule counts rows from 1, hence the added one; rowAt takes it off again on the way back.
    list.scrollToPercentFromStart(rules::stripPercent(static_cast<int>(index) + 1, static_cast<int>(_rows.size())));
    // The resting offset from which the next drag is measured, so it has to be renewed after each
    // jump.
    _stripHome = list.offset().x;
}

bool ProductionPage::stripRunsFromRight() {
    return fonts().readsRightToLeft();
}

size_t ProductionPage::rowAt(double percent) const {
    return static_cast<size_t>(rules::stripRow(percent, static_cast<int>(_rows.size())) - 1);
}

void ProductionPage::scaleSmallAction() {
    Image& picture = image("Image_ship");
    // A fade still running would raise the opacity again after it is lowered here.
    picture.stopAction(kFading);
    picture.setOpacity(uiConfig::shipChoiceOpacity);
    picture.runAction(act::scaleTo(uiConfig::shipChoiceScaleTime, _pictureScale * uiConfig::shipChoiceScale), kScaling);
}

// Undoes scaleSmallAction by bringing back the scale read on opening and full opacity.
void ProductionPage::scaleNormalAction() {
    Image& picture = image("Image_ship");
    picture.runAction(act::scaleTo(uiConfig::shipChoiceScaleTime, _pictureScale), kScaling);
    picture.runAction(act::fadeTo(uiConfig::shipChoiceFadeInTime, kOpaque), kFading);
}

// The offset counts from the strip's resting place, not from the previous call, so it must be the
// drag's whole distance. Crossing into another row moves only the mark; picture and bill wait
// until the gesture ends.
void ProductionPage::dragBy(double offset) {
    BaseScrollView& list = strip(layout());
    list.scrollTo({_stripHome + offset, 0});
    if (const size_t row = rowAt(list.percentFromStart()); row != _chosen) {
        _chosen = row;
        _isStepTaken = true;
        markCells();
    }
}

bool ProductionPage::isCanTouchByPos(const Touch& touch) {
    // Both bounds are exclusive: on a layout 1334 high, touches between 320 and 1174 are taken.
    return touch.position.y > kTouchFoot && touch.position.y < layout().size().height - kTouchHead;
}

void ProductionPage::step(int by) {
    // If the drag has already moved the choice, the swipe adds no further row. Otherwise the sum
    // is made in signed numbers: from row 0 a step of -1 gives -1, which is clamped to 0 instead
    // of wrapping round.
    if (!_isStepTaken)
        _chosen = static_cast<size_t>(
            std::clamp<int64_t>(static_cast<int64_t>(_chosen) + by, 0, static_cast<int64_t>(_rows.size()) - 1));
    jumpToByShip(_chosen);
    choiceShip();
}

void ProductionPage::moveEnd() {
    // Cleared so that the next gesture may take a step of its own.
    _isStepTaken = false;
    choiceShip();
}

void ProductionPage::moveCancel() {
    _isStepTaken = false;
    choiceShip();
}

void ProductionPage::onTouchEnded() {
    // Where the strip has come to rest decides the row; the jump then aligns the strip with it
    // before the page is redrawn.
    _chosen = rowAt(strip(layout()).percentFromStart());
    jumpToByShip(_chosen);
    choiceShip();
    scaleNormalAction();
}

void ProductionPage::onTouchCancel() {
    _chosen = rowAt(strip(layout()).percentFromStart());
    scaleNormalAction();
}

} // namespace brim
