/*
 * Keeps the ids of the battles to show and looks each battle up in the battle data whenever it is
 * drawn, since one may vanish between two events. The screen switches between a list panel and a
 * detail panel, and _detailId tells which is showing. Events from the battle data add rows, drop
 * ended ones or rebuild the open detail through showList and showDetail. Each frame followTimes
 * changes only countdowns and state texts, without rebuilding any list.
 */
#include "app/data/battle/BattleDataMgr.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/battle.h"
#include "app/routes/mapJump.h"
#include "app/rules/rallies.h"
#include "app/rules/ships.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/BuildingPicture.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/components/Portrait.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/util/numbers.h"
#include "app/util/tiles.h"
#include "app/util/times.h"
#include "platform/layout/Placement.h"
#include "protocol/ProtocolConst.h"
#include "tables/alliance_building_index.h"

namespace brim {
namespace {

using namespace ProtocolConst;

constexpr int kRadarBuilding = 13;
// showDetail walks tiers 1 to this number, so it must reach the highest tier in the ship table:
// ships above it would be missing from the detail and its total.
constexpr int kTiers = 10;
// Tied to the row's layout, which needs a tile for each place, Panel_ship1 to Panel_ship5.
constexpr int kShipsInLine = 5;

/// Its row of the alliance's buildings, when the attack is on one of them rather than on the player's base.
const table::alliance_building_index* targetBuilding(const Battle& battle) {
    // Null has two causes, a target type other than these two or no table row for the type;
    // showTarget hides the target panel for both.
    const int type = battle.stBasic.dpType;
    if (type != RMAP_ITEM_TYPE_Castle && type != RMAP_ITEM_TYPE_Flag)
        return nullptr;
    return table::alliance_building_index::find(type);
}

bool isGathering(const Battle& battle) {
    return battle.stBasic.nState == RALLYSTATE_MOVEING;
}

// Goes negative once the end time has passed; followDetail uses that to hide the bar.
double secondsLeft(const Battle& battle) {
    return battle.stBasic.nEndTime - gameTime();
}

// Shared by the list's rows and the detail's header, so both need a Bar_time widget. The caption
// is the text for the battle's state followed by the time left.
void showCountdown(const WidgetsOf& widgets, const Battle& battle) {
    Bar& bar = widgets.bar("Bar_time");
    bar.setFraction(rules::phaseDone(battle.stBasic.nStartTime, battle.stBasic.nEndTime, gameTime()));
    const auto key = isGathering(battle) ? "FleetsRallyingTips" : "FleetsAttkTips";
    bar.setCaption(getText(key) + utils::durationText(secondsLeft(battle)));
}

// Serves two steps in showDetail: first it gathers all of a member's ships of one tier, then it
// holds a slice of at most kShipsInLine for one row.
struct ShipLine {
    int tier = 0;
    std::vector<proto::SAttUint> ships;
};

/// What the detail's list holds: a member's heading or a line of its ships of one tier.
using DetailLine = std::variant<const proto::RallyIngUnit*, ShipLine>;

} // namespace

/// The attacks and enemy rallies aimed at the player's side, each counting down; a tap shows the attackers ship by
/// ship. One row for each battle: a battle that the server lists again keeps its row.
class BeAttackingListLayer final : public BasicLayer {
public:
    void open(const route::BeAttackingListLayer&) {
        initFullUI("ui/Layer/attack_list");
        const int radarLevel = buildingMgr().getBuildingMaxLevelPos(kRadarBuilding);
        setText("Text_title", getText("attack_list_radar_title", radarLevel));
        // The title gives the real level, but the picture is never asked for a level below 1: with
        // no such building, level 0 draws the picture of level 1.
        get<BuildingPicture>("Panel_building").show(kRadarBuilding, std::max(radarLevel, 1));
        onTap("Button_back", [this] { goBack(); });
        onTap("Button_ignore_all", [this] {
            _rows.clear();
            showList();
        });
        listen(event::REFRESH_ATTACKLIST, [this] { addRows(battleDataMgr().getBeAttackingData(false)); });
        listen(event::DELETE_ATTACKLIST, [this] { dropEnded(); });
        // A refresh without an id names no single battle, so all rows are checked. With an id, the
        // open detail is rebuilt if it shows that battle; otherwise the list is refilled if it has
        // a row for it, and an unknown id does nothing.
        listen(event::REFRESH_RALLY, [this](const std::optional<int>& id) {
            if (!id)
                return dropEnded();
            if (_detailId == *id)
                showDetail(*id);
            else if (isListed(*id))
                attacks().refill();
        });
        everyFrame([this] { followTimes(); });
        addRows(battleDataMgr().getBeAttackingData(true));
    }

    // Returning true reports the press as handled, so that back leads from the detail to the list
    // first and closes the screen only from there.
    bool backButtonCallback() override {
        goBack();
        return true;
    }

private:
    BaseScrollView& attacks() const { return get<BaseScrollView>("List_attacks"); }
    BaseScrollView& detailLines() const { return get<BaseScrollView>("List_detail"); }
    Node& detail() const { return node("Panel_detail"); }

