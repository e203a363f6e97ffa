/*
 * Lists the player's ships by section, with a header cell for each and, under the open one, a cell
 * for each tier that has ships. readSources() copies the counts into _ships, and choose() rebuilds
 * the list from them; the cells call back into fillHeader() and fillTier() for their content. A
 * tap on a header goes through choose() again, and a fleet event reloads the counts and opens the
 * last chosen section anew. Section numbers index the titles, icons, counts, open flags and arrow
 * angles, so all of these must keep the same order.
 */
#include "app/config/ui/ships.h"
#include "app/data/battle/BattleDataMgr.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/buildings.h"
#include "app/routes/fleet.h"
#include "app/routes/player.h"
#include "app/rules/ships.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/util/numbers.h"
#include "platform/action/actions.h"

namespace brim {
namespace {

/// In the order of the list; their numbers decide which may dismiss.
enum Section { kHome, kOut, kGuests, kDamaged, kDefences, kSections };

// Indexed by Section. A title left out at the end would still compile and give an empty key, so a
// new section needs its entry here and among the icons.
constexpr std::array<std::string_view, kSections> kSectionTitle{"fleet_section_home", "fleet_section_out",
                                                                "fleet_section_guests", "fleet_section_damaged",
                                                                "fleet_section_defences"};
constexpr std::array<std::string_view, kSections> kSectionIcon{"fleet_section_home.png", "fleet_section_out.png",
                                                               "fleet_section_guests.png", "fleet_section_damaged.png",
                                                               "fleet_section_defences.png"};
// Tiers run from 1 to this number; ships of another tier get no line, though the section's total
// counts them.
constexpr int kTiers = 10;
// Matches Panel_ship1 to Panel_ship4 in the layout. Only the first four types of a tier are shown,
// so the sorting in tierRows() decides which.
constexpr int kPlacesInRow = 4;
constexpr Seconds kArrowTurnTime = 0.1s;
constexpr double kOpenAngle = 90;

// Ships that are out and guests' ships cannot be dismissed here, so fillTier() hides the button
// for them.
bool mayDismiss(int section) {
    return section == kHome || section == kDamaged || section == kDefences;
}

struct Ship {
    int id = 0;
    int64_t count = 0;
};

/// One line of a section: a tier, with its ships from the heaviest class down.
struct TierRow {
    int section = 0;
    int tier = 0;
    std::vector<Ship> ships;
};

using utils::thousands;

} // namespace

/// All the player's ships in five folding sections, of which one is open at a time.
class FleetInfoLayer final : public BasicLayer {
public:
    void open(const route::FleetInfoLayer&) {
        initFullUI("ui/Layer/fleet_info_details");
        listen(event::REFRESH_FLEET_NUM, [this] { refresh(); });
        readSources();
        // Ships out come first only if they outnumber those at home; with 300 in both, the home
        // section opens.
        _chosen = total(kOut) > total(kHome) ? kOut : kHome;
        // choose() toggles. All flags are still false here, so this opens the section.
        choose(_chosen);
        showFigures();
    }

private:
    BaseScrollView& list() const { return get<BaseScrollView>("List_fleet"); }

    void readSources() {
        const ForceTotals fleet = playerinfoMgr().getForceTotalData();
        const Reinforcements guests = battleDataMgr().getTotalReinfoceList();
        _alive = fleet.alive;
        _injured = fleet.injured;
        _trapCount = fleet.trapCount;
        _guestCount = guests.total;
        // Turns the counts of differing containers into one map type, ordered by ship type, with
        // counts widened to 64 bits for the sums.
        const auto copy = [](const auto& counts) {
            std::map<int, int64_t> map;
            for (const auto& [type, count] : counts)
                map[type] = count;
            return map;
        };
        // Listed in the order of Section, by which the maps are looked up.
        _ships = {copy(fleet.shipsAtHome), copy(fleet.shipsOut), guests.byShipType, copy(fleet.shipsInjured),
                  copy(fleet.traps)};
    }

    int64_t total(int section) const {
        int64_t sum = 0;
        for (const auto& [type, count] : _ships[static_cast<size_t>(section)])
            sum += count;
        return sum;
    }

    // Guests, damaged ships and defences show a count against a capacity, such as 1200 of 5000,
    // using the totals supplied with the data. The home and out sections have no limit and show
    // the sum of their map.
    std::string headerCount(int section) const {
        const auto& basic = playerinfoMgr().basic();
        switch (section) {
        case kGuests:
            return thousands(_guestCount) + "/" + thousands(basic.nYuanjunMax);
        case kDamaged:
            return thousands(_injured) + "/" + thousands(buildingMgr().getRepairCount() + basic.nRepairNumCorPara);
        case kDefences:
            return thousands(_trapCount) + "/" + thousands(basic.nTrapCapicy);
        default:
            return thousands(total(section));
        }
    }

    void showFigures() {
        setText("Text_total", thousands(_alive + _injured));
        setText("Text_marches",
                fmt::format("{}/{}", playerinfoMgr().getCurTroopNum(), playerinfoMgr().basic().nTroopOutNum));
        setText("Text_upkeep", thousands(playerDataMgr().getUpKeepNum()) + "/h");
    }

    // The flags are cleared before choose(), which would otherwise find the chosen section open
    // and fold it. The last chosen section therefore ends up open, even if the player had folded
    // it.
    void refresh() {
        readSources();
        _isOpen.fill(false);
        choose(_chosen);
        showFigures();
    }

