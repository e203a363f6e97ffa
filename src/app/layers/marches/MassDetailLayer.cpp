/*
 * Shows one rally live and lets the player join, reinforce or disband it, and speed up or send
 * back its members. open keeps the battle's id and the side to show; later code looks the battle
 * up again through held and copes with null. rebuild redraws header and list at opening, on rally
 * events and when a member is opened or closed. follow runs every frame and updates countdown,
 * buttons and arrival times in the rows that exist. The two meet in _lineMembers, which must match
 * the list line by line.
 */
#include "app/config/ui/ships.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/battle/BattleDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/layers/marches/shipLines.h"
#include "app/routes/battle.h"
#include "app/routes/fleet.h"
#include "app/routes/mapJump.h"
#include "app/rules/rallies.h"
#include "app/rules/ships.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/Portrait.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/ui/portraits.h"
#include "app/util/numbers.h"
#include "app/util/tiles.h"
#include "app/util/times.h"
#include "platform/action/actions.h"
#include "protocol/ProtocolConst.h"
#include "tables/alliance_building_index.h"

namespace brim {
namespace {

using namespace ProtocolConst;
using rules::RallyAction;

constexpr Seconds kArrowTurnTime = 0.1s;
constexpr double kOpenAngle = 90;

using utils::thousands;

// Goes by the clock and not by the member's state, so it turns true the moment the travel time
// runs out: an end time of 1000 at game time 1000 leaves 0 and counts as arrived.
bool isArrived(const proto::RallyIngUnit& member) {
    return member.nMoveEndTime - gameTime() <= 0;
}

/// "X: 12 Y: 345"
std::string plainPos(int tileId) {
    const Tile tile = utils::getPos(tileId);
    return fmt::format("X: {} Y: {}", tile.x, tile.y);
}

/// The lines of the list: a slot, and under an open member its ships and what can be done with its troop.
struct Slot {
    // Counts from 1, so the member of slot n is vUnit[n - 1].
    int number = 0;
};
// Holds the troop's id and not its slot, because a slot can pass to another member when the rally
// changes.
struct Actions {
    int troopId = 0;
};

} // namespace

/// One rally: its leader and target, its countdown, and its members in slots, which open to show their ships.
class MassDetailLayer final : public BasicLayer {
public:
    void open(const route::MassDetailLayer& route) {
        initFullUI("ui/Layer/alliance_battles_rallydetails");
        _battleId = route.battleId;
        const Battle* battle = battleDataMgr().find(_battleId);
        // A battle with no end time is turned away like an unknown one, before any tap or listener
        // is set up.
        if (!battle || !battle->stBasic.nEndTime)
            return close();
        // Decided once for the life of the screen. The attacking side is shown if it belongs to
        // the player's alliance, otherwise the defending side; shown, target and the rights all
        // follow from this.
        _isAttackShown = battle->stAttk.nGangID == playerinfoMgr().basic().nGangID;
        setShown("Button_reinforce", rights(*battle, RallyAction::reinforce, 0));

        onTap("Button_target", [this] {
            if (const Battle* battle = held())
                utils::gotoResMapPos(utils::getPos(target(*battle).nPos));
        });
        onTap("Button_disband", [this] {
            UIMgr().showMessageBox(getText("rallyDisbandText"),
                                   bind([this] { battleDataMgr().cancelRally(_battleId); }));
        });
        onTap("Button_reinforce", [this] {
            if (const Battle* battle = held())
                unionMgr().getMemberInforceInfo(shown(*battle).nLeaderPid);
        });
        listen(event::REFRESH_RALLY, [this] { rebuild(); });
        listen(event::DELETE_ATTACKLIST, [this] { rebuild(); });
        listen<proto::SCRallyQuitResp>([this](const auto& answer) {
            if (answer.nOK == 1)
                close();
        });
        everyFrame([this] { follow(); });
        rebuild();
    }

private:
    BaseScrollView& slots() const { return get<BaseScrollView>("List_slots"); }

    // Null once the battle data has no such rally. Handlers and frame updates call this each time
    // instead of keeping the pointer, so they work on the present state.
    const Battle* held() const { return battleDataMgr().find(_battleId); }
    const proto::BattleRallySide& shown(const Battle& battle) const {
        return _isAttackShown ? battle.stAttk : battle.stDef;
    }
    const proto::BattleRallySide& target(const Battle& battle) const {
        return _isAttackShown ? battle.stDef : battle.stAttk;
    }
    static bool isSetOut(const Battle& battle) { return battle.stBasic.nState == RALLYSTATE_GOOUT; }