    void goBack() {
        if (_detailId)
            showList();
        else
            close();
    }

    bool isListed(int id) const { return std::ranges::find(_rows, id) != _rows.end(); }

    void addRows(const BattleDataMgr::Battles& battles) {
        for (const Battle* battle : battles)
            if (!isListed(battle->_id))
                _rows.push_back(battle->_id);
        // While a detail is open the new ids are only stored; showList builds their rows when the
        // player goes back.
        if (!_detailId)
            showList();
    }

    /// Drops the rows of the battles that are over, also those that the server took away without saying so.
    void dropEnded() {
        // A row goes when its battle is no longer found or no longer raises the alarm.
        std::erase_if(_rows, [](int id) {
            const Battle* battle = battleDataMgr().find(id);
            return !battle || !battle->raisesAlarm();
        });
        // The detail is stricter about closing than the list: it stays open for a battle that only
        // stopped raising the alarm and gives way to the list when the battle is gone altogether.
        if (_detailId && !battleDataMgr().find(*_detailId))
            _detailId.reset();
        if (_detailId)
            showDetail(*_detailId);
        else
            showList();
    }

    // Removes the row here and also tells the battle data, so the choice is not held by this
    // screen alone.
    void ignore(int id) {
        std::erase(_rows, id);
        battleDataMgr().ignore(id);
        if (_detailId == id)
            _detailId.reset();
        showList();
    }

    // The list.

    /// A battle coming at the player's side.
    class AttackCellData final : public CellData<int> {
    public:
        AttackCellData(int id, BeAttackingListLayer& screen) : CellData(id), _screen(screen) {}

        void refresh(WidgetsOf row) override {
            const Battle* battle = battleDataMgr().find(_data);
            // The battle may have ended since the row was added, with the event that drops the row
            // still to come. The row is hidden until then instead of reading a missing battle.
            row.root().setVisible(battle != nullptr);
            if (!battle)
                return;
            row.root().get<Portrait>("Panel_head").showWithoutTap(battle->stAttk.stIcon);
            row.setText("Text_name", battle->stAttk.strName);
            _screen.showTarget(row, *battle, "Button_pos");
            showTime(row, *battle);
            // The handlers capture this copy and the screen, not the cell, because showList throws
            // the cells away and makes new ones.
            const int id = _data;
            row.setOnTap("Button_ignore", _screen.bind([&screen = _screen, id] { screen.ignore(id); }));
            dynamic_cast<Widget&>(row.root()).setOnClick(_screen.bind([&screen = _screen, id] {
                screen.showDetail(id);
            }));
        }

        // Static and without cell data, so followTimes can update a visible row from its widgets
        // alone. A battle in neither of the two states shows neither text.
        static void showTime(const WidgetsOf& row, const Battle& battle) {
            showCountdown(row, battle);
            row.setShown("Text_rallying", isGathering(battle));
            row.setShown("Text_attacking", battle.stBasic.nState == RALLYSTATE_GOOUT);
        }

    private:
        BeAttackingListLayer& _screen;
    };

    // Rebuilds the whole list from _rows, so cell index and _rows index match afterwards;
    // followTimes relies on that. Clearing _detailId here means callers need not leave the detail
    // first.
    void showList() {
        _detailId.reset();
        detail().setVisible(false);
        node("Panel_list").setVisible(true);
        setShown("Panel_footer", true);
        doLayout(layout());
        attacks().clear();
        for (const int id : _rows)
            attacks().addData<AttackCellData>("Panel_attack", id, *this);
        attacks().refresh();
        setShown("Panel_empty", _rows.empty());
        setShown("List_attacks", !_rows.empty());
    }

    /// The alliance building under attack, with its coordinates; none for the player's own base.
    void showTarget(const WidgetsOf& widgets, const Battle& battle, std::string_view linkName) {
        const auto* building = targetBuilding(battle);
        widgets.setShown("Panel_target", building != nullptr);
        if (!building)
            return;
        widgets.setImage("Image_target", building->buildingicon());
        widgets.setText("Text_building", getText(building->name()));
        showLink(widgets, linkName, battle.stDef.nPos);
    }

    // The tile id serves twice, as the text of the link and as the place to jump to. The tap
    // closes this screen before the map is asked to move there.
    void showLink(const WidgetsOf& widgets, std::string_view name, int tileId) {
        widgets.setText(name, utils::getPosStr(tileId));
        widgets.setOnTap(name, bind([this, tileId] {
                             close();
                             utils::gotoResMapPos(utils::getPos(tileId));
                         }));
    }

    // The detail.