    /// Opens a closed section and closes the open one, so that at most one is open.
    void choose(int section) {
        _chosen = section;
        // Read before the flags are cleared, as it tells a tap that folds the open section from
        // one that opens another.
        const bool wasOpen = _isOpen[static_cast<size_t>(section)];
        _isOpen.fill(false);
        _isOpen[static_cast<size_t>(section)] = !wasOpen;

        list().clear();
        // Headers go in for all sections, empty ones too, and an open section's tiers follow its
        // own header directly so that they appear beneath it.
        for (int each = 0; each < kSections; ++each) {
            list().addData<SectionCellData>("Panel_header", each, *this);
            if (_isOpen[static_cast<size_t>(each)])
                for (TierRow& tier : tierRows(each))
                    list().addData<TierCellData>("Panel_tier", std::move(tier), *this);
        }
        list().refresh();
    }

    // Builds a line for each tier that has ships, from the lowest tier up: ships of tiers 1 and 3
    // alone give two lines. Types without a table row and counts of zero are left out, so
    // fillTier() can look up each ship without a check.
    std::vector<TierRow> tierRows(int section) const {
        std::vector<TierRow> rows;
        for (int tier = 1; tier <= kTiers; ++tier) {
            TierRow row{.section = section, .tier = tier};
            for (const auto& [type, count] : _ships[static_cast<size_t>(section)])
                if (const auto* ship = rules::ShipRow::find(type); ship && ship->ship_tier() == tier && count > 0)
                    row.ships.push_back({type, count});
            // Highest Job() first. Equal ones keep the map's order, by rising id: ids 11, 12 and
            // 13 with jobs 1, 3 and 3 come out as 12, 13, 11.
            std::ranges::stable_sort(row.ships, std::greater{},
                                     [](const Ship& ship) { return rules::ShipRow::get(ship.id).Job(); });
            if (!row.ships.empty())
                rows.push_back(std::move(row));
        }
        return rows;
    }

    /// A section's heading, with its count; a tap opens or closes it.
    class SectionCellData final : public CellData<int> {
    public:
        SectionCellData(int section, FleetInfoLayer& screen) : CellData(section), _screen(screen) {}
        void refresh(WidgetsOf row) override { _screen.fillHeader(row.root(), _data); }

    private:
        FleetInfoLayer& _screen;
    };

    /// The ships of one tier in an open section.
    class TierCellData final : public CellData<TierRow> {
    public:
        TierCellData(TierRow tier, FleetInfoLayer& screen) : CellData(std::move(tier)), _screen(screen) {}
        void refresh(WidgetsOf row) override { _screen.fillTier(row.root(), _data); }

    private:
        FleetInfoLayer& _screen;
    };

    void fillHeader(Node& row, int section) {
        const WidgetsOf header(row);
        header.setImage("Image_icon", kSectionIcon[static_cast<size_t>(section)]);
        header.setText("Text_section", getText(kSectionTitle[static_cast<size_t>(section)]));
        header.setText("Text_count", headerCount(section));
        // The header's root must be a Widget; the cast to a reference throws if it is not.
        dynamic_cast<Widget&>(row).setOnClick(bind([this, section] { choose(section); }));

        Node& arrow = header.node("Image_arrow");
        // Open, it points down. Where lines read from the right the arrow is turned round to point to their end, so it
        // turns down the other way.
        const double openAngle = arrow.isFlippedX() ? -kOpenAngle : kOpenAngle;
        const double angle = _isOpen[static_cast<size_t>(section)] ? openAngle : 0;
        // A turn still running on this node would work against the new one.
        arrow.stopAllActions();
        // choose() rebuilds the list, so the arrow is first put at the angle remembered for its
        // section and then turned. When another section is opened, the old one's arrow turns back
        // from 90 to 0, while those of closed sections go from 0 to 0 and stay still.
        arrow.setRotation(_arrowAngle[static_cast<size_t>(section)]);
        arrow.runAction(act::rotateTo(kArrowTurnTime, angle));
        _arrowAngle[static_cast<size_t>(section)] = angle;
    }

    void fillTier(Node& row, const TierRow& tier) {
        const WidgetsOf widgets(row);
        // Indexed by the tier itself, so the table must reach index 10.
        widgets.setText("Text_tier", std::string(uiConfig::luoMaNumber[tier.tier]));
        for (int place = 0; place < kPlacesInRow; ++place) {
            const auto name = fmt::format("Panel_ship{}", place + 1);
            const bool isUsed = place < static_cast<int>(tier.ships.size());
            // Set for used and unused places alike, so that a row filled again for a shorter tier
            // keeps no ship from before.
            widgets.setShown(name, isUsed);
            if (!isUsed)
                continue;
            const Ship& ship = tier.ships[static_cast<size_t>(place)];
            Node& cell = widgets.node(name);
            cell.get<ItemTile>("Panel_tile").showShip(ship.id, ship.count);
            const WidgetsOf parts(cell);
            parts.setText("Text_name", rules::ShipRow::get(ship.id).ship_name());
            parts.setShown("Button_dismiss", mayDismiss(tier.section));
            // Copied into the tap's callback, which therefore does not depend on the tier's data
            // staying alive.
            const route::FleetInfoDetailLayer detail{
                .shipId = ship.id, .count = static_cast<int>(ship.count), .isDamaged = tier.section == kDamaged};
            parts.setOnTap("Button_dismiss", bind([detail] { UIMgr().pushView(detail); }));
        }
    }

    std::array<std::map<int, int64_t>, kSections> _ships;
    int64_t _alive = 0, _injured = 0, _trapCount = 0, _guestCount = 0;
    // Remains the last tapped section even while that one is folded.
    int _chosen = kHome;
    std::array<bool, kSections> _isOpen{};
    /// Where each section's arrow was last turned to.
    std::array<double, kSections> _arrowAngle{};
};
REGISTER_VIEW(FleetInfoLayer);

} // namespace brim
