/*
 * Lets the player choose how many damaged ships to mend and shows what the choice costs. open()
 * turns the fleet's damaged counts into _rows, makes a first choice within the stock, then fills
 * the list and the figures. The pickers and the select-all button write the chosen counts in
 * _rows; the bill and the order are worked out from them afresh when needed. Cells address a row
 * by its index, so _rows must keep its order and size once the list is built. Both ways to pay end
 * in send(), which hands over the order and closes the screen.
 */
#include "app/config/buildingIds.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/data/player/credits.h"
#include "app/routes/buildings.h"
#include "app/routes/common.h"
#include "app/routes/core.h"
#include "app/rules/ships.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/BuildingPicture.h"
#include "app/ui/components/CostLine.h"
#include "app/ui/components/InfoSheet.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/components/QuantityPicker.h"
#include "app/ui/components/StartButtons.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/util/numbers.h"

namespace brim {

/// The damaged ships at a repair station: how many of each to mend, what that costs, and the two ways to pay.
class BuildingRepairLayer final : public BasicLayer {
public:
    void open(const route::BuildingRepairLayer& route) {
        initFullUI("ui/Layer/ship_repair");
        // With no building at the slot the title shows level 0, while the picture still gets level
        // 1 as its lowest.
        const BuildingRecord* station = buildingMgr().getBuildingDataByPos(route.slot);
        const int level = station ? station->level() : 0;
        setText("Text_title", getText("BuldRepairStationTips") + std::to_string(level));
        get<BuildingPicture>("Panel_building").show(buildingType::kRepairStation, std::max(level, 1));

        onTap("Button_info", [this] { get<InfoSheet>("Panel_info").open(); });
        onTap("Button_selectAll", [this] { selectAll(); });
        onTap("Button_repair", [this] { repair(); });
        onTap("Button_repairNow", [this] { offerRepairNow(); });

        const ForceTotals fleet = playerinfoMgr().getForceTotalData();
        // Types without a table row are dropped here, because the sort and the cells later call
        // ShipRow::get() on every kept id without checking it.
        for (const auto& [type, damaged] : fleet.shipsInjured)
            if (damaged > 0 && rules::ShipRow::find(type))
                _rows.push_back({type, damaged, 0});
        // Sorted before autoFill() and showRows(): the stock goes to the rows in this order, and
        // the cells remember the positions it gives.
        std::ranges::stable_sort(_rows, [](const Row& a, const Row& b) {
            return rules::isListedBefore(rules::ShipRow::get(a.shipId), rules::ShipRow::get(b.shipId));
        });
        // Must come before showRows(), since the pickers start from the chosen counts it sets.
        autoFill();

        // The capacity has two parts: 200 from the buildings and 50 from the player's own figures
        // give 250.
        const int64_t capacity = buildingMgr().getRepairCount() + playerinfoMgr().basic().nRepairNumCorPara;
        setText("Text_damaged", getText("BuldRepairDamagedTips") +
                                    utils::thousands(static_cast<double>(fleet.injured)) + "/" +
                                    utils::thousands(static_cast<double>(capacity)));
        // Both are checked because they can differ: the injured total comes with the fleet's
        // figures, whereas _rows leaves out types that have no table row.
        const bool hasDamaged = fleet.injured > 0 && !_rows.empty();
        setShown("List_ships", hasDamaged);
        setShown("Panel_allGood", !hasDamaged);
        for (const auto name : {"Button_selectAll", "Button_repair", "Button_repairNow"})
            button(name).setEnabled(hasDamaged);
        if (!hasDamaged)
            get<StartButtons>("Panel_buttons").setAllowed(false, false);
        showRows();
        refreshFigures();
    }

private:
    // One damaged type. damaged is above zero, and chosen runs from 0 to damaged.
    struct Row {
        int shipId = 0;
        int damaged = 0;
        int chosen = 0;
    };

    BaseScrollView& list() const { return get<BaseScrollView>("List_ships"); }

    /// As many of each type in turn as the stock pays for at the table's prices.
    void autoFill() {
        std::vector<proto::RepairItem> damaged;
        for (const Row& row : _rows)
            damaged.push_back({row.shipId, row.damaged});
        // The answer is read by position, so it must hold one entry for each row, in the order of
        // _rows.
        const auto chosen = rules::repairFill(std::move(damaged), utils::resourcesHeld());
        for (size_t i = 0; i < _rows.size(); ++i)
            _rows[i].chosen = chosen[i].nCnt;
    }

    /// A damaged ship type, with a picker of how many to repair.
    class RepairCellData final : public CellData<size_t> {
    public:
        RepairCellData(size_t index, BuildingRepairLayer& screen) : CellData(index), _screen(screen) {}

