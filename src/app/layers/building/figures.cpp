/*
 * Turns a building's level row into figures ready for display, then writes them into layout nodes.
 * nextLevelFigures and presentFigures walk the building's menu, where one index ties together the
 * label, the icon, the table column and the number format of a figure. presentFigures then lays
 * the player's bonuses over the plain values, and both cut the depot's list last. showFigures and
 * showFigureCells take the finished list and reuse the child nodes from the call before.
 */
#include "app/layers/building/figures.h"

#include "app/config/text.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/credits.h"
#include "app/ui/WidgetsOf.h"
#include "app/util/numbers.h"
#include "platform/layout/Layouts.h"
#include "tables/ship_ship.h"

namespace brim {
namespace {

using namespace buildingType;
using Display = uiConfig::DetailsColumn::Display;

constexpr std::string_view kPlainIcon = "wm_xtb_01.png";
constexpr int kHoursOfStorage = 10;
constexpr double kPerMille = 1000;

/// Unless its type says otherwise, a building's first figure is `building_para1`, its second `building_para2`.
std::string columnOf(size_t figure) {
    // Figures count from 0 and columns from 1, so figure 0 reads building_para1.
    return fmt::format("building_para{}", figure + 1);
}

// Two figures leave the usual column. A mine's second is worked out from its first: a
// building_para1 of 120 gives 120 * 10 = 1200. The air supply's fifth reads building_para6 instead
// of building_para5.
double valueOf(const rules::LevelRow& level, size_t figure) {
    constexpr size_t kMineCapacity = 1, kFreeDrops = 4;
    if (isMine(level.building_type()) && figure == kMineCapacity)
        return level.building_para1() * kHoursOfStorage;
    if (level.building_type() == kAirSupply && figure == kFreeDrops)
        return level.building_para6();
    return getCellValue(level, columnOf(figure)).number();
}

bool isPerMille(const uiConfig::BuildingMenu& menu, size_t figure) {
    // The format is declared with the columns of the table of levels, so it is looked up there by
    // column name. A figure whose column is not listed counts as a plain number.
    const auto column = std::ranges::find(menu.details, columnOf(figure), &uiConfig::DetailsColumn::cType);
    return column != menu.details.end() && column->cDisplayType == Display::PerMille;
}

/// The depot keeps quiet about the resources that the player has not met yet.
void dropUnseenResources(int type, std::vector<Figure>& figures) {
    // The cut is from the end, so it relies on the menu's order: gas third, ani fourth. Gas is
    // asked first; without it two figures stay, whatever canSeeAni says.
    if (type == kDepot)
        figures.resize(!utils::canSeeGas() ? 2 : !utils::canSeeAni() ? 3 : 4);
}

std::string plus(double amount) {
    return "+" + utils::thousands(amount);
}

/// For the figures that depend on more than the building's own level.
void addBonuses(const BuildingRecord& building, std::vector<Figure>& figures) {
    // The indices below are positions in the building's menu.info. Reordering or shortening that
    // menu would put a bonus on the wrong figure or reach past the end.
    const rules::LevelRow& level = *building.buildingData();
    const proto::PlayerBasicInfo& player = playerDataMgr().getBasicInfo();
    if (isMine(building.bType)) {
        // Looked up by position on the map; without a record the bonus is 0 and the figure reads
        // "+0".
        const auto* mine = buildingMgr().getResBuildingData(building.npos);
        const double bonus = mine ? mine->nResBnsSpeed : 0;
        figures[0].plus = plus(bonus);
        // Replaces the value from valueOf, which knows only the level row. With 100 an hour and a
        // bonus of 20 the capacity is (100 + 20) * 10 = 1200.
        figures[1].value = utils::thousands((level.building_para1() + bonus) * kHoursOfStorage);
    } else if (building.bType == kRepairStation) {
        figures[1].value = utils::thousands(buildingMgr().getRepairCount());
        figures[1].plus = "(" + plus(player.nRepairNumCorPara) + ")";
    } else if (building.bType == kDepot) {
        // The percentage counts from 1000 as "no change", and the flat part comes on top. A base
        // of 5000 at 1100 with 200 flat gives 5000 * 100 / 1000 + 200 = "+700".
        for (size_t i = 0; i < figures.size(); ++i)
            figures[i].plus =
                plus(std::ceil(valueOf(level, i) * (player.nWarehousePercentPara - kPerMille) / kPerMille +
                               player.nWarehouseNumCorPara));
    } else if (building.bType == kSupplyCenter) {
        // The limit is a total that includes the level's own share, so that share is taken off to
        // leave the bonus.
        figures[0].plus = plus(static_cast<double>(player.nFMUnitLimit) - level.building_para1());
    } else if (building.bType == kDockAddOn) {
        const auto total = buildingMgr().getProduceCountAdd();
        figures[2].value = utils::thousands(total.count);
        figures[3].value = utils::perMilleWithDecimal(total.speed);
        // The distance from 1000 counts in either direction: 850 and 1150 both give 0.15. At
        // exactly 1000 the plus stays empty.
        if (const double gap = std::abs(total.speed - kPerMille) / kPerMille; gap > 0)
            figures[3].plus = "+" + utils::percentWithDecimal(gap);
    }
}

std::vector<Figure> shipToCome(const BuildingRecord& dock, const uiConfig::InfoRow& row) {
    // No further unlock, or a ship missing from the table, gives an empty list, for which
    // showFigures hides the whole column.
    const auto unlock = rules::nextUnlock(dock.bType, dock.level());
    const auto* ship = unlock ? table::ship_ship::find(unlock->unlockShip) : nullptr;
    if (!ship)
        return {};
    return {{.icon = fmt::format("{}.png", ship->img_resource()),
             .label = getText(row.textKey, ship->ship_name(), unlock->unLockLevel)}};
}

} // namespace

std::vector<Figure> nextLevelFigures(const BuildingRecord& building) {
    const auto& menu = *uiConfig::mapCityMenuArray(building.bType);
    std::vector<Figure> figures;
    // upInfo sets the number of figures here, not info, so the two lists may differ in length.
    for (size_t i = 0; i < menu.upInfo.size(); ++i) {
        const double now = valueOf(*building.buildingData(), i);
        const double gain = valueOf(*building.nextLvbuildingData(), i) - now;
        const auto format = isPerMille(menu, i) ? utils::perMilleWithDecimal : utils::abbreviate;
        // The trade center's per-mille gain goes without the added "+" and shows just what the
        // formatter returns.
        const bool isTax = building.bType == kTradeCenter && isPerMille(menu, i);
        // An entry of upInfo beyond the end of info has no icon of its own and takes the plain
        // one.
        figures.push_back({.icon = std::string(i < menu.info.size() ? menu.info[i].icon : kPlainIcon),
                           .label = getText(menu.upInfo[i]),
                           .value = format(now),
                           .plus = (isTax ? "" : "+") + format(gain)});
    }
    dropUnseenResources(building.bType, figures);
    return figures;
}

std::vector<Figure> presentFigures(const BuildingRecord& building) {
    const auto& menu = *uiConfig::mapCityMenuArray(building.bType);
    // Shipyards show the next ship to unlock in place of numbers. Their menu needs at least one
    // info entry, since at(0) throws on an empty list.
    if (buildsShips(building.bType))
        return shipToCome(building, menu.info.at(0));

    std::vector<Figure> figures;
    for (size_t i = 0; i < menu.info.size(); ++i) {
        const auto format = isPerMille(menu, i) ? utils::perMilleWithDecimal : utils::thousands;
        figures.push_back({.icon = std::string(menu.info[i].icon),
                           .label = getText(menu.info[i].textKey),
                           .value = format(valueOf(*building.buildingData(), i))});
    }
    addBonuses(building, figures);
    dropUnseenResources(building.bType, figures);
    return figures;
}

std::string levelCell(const rules::LevelRow* level, const uiConfig::DetailsColumn& column) {
    const table::CellValue cell = getCellValue(level, column.cType);
    // building_des1 is the one column read as text; the others are numbers. A missing cell or an
    // empty text shows as "-".
    if (!cell || column.cType == "building_des1")
        return cell && !cell.text().empty() ? cell.text() : "-";
    switch (column.cDisplayType) {
    case Display::Thousands:
        return utils::thousands(cell.number());
    case Display::PerMille:
        return utils::perMilleWithDecimal(cell.number());
    // Leaves the switch for the plain integer below, without separators.
    case Display::Stored:
        break;
    }
    return std::to_string(cell.integer());
}

void showFigures(Node& column, const std::vector<Figure>& figures) {
    // Rows are added but not removed: after five figures and then three, rows four and five stay
    // as hidden children, ready for a longer list.
    while (column.childCount() < figures.size())
        column.addChild(loadLayout("ui/Node/building_figure"));
    // Text_plus is shown in all rows or in none, so a row without a bonus keeps an empty one
    // beside rows that have theirs.
    const bool anyPlus = std::ranges::any_of(figures, [](const Figure& figure) { return !figure.plus.empty(); });
    for (size_t i = 0; const auto& child : column.children()) {
        child->setVisible(i < figures.size());
        if (i < figures.size()) {
            const WidgetsOf row(*child);
            row.setShown("Panel_stripe", i % 2 == 0);
            row.setImage("Image_icon", figures[i].icon);
            row.setText("Text_label", figures[i].label);
            row.setText("Text_value", figures[i].value);
            row.setText("Text_plus", figures[i].plus);
            row.setShown("Text_plus", anyPlus);
        }
        ++i;
    }
    column.setVisible(!figures.empty());
}

void showFigureCells(Node& grid, const std::vector<Figure>& figures) {
    // Grows and hides like showFigures, but a cell gets no icon or stripe, and its plus is set
    // without being hidden.
    while (grid.childCount() < figures.size())
        grid.addChild(loadLayout("ui/Node/building_upgrade_figure"));
    for (size_t i = 0; const auto& child : grid.children()) {
        child->setVisible(i < figures.size());
        if (i < figures.size()) {
            const WidgetsOf cell(*child);
            cell.setText("Text_label", figures[i].label);
            cell.setText("Text_value", figures[i].value);
            cell.setText("Text_plus", figures[i].plus);
        }
        ++i;
    }
    grid.setVisible(!figures.empty());
}

} // namespace brim