    // Gathers the rally's present phase and leaves the decision to the shared rules. The answer
    // changes with time alone, as hasTimeLeft turns false at the end time, so it should not be
    // stored. Pass 0 as member where the action is not about a certain member; isMemberArrived
    // matters to callers that ask about sending one back.
    bool rights(const Battle& battle, RallyAction action, int member, bool isMemberArrived = false) const {
        const rules::RallyPhase phase{.isSetOut = isSetOut(battle),
                                      .hasTimeLeft = battle.stBasic.nEndTime - gameTime() > 0,
                                      .isMemberArrived = isMemberArrived,
                                      .isDefending = !_isAttackShown};
        return rules::rallyAllows(action, utils::getPid(), shown(battle).nLeaderPid, member, phase);
    }

    /// Reads the battle again: one that has ended closes the screen.
    void rebuild() {
        const Battle* battle = held();
        if (!battle)
            return close();
        showHeader(*battle);
        showSlots(*battle);
    }

    void showHeader(const Battle& battle) {
        const proto::BattleRallySide& side = shown(battle);
        const proto::BattleRallySide& other = target(battle);
        get<Portrait>("Panel_leader").showWithoutTap(side.stIcon);
        setText("Text_commander", side.strName);
        setText("Text_target", other.strName);
        setText("Button_target", plainPos(other.nPos));
        const int defenderType = battle.stDef.stIcon.nType;
        const auto* building = defenderType == RMAP_ITEM_TYPE_Castle || defenderType == RMAP_ITEM_TYPE_Flag
                                   ? table::alliance_building_index::find(defenderType)
                                   : nullptr;
        if (building)
            image("Image_target").setFrame(building->buildingicon());
        else
            utils::showHead(image("Image_target"), other.stIcon);
        // Fills the countdown and counters at once instead of a frame later. On a rebuild this
        // comes before showSlots, so followRows still sees the old rows together with the old
        // _lineMembers, which match each other.
        follow();
    }

    // The slots.

    class SlotCellData final : public CellData<Slot> {
    public:
        SlotCellData(Slot slot, MassDetailLayer& screen) : CellData(slot), _screen(screen) {}
        // The cell keeps just the slot number and has the screen read the member at each refresh.
        // It holds the screen by reference, so the screen has to outlive it.
        void refresh(WidgetsOf row) override { _screen.fillSlot(row, _data.number); }

    private:
        MassDetailLayer& _screen;
    };

    class ActionsCellData final : public CellData<Actions> {
    public:
        ActionsCellData(Actions actions, MassDetailLayer& screen) : CellData(actions), _screen(screen) {}
        void refresh(WidgetsOf row) override { _screen.fillActions(row, _data.troopId); }

    private:
        MassDetailLayer& _screen;
    };

    // Builds the list anew in slot order. An open member's line is followed by its ship lines and,
    // if the player may act on the troop, by a line of buttons.
    void showSlots(const Battle& battle) {
        const proto::BattleRallySide& side = shown(battle);
        const int members = static_cast<int>(side.vUnit.size());
        // Once the rally has set out there are no places to offer, so just the members are listed.
        // Before that there is one slot more than the rally has places: with nMaxCnt 5 and 2
        // members, slots 1 and 2 show members, 3 to 5 are free places and 6 is Panel_locked.
        const int count = isSetOut(battle) ? members : side.nMaxCnt + 1;
        // A rally whose ships fill its room offers no place to join.
        const char* freePlace = rules::hasShipRoom(side.nCurShipNum, side.nMaxShipNum) ? "Panel_join" : "Panel_full";
        // List and line map are emptied together. From here on, whatever adds a line to the list
        // must add its entry to _lineMembers, or followRows would update the wrong rows.
        slots().clear();
        _lineMembers.clear();
        // Taking the larger number keeps every member listed even if there were more of them than
        // places.
        for (int number = 1; number <= std::max(count, members); ++number) {
            if (number > members) {
                slots().addData<SlotCellData>(number == side.nMaxCnt + 1 ? "Panel_locked" : freePlace, Slot{number},
                                              *this);
                _lineMembers.push_back(0);
                continue;
            }
            slots().addData<SlotCellData>("Panel_member", Slot{number}, *this);
            _lineMembers.push_back(number);
            if (!_expanded.contains(number))
                continue;
            const proto::RallyIngUnit& member = side.vUnit[static_cast<size_t>(number - 1)];
            // A copy, since sorting must not reorder the battle data that the other screens read
            // through the same manager.
            std::vector<proto::SAttUint> ships = member.stShipInfo.vAttInfo;
            // Orders by tier, then by job. Ships with equal keys keep the order in which they
            // came, so the lines do not jump about between rebuilds. An id without a table row
            // gets the key (0, 0) instead of a null access.
            std::ranges::stable_sort(ships, {}, [](const proto::SAttUint& unit) {
                const auto* row = rules::ShipRow::find(unit.nID);
                return row ? std::pair(row->ship_tier(), row->Job()) : std::pair(0, 0);
            });
            std::vector<ShipCount> counts;
            for (const proto::SAttUint& unit : ships)
                counts.push_back({.shipId = unit.nID, .count = unit.nCnt});
            addShipLines(slots(), "Panel_ships", counts);
            // addShipLines puts several ships on a line, so the number of lines is rounded up: if
            // a line held 4, 9 ships would give (9 + 3) / 4 = 3 lines. All of them are entered
            // under the member's number.
            const size_t lines = (counts.size() + ShipLineCellData::kShipsInLine - 1) / ShipLineCellData::kShipsInLine;
            _lineMembers.insert(_lineMembers.end(), lines, number);
            // Sending back is asked as if the member had arrived already. So the line is there
            // while the troop still travels, and showActions can reveal the button on arrival
            // without a rebuild.
            if (!isSetOut(battle) && (rights(battle, RallyAction::speedUp, member.nPid) ||
                                      rights(battle, RallyAction::sendBack, member.nPid, true))) {
                slots().addData<ActionsCellData>("Panel_actions", Actions{member.nTpID}, *this);
                _lineMembers.push_back(number);
            }
        }
        slots().refresh();
    }