        void refresh(WidgetsOf cell) override {
            const Row& row = _screen._rows[_data];
            cell.root().get<ItemTile>("Panel_tile").showShip(row.shipId);
            cell.setText("Text_name", rules::ShipRow::get(row.shipId).ship_name());
            cell.setText("Text_damaged", "/" + utils::thousands(row.damaged));
            auto& picker = cell.root().get<QuantityPicker>("Panel_quantity");
            picker.setLimits({.least = 0,
                              .most = row.damaged,
                              .minusFloor = 0,
                              .unreadable = 0,
                              .sliderRounding = Slider::Rounding::Up});
            picker.setValue(row.chosen);
            // The callback holds the row's index, not a reference to the cell's data, and writes
            // straight into _rows, so the choice outlasts the cell's widgets. The figures follow
            // at once.
            picker.setOnChange(_screen.bind([&screen = _screen, index = _data](int64_t count) {
                // The cast loses nothing, as the picker's upper limit is itself an int,
                // row.damaged.
                screen._rows[index].chosen = static_cast<int>(count);
                screen.refreshFigures();
            }));
        }

    private:
        BuildingRepairLayer& _screen;
    };

    void showRows() {
        list().clear();
        for (size_t index = 0; index < _rows.size(); ++index)
            list().addData<RepairCellData>({}, index, *this);
        list().refresh();
    }

    // Takes everything whatever the stock holds, unlike autoFill(), so the bill may then be more
    // than the player can pay; repair() deals with that. The set of rows is unchanged, so the list
    // is refilled and not built again.
    void selectAll() {
        for (Row& row : _rows)
            row.chosen = row.damaged;
        list().refill();
        refreshFigures();
    }

    // Rows with nothing chosen are left out: choices of 5, 0 and 2 give two items. An empty result
    // means that there is nothing to send.
    std::vector<proto::RepairItem> chosenShips() const {
        std::vector<proto::RepairItem> ships;
        for (const Row& row : _rows)
            if (row.chosen > 0)
                ships.push_back({row.shipId, row.chosen});
        return ships;
    }

    rules::Bill bill() const { return rules::repairBill(chosenShips(), playerinfoMgr().basic()); }

    // Has to run after every change of a chosen count, or the cost, the time and the price would
    // still describe the earlier choice.
    void refreshFigures() {
        const rules::Bill work = bill();
        const Resources stock = utils::resourcesHeld();
        auto& line = get<CostLine>("Panel_cost");
        constexpr Resources kAllFour{1, 1, 1, 1};
        line.show(work.cost(), kAllFour);
        // The position in this array is the resource's index, so it must follow the order of
        // Resources: the third name, at index 2, shows amounts[2] over stock[2].
        constexpr std::array kFigureOfType{"Text_antimatter", "Text_crystal", "Text_electricity", "Text_gas"};
        for (int type = 0; const auto figure : kFigureOfType) {
            line.setText(figure,
                         utils::abbreviate(work.amounts[type]) + "/" +
                             utils::abbreviate(static_cast<double>(stock[type])),
                         "text");
            ++type;
        }
        get<StartButtons>("Panel_buttons").show(work.seconds, work.price(stock));
    }

    // One resource below its need is enough. An equal stock suffices: 500 held covers a need of
    // 500, but not of 501.
    bool isShort(const rules::Bill& work) const {
        const Resources stock = utils::resourcesHeld();
        for (int type = 0; type < Resources::kTypes; ++type)
            if (static_cast<double>(stock[type]) < work.amounts[type])
                return true;
        return false;
    }

    // Pays from the stock. On a shortage only a notice opens; the screen and the choice stay, so
    // the player can lower the counts.
    void repair() {
        if (!isShort(bill()))
            return send(false);
        UIMgr().pushView(route::NoticeLayer{.str = getText("error_english_134"), .isIconVisible = true});
    }

    // The time and price shown are those at the tap, but the ships are gathered by send() once the
    // player confirms.
    void offerRepairNow() {
        const rules::Bill work = bill();
        UIMgr().pushView(route::BuyConfirmCDCreditLayer{.callback = bind([this] { send(true); }),
                                                        .seconds = work.seconds,
                                                        .price = work.price(utils::resourcesHeld())});
    }

    /// Nothing goes for a choice of none, and the screen stays.
    void send(bool atOnce) {
        auto ships = chosenShips();
        if (ships.empty())
            return;
        buildingMgr().repairShip(std::move(ships), atOnce);
        close();
    }

    std::vector<Row> _rows;
};
REGISTER_VIEW(BuildingRepairLayer);

} // namespace brim