    class MemberCellData final : public CellData<const proto::RallyIngUnit*> {
    public:
        using CellData::CellData;
        // The cell holds a pointer into the battle's vUnit, not a copy, so it is good only while
        // that vector is unchanged. showDetail makes the cells anew when the battle is refreshed.
        void refresh(WidgetsOf row) override {
            row.setText("Text_member", _data->strName);
            row.setText("Text_ships", utils::thousands(static_cast<double>(rules::shipsIn(_data->stShipInfo))));
        }
    };

    class ShipLineCellData final : public CellData<ShipLine> {
    public:
        using CellData::CellData;
        void refresh(WidgetsOf row) override {
            // The line is headed by the digit that its ships carry.
            row.setText("Text_tier", std::to_string(_data.tier - 1));
            for (int place = 0; place < kShipsInLine; ++place) {
                auto& tile = row.root().get<ItemTile>(fmt::format("Panel_ship{}", place + 1));
                // The last line of a tier may be short: with two ships, places 0 and 1 fill
                // Panel_ship1 and Panel_ship2, and the other three tiles are hidden. Hiding them
                // also matters when the row showed a fuller line before.
                const bool isUsed = place < static_cast<int>(_data.ships.size());
                tile.setVisible(isUsed);
                if (isUsed)
                    tile.showShip(_data.ships[static_cast<size_t>(place)].nID,
                                  _data.ships[static_cast<size_t>(place)].nCnt, true);
            }
        }
    };

    void showDetail(int id) {
        const Battle* battle = battleDataMgr().find(id);
        // Falls back to the list when the battle has ended between the list being drawn and the
        // tap.
        if (!battle)
            return showList();
        _detailId = id;
        node("Panel_list").setVisible(false);
        setShown("Panel_footer", false);
        detail().setVisible(true);
        doLayout(layout());

        const WidgetsOf header(detail());
        const proto::BattleRallySide& attacker = battle->stAttk;
        header.root().get<Portrait>("Panel_head").show(attacker.stIcon);
        header.setText("Text_name", attacker.strName);
        header.setText("Text_level", getText("common_level", attacker.nPlayerLv));
        showLink(header, "Button_pos", attacker.nPos);
        showTarget(header, *battle, "Button_target_pos");
        followDetail(*battle);

        // Sums only the ships that get a tile. Units with an unknown id, a tier outside 1 to
        // kTiers or a count of 0 are left out, so the total can differ from the sum of the
        // members' headings.
        int64_t total = 0;
        detailLines().clear();
        for (const proto::RallyIngUnit& member : attacker.vUnit) {
            detailLines().addData<MemberCellData>("Panel_member", &member);
            for (int tier = 1; tier <= kTiers; ++tier) {
                ShipLine line{.tier = tier};
                for (const proto::SAttUint& unit : member.stShipInfo.vAttInfo) {
                    const auto* ship = rules::ShipRow::find(unit.nID);
                    if (ship && ship->ship_tier() == tier && unit.nCnt > 0)
                        line.ships.push_back(unit);
                }
                // Cuts a tier into rows of five: 12 ship types give slices 0 to 5, 5 to 10 and 10
                // to 12. A tier without ships never enters the loop and so gets no row.
                for (size_t from = 0; from < line.ships.size(); from += kShipsInLine) {
                    ShipLine part{.tier = tier};
                    const auto end = std::min(line.ships.size(), from + kShipsInLine);
                    part.ships.assign(line.ships.begin() + static_cast<std::ptrdiff_t>(from),
                                      line.ships.begin() + static_cast<std::ptrdiff_t>(end));
                    for (const proto::SAttUint& unit : part.ships)
                        total += unit.nCnt;
                    detailLines().addData<ShipLineCellData>("Panel_tier", std::move(part));
                }
            }
        }
        detailLines().refresh();
        setText("Text_total", utils::thousands(static_cast<double>(total)));
    }

    // Called once when the detail is built and then each frame. The bar disappears when no time is
    // left, and the attacking text shows in any state other than gathering, where a list row asks
    // for RALLYSTATE_GOOUT.
    void followDetail(const Battle& battle) {
        const WidgetsOf header(detail());
        showCountdown(header, battle);
        header.setShown("Bar_time", secondsLeft(battle) > 0);
        header.setShown("Text_attacking", !isGathering(battle));
    }

    void followTimes() {
        if (_detailId) {
            if (const Battle* battle = battleDataMgr().find(*_detailId))
                followDetail(*battle);
            return;
        }
        // An open detail hides the list, so only its header was updated above. Here findRow may
        // return null for an index, and such rows are skipped; they get their time from refresh
        // when they are filled.
        for (size_t index = 0; index < _rows.size(); ++index)
            if (const Node* row = attacks().findRow(index))
                if (const Battle* battle = battleDataMgr().find(_rows[index]))
                    AttackCellData::showTime(WidgetsOf(const_cast<Node&>(*row)), *battle);
    }

    /// By battle id, in the order they came.
    std::vector<int> _rows;
    // Empty while the list is showing; otherwise the id of the battle in the detail.
    std::optional<int> _detailId;
};
REGISTER_VIEW(BeAttackingListLayer);

} // namespace brim