    // Reads the battle anew, since it may have changed after the line was added. A number beyond
    // the present members is treated as an empty slot, which also keeps the index below in range.
    void fillSlot(const WidgetsOf& row, int number) {
        const Battle* battle = held();
        if (!battle)
            return;
        const proto::BattleRallySide& side = shown(*battle);
        if (number > static_cast<int>(side.vUnit.size())) {
            // Panel_full and Panel_locked come through here too and get no tap.
            if (row.root().name() == "Panel_join")
                row.setOnTap("Button_join", bind([this] { join(); }));
            return;
        }
        const proto::RallyIngUnit& member = side.vUnit[static_cast<size_t>(number - 1)];
        row.root().get<Portrait>("Panel_head").showWithoutTap(member.stIcon);
        row.setText("Text_name", member.strName);
        row.setText("Text_ships", getText("FleetsTips") + std::to_string(rules::shipsIn(member.stShipInfo)));
        showArrival(row, member);
        Node& arrow = row.node("Image_arrow");
        const bool isOpen = _expanded.contains(number);
        // Open, it points down. Where lines read from the right the arrow is turned round to point to their end, so it
        // turns down the other way.
        const double openAngle = arrow.isFlippedX() ? -kOpenAngle : kOpenAngle;
        // A turn that is still running would fight with the new one. The arrow is put at the angle
        // remembered for its slot and turned from there, which makes it look continuous although
        // the rebuild has replaced the row.
        arrow.stopAllActions();
        arrow.setRotation(_arrowAngle[number]);
        arrow.runAction(act::rotateTo(kArrowTurnTime, isOpen ? openAngle : 0));
        // The target is stored at once, not when the turn ends, so a refill of the same row starts
        // at the target and plays no second turn.
        _arrowAngle[number] = isOpen ? openAngle : 0;
        // erase returns 0 if the slot was not open, and then it is opened. The rebuild adds or
        // drops the lines below it. The cast is to a reference, so a row root that is no Widget
        // throws.
        dynamic_cast<Widget&>(row.root()).setOnClick(bind([this, number] {
            if (!_expanded.erase(number))
                _expanded.insert(number);
            rebuild();
        }));
    }

    // Shared by fillSlot and the frame update, so it touches nothing but the row. In a state other
    // than moving or done both texts are hidden.
    static void showArrival(const WidgetsOf& row, const proto::RallyIngUnit& member) {
        const bool isMoving = member.state == RALLYSTATE_MOVEING;
        row.setShown("Text_joining", isMoving);
        row.setShown("Text_arrived", member.state == RALLYSTATE_DONE);
        if (isMoving)
            row.setText("Text_joining", utils::durationText(member.nMoveEndTime - gameTime()));
    }

    // Null if the troop is no longer on the shown side.
    const proto::RallyIngUnit* memberOf(const Battle& battle, int troopId) const {
        for (const proto::RallyIngUnit& member : shown(battle).vUnit)
            if (member.nTpID == troopId)
                return &member;
        return nullptr;
    }

    // Ties the buttons to the troop's id; showActions, which also runs every frame, decides
    // whether they show.
    void fillActions(const WidgetsOf& row, int troopId) {
        const Battle* battle = held();
        const proto::RallyIngUnit* member = battle ? memberOf(*battle, troopId) : nullptr;
        if (!member)
            return;
        showActions(row, *battle, *member);
        row.setOnTap("Button_speedup", bind([this, troopId] {
                         UIMgr().pushView(route::BattleSpeedUpLayer{.rallyId = _battleId, .memberTroopId = troopId});
                     }));
        row.setOnTap("Button_sendback", bind([this, troopId] {
                         UIMgr().showMessageBox(getText("rallyFireText"), bind([this, troopId] {
                                                    networkManager().send2Socket(proto::CSRallyQianfanReq{
                                                        .nRallyID = _battleId, .nTpID = troopId});
                                                }));
                     }));
    }

    // Speeding up needs a troop on the move, whereas sending back is judged by isArrived, so that
    // button can appear as soon as the time is up even if the state still says moving.
    void showActions(const WidgetsOf& row, const Battle& battle, const proto::RallyIngUnit& member) const {
        const bool isMoving = member.state == RALLYSTATE_MOVEING;
        row.setShown("Bar_march", isMoving);
        row.setShown("Button_speedup", isMoving && rights(battle, RallyAction::speedUp, member.nPid));
        row.setShown("Button_sendback", rights(battle, RallyAction::sendBack, member.nPid, isArrived(member)));
        if (!isMoving)
            return;
        Bar& bar = row.bar("Bar_march");
        bar.setFraction(rules::phaseDone(member.nMoveStartTime, member.nMoveEndTime, gameTime()));
        bar.setCaption(getText("MarchingTips") + utils::durationText(member.nMoveEndTime - gameTime()));
    }

    void join() {
        const Battle* battle = held();
        if (!battle)
            return;
        // A free slot is offered by ship room alone; whether this player may join is asked here,
        // at the tap.
        if (!rights(*battle, RallyAction::join, 0))
            return UIMgr().toast(getText("rally_only_one"), "hint_upgrade_disabl.png");
        UIMgr().pushView(route::BattlePrepareLayer{
            .callBack = bind([id = _battleId](std::optional<int>, const route::TroopSelection& ships, bool) {
                proto::CSRallyAddUnitReq request{.nRallyID = id};
                for (const auto& [shipType, count] : ships)
                    request.stFM.vTroop.push_back({.nExlID = shipType, .nCount = count});
                networkManager().send2Socket(request);
            }),
            .chuzhengType = rules::DispatchKind::mass,
            .maxNum = _room});
    }

    // Every frame.

    void follow() {
        // Without a battle the last values stay on screen; closing is left to rebuild.
        const Battle* battle = held();
        if (!battle)
            return;
        const proto::BattleRallySide& side = shown(*battle);
        const double left = battle->stBasic.nEndTime - gameTime();
        Bar& bar = get<Bar>("Bar_time");
        bar.setFraction(rules::phaseDone(battle->stBasic.nStartTime, battle->stBasic.nEndTime, gameTime()));
        bar.setCaption(getText(isSetOut(*battle) ? "MarchingTips" : "RallyingTips") + utils::durationText(left));
        // Asked every frame, because the right can end with the countdown while no event arrives.
        setShown("Button_disband", rights(*battle, RallyAction::disband, 0));
        setText("Text_status", getText("FleetsStatusTips", thousands(side.nCurShipNum), thousands(side.nMaxShipNum)));
        setText("Text_members", std::to_string(side.vUnit.size()));
        // Kept for join, which passes it on as the limit of the fleet. More ships than the maximum
        // give 0, not a negative limit.
        _room = std::max(0, side.nMaxShipNum - side.nCurShipNum);
        followRows(*battle);
    }

    /// The joining times of the slots in view, and the bars and buttons of the open troops.
    void followRows(const Battle& battle) {
        // These are the members of now, while _lineMembers dates from the last showSlots. The
        // range check below skips lines whose slot has since gone, and also the 0 of empty slots.
        const auto& members = shown(battle).vUnit;
        for (size_t index = 0; index < _lineMembers.size(); ++index) {
            // Null for a line that has no row at present.
            Node* row = slots().findRow(index);
            const int number = _lineMembers[index];
            if (!row || number < 1 || number > static_cast<int>(members.size()))
                continue;
            const proto::RallyIngUnit& member = members[static_cast<size_t>(number - 1)];
            // Told apart by name, since an open member's ship lines carry its number too but have
            // nothing that changes with time.
            if (row->name() == "Panel_member")
                showArrival(WidgetsOf(*row), member);
            else if (row->name() == "Panel_actions")
                showActions(WidgetsOf(*row), battle, member);
        }
    }

    int _battleId = 0;
    bool _isAttackShown = true;
    /// By slot number, from 1; they stay open as the rally changes.
    std::set<int> _expanded;
    // The angle each slot's arrow was last sent to, kept across rebuilds. A slot seen for the
    // first time starts at 0, which is closed.
    std::map<int, double> _arrowAngle;
    /// For each line of the list, the slot of the member that it shows or belongs to; 0 for an empty slot.
    std::vector<int> _lineMembers;
    /// Ships that the rally can still take.
    int _room = 0;
};
REGISTER_VIEW(MassDetailLayer);

} // namespace brim
