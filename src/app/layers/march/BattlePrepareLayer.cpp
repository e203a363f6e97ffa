/*
 * Builds a row for each ship type the player holds, fills the counts by a rule that depends on the
 * march's kind and target, and passes the chosen ships to the route's callback or, without one, to
 * the TROOP_GO_OUT_REQ event. The counts live in _rows, and the list's cells reach them by index.
 * Both ways of changing a count, fill and setCount, end in refreshPower, which brings total, load,
 * travel time and the March button up to date. With a target position, open also asks the server
 * for the distance, and the answer runs refreshPower again.
 */
#include "app/config/guide/guideConfig.h"
#include "app/config/ui/resources.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/fleet.h"
#include "app/routes/guide.h"
#include "app/routes/map.h"
#include "app/rules/fleetSelection.h"
#include "app/rules/ships.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/GuideMasks.h"
#include "app/ui/components/InfoSheet.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/components/QuantityPicker.h"
#include "app/ui/components/TimeLeft.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/util/numbers.h"
#include "framework/Audio.h"
#include "protocol/ProtocolConst.h"
#include "protocol/march.h"

namespace brim {
namespace {

using rules::DispatchKind;
using rules::FleetRow;

// Compared with the opener's restile->resType. A match makes isBase() true, which selects the
// gather fill, shows the load and turns a battle march into Attack_P.
constexpr std::string_view kBase = "MainCity";
// A match here only makes the load visible; the fill rule and the move type still follow the
// march's kind.
constexpr std::string_view kAllianceObject = "OtherObject";
/// What a fight costs when its opener names no cost.
constexpr int kDefaultEnergy = 5;

using utils::thousands;

} // namespace

/// Every fleet that leaves the base is chosen here: how many ships of each type at home go, filled for the kind of
/// march, with its load or energy and the time it takes to get there. The opener sends it.
class BattlePrepareLayer final : public BasicLayer {
public:
    void open(const route::BattlePrepareLayer& route) {
        initFullUI("ui/Layer/battle_prepare");
        _isFull = true;
        _route = route;
        _kind = route.chuzhengType;
        _mostTypes = rules::mostShipTypes(_kind);
        _formationLimit = buildingMgr().getEnemyCount();
        // The route's maxNum can lower the formation limit but not raise it: with a limit of 500,
        // a maxNum of 300 gives 300 and one of 800 gives 500. A negative result becomes 0. fill
        // and the pickers obey _cap, while the total is shown against _formationLimit.
        _cap = std::max(0, route.maxNum ? std::min(*route.maxNum, _formationLimit) : _formationLimit);
        if (route.restile) {
            _resType = route.restile->resType;
            _resKind = route.restile->resPng;
        }
        // Has to follow the block above, which sets _resKind; without a restile the kind stays
        // empty. The weight goes into both the gather fill and the shown load.
        _unitWeight = rules::resourceWeight(_resKind);

        // The order matters: fill needs the rows to exist, and it already calls refreshPower once,
        // before any distance is known.
        buildRows();
        fill();
        wireFigures();
        onTap("Button_auto", [this] {
            _isAuto = !_isAuto;
            fill();
        });
        onTap("Button_march", [this] { march(); });

        // Without a target position there is no forecast and refreshPower leaves the clock and the
        // March button alone. The listener is registered before the request goes out, so it is in
        // place for the answer.
        if (_route.pos) {
            listen<proto::SCForecastMoveNeedTimeResp>([this](const auto& answer) {
                _distance = answer.nDistance;
                refreshPower();
            });
            networkManager().send2Socket(proto::CSForecastMoveNeedTimeReq{
                .nBeginPos = playerinfoMgr().basic().nBasePos, .nEndPos = *_route.pos, .nMoveType = moveType()});
        }
        listen(event::GUIDE_END, [this](const GuideList& ends) { onGuideEnd(ends); });
        refreshPower();
        gudieStep();
    }

private:
    bool isBase() const { return _resType == kBase; }
    bool isGatherFill() const { return _kind == DispatchKind::gather || isBase(); }
    // This is wider than isGatherFill: a mass march shows its load but is still filled by
    // battleFill, unless its target is the base.
    bool showsLoad() const {
        return _kind == DispatchKind::gather || _kind == DispatchKind::mass || isBase() || _resType == kAllianceObject;
    }

    // The value goes to the server with the forecast request and into the TROOP_GO_OUT_REQ event,
    // so the forecast is made for the same kind of move that is sent. Only a battle march looks at
    // the target: "MainCity" gives Attack_P, anything else Attack_M.
    int moveType() const {
        using namespace ProtocolConst;
        switch (_kind) {
        case DispatchKind::gather:
        case DispatchKind::other:
            return TroopMoveDest_COLLET_R;
        case DispatchKind::battle:
            return isBase() ? TroopMoveDest_Attack_P : TroopMoveDest_Attack_M;
        case DispatchKind::mass:
            return TroopMoveDest_Rally_Join;
        case DispatchKind::reInforce:
            return TroopMoveDest_Reinforcement;
        case DispatchKind::massSelf:
            return TroopMoveDest_Rally_GoAttk;
        }
        return TroopMoveDest_COLLET_R;
    }

    BaseScrollView& list() const { return get<BaseScrollView>("List_ships"); }

    void buildRows() {
        const int loadPerMille = playerinfoMgr().basic().nResWeightPara;
        for (const auto& [type, count] : playerinfoMgr().getForceData()) {
            const auto* ship = rules::ShipRow::find(type);
            // Types that the ship table does not know and types with no ships at home get no row,
            // so later code can rely on a table row for each shipId and a maxNum of at least 1.
            if (!ship || count <= 0)
                continue;
            _rows.push_back({.shipId = type,
                             .tier = ship->ship_tier(),
                             .maxNum = count,
                             .load = rules::shipLoad(ship->ResWeight(), loadPerMille),
                             .moveSpeed = ship->MoveSpeed()});
        }
        // Sort before the cells are made: each cell keeps only an index into _rows, and reordering
        // later would make a cell show and change another type's count.
        rules::sortFleetRows(_rows);
        for (size_t index = 0; index < _rows.size(); ++index)
            list().addData<BattlePrepareCellData>("Panel_ship", index, *this);
        list().refresh();
        setShown("List_ships", !_rows.empty());
        setShown("Panel_empty", _rows.empty());
    }

    void fill() {
        if (isGatherFill())
            rules::gatherFill(_rows, _cap, _mostTypes, _route.restile ? _route.restile->resCount : std::nullopt,
                              _unitWeight, _isAuto);
        else
            rules::battleFill(_rows, _cap, _mostTypes, _isAuto);
        // The label stands for what the next tap does: while _isAuto is true it uses the "off"
        // text.
        setText("Button_auto", getText(_isAuto ? "march_auto_off" : "march_auto_on"));
        list().refill();
        refreshPower();
    }

    void wireFigures() {
        const bool hasLoad = showsLoad();
        const bool hasEnergy = _kind == DispatchKind::other;
        setShown("Panel_load", hasLoad);
        setShown("Image_line1", hasLoad || hasEnergy);
        setShown("Panel_energy", hasEnergy);
        setShown("Image_line2", hasLoad && hasEnergy);
        if (_resKind && uiConfig::ResIconArray.contains(*_resKind))
            setImage("Image_load", uiConfig::ResIconArray[*_resKind]);
        onTap("Button_loadInfo", [this] { get<InfoSheet>("Panel_loadTips").open(); });
        // A cost of 8 reads "-8"; without a cost from the opener only the dash is shown, though
        // march() then checks against kDefaultEnergy.
        setText("Text_energy", _route.levelNeedTi ? fmt::format("-{}", *_route.levelNeedTi) : std::string("-"));
        setShown("Panel_time", false);
    }

    /// The figures, after every change of a count and on the forecast's answer.
    void refreshPower() {
        const int total = rules::getTotalCountAndMaxKind(_rows).total;
        setText("Text_total", thousands(total) + "/" + thousands(_formationLimit));
        if (showsLoad())
            setText("Text_load", thousands(rules::shownLoad(_rows, _unitWeight, _kind, isBase())));
        if (!_route.pos)
            return;
        const int speed = rules::slowestSpeed(_rows);
        // Skips the clock and button when neither distance nor speed has changed, as when a count
        // changes but the slowest ship stays the same. The flag is needed because the initial
        // values, no distance and speed -1, could match the first real state and suppress the
        // first pass.
        if (_hasShownClock && _shownDistance == _distance && _shownSpeed == speed)
            return;
        _hasShownClock = true;
        _shownDistance = _distance;
        _shownSpeed = speed;
        // Until the forecast answers, March stays usable and no time shows.
        const std::optional<double> seconds =
            _distance ? rules::travelSeconds(*_distance, speed, _kind) : std::optional(-1.0);
        Button& go = button("Button_march");
        // Once the distance is known, an empty result from travelSeconds disables March and clears
        // the time. The placeholder -1.0 counts as a value, so it keeps the button enabled, but it
        // is not above 0 and so is not shown.
        go.setEnabled(seconds.has_value());
        get<TimeLeft>("Panel_time").show(seconds && *seconds > 0 ? seconds : std::nullopt);
    }

    void setCount(size_t index, int count) {
        _rows[index].count = count;
        list().refill(index);
        refreshPower();
    }

    void march() {
        guideManager().endGuideManager(guideConfig::clickChuZhengEnd);
        // A tap with no ships chosen stops here and the screen stays open; the guide step has been
        // ended by then.
        if (rules::getTotalCountAndMaxKind(_rows).total <= 0)
            return;
        const route::TroopSelection ships = rules::selectionOf(_rows);
        if (_route.callBack) {
            // Only the callback path for DispatchKind::other checks energy. With no cost given, 4
            // energy fails against the default of 5: the player gets the toast and the sound,
            // nothing is sent and the screen stays.
            if (_kind == DispatchKind::other &&
                playerinfoMgr().basic().nTili < _route.levelNeedTi.value_or(kDefaultEnergy)) {
                UIMgr().toast(getText("battleNoTiLi"));
                audio().playSound("sound/city_notenoughenegry.wav");
                return;
            }
            // Touch goes off before the callback runs, so a second tap cannot send the same fleet
            // twice.
            button("Button_march").setTouchEnabled(false);
            _route.callBack(_route.pos, ships, false);
        } else {
            eventMgr().sendMessage(event::TROOP_GO_OUT_REQ,
                                   event::TroopGoOut{.nPos = _route.pos,
                                                     .troopData = ships,
                                                     .nType = moveType(),
                                                     .isUse5TiLi = _route.killEventMonsterUseTili});
        }
        if (auto* map = UIMgr().find<route::ResMapLayer>())
            map->gudieStep();
        audio().playSound("sound/map_selectmenu_troopsent.wav");
        // A rally of one's own leads to the map view; the other kinds just close this screen and
        // return to what lies below it.
        if (_kind == DispatchKind::massSelf)
            UIMgr().pushView(route::ResMapLayer{});
        else
            close();
    }

    void gudieStep() {
        const bool onMapGuide = playerinfoMgr().basic().nGuideID2 == guideViewConst::MapGuide;
        // The map answers for the server first, with the march's time among others.
        if (auto* map = UIMgr().find<route::ResMapLayer>(); map && onMapGuide)
            map->gudieStep();
        playDueGuideStep(onMapGuide ? guideConfig::Map_march_prepare : guideConfig::battlePrepareArray);
    }

    void onGuideEnd(const GuideList& ends) {
        // The end of a guide step is ignored unless this screen is the current guide listener, so
        // it does not advance a guide that belongs to another view.
        if (!UIMgr().isGuideListener(*this))
            return;
        endGuideThenStep(*this, ends, bind([this] { gudieStep(); }));
    }

    /// One type at home, a row of the list: its picture, tier and class, and how many go.
    class BattlePrepareCellData final : public CellData<size_t> {
    public:
        BattlePrepareCellData(size_t index, BattlePrepareLayer& screen) : CellData(index), _screen(screen) {}
        void refresh(WidgetsOf row) override { _screen.fillRow(row, _data); }

    private:
        BattlePrepareLayer& _screen;
    };

    void fillRow(WidgetsOf row, size_t index) {
        const FleetRow& ship = _rows[index];
        row.root().get<ItemTile>("Panel_tile").showShip(ship.shipId, {}, true);
        row.setText("Text_name", rules::ShipRow::get(ship.shipId).ship_name());
        row.setText("Text_home", thousands(ship.maxNum));
        auto& picker = row.root().get<QuantityPicker>("Panel_count");
        // Clears the handler from an earlier fill before limits and value are set, so that a
        // change caused by this setup is not taken for the player's and written to _rows.
        picker.setOnChange({});
        picker.setLimits({.least = 0, .most = ship.maxNum, .sliderRounding = Slider::Rounding::Down});
        picker.setValue(ship.count);
        picker.setOnChange(bind([this, index, &picker](int64_t wanted) {
            // The whole fleet goes into heldCount because the cap and the number of types concern
            // all rows together. If it allows less than was asked, the picker is set to the held
            // figure, so that picker and _rows agree.
            const int held = rules::heldCount(_rows, index, _cap, _mostTypes, wanted);
            if (held != wanted)
                picker.setValue(held);
            setCount(index, held);
        }));
    }

    route::BattlePrepareLayer _route;
    DispatchKind _kind = DispatchKind::battle;
    std::vector<FleetRow> _rows;
    int _mostTypes = 0;
    int _formationLimit = 0;
    int _cap = 0;
    // Starts true, so the first fill in open runs in auto mode without a tap.
    bool _isAuto = true;
    std::string _resType;
    std::optional<int> _resKind;
    double _unitWeight = 1;
    std::optional<int> _distance;
    /// What the clock was last shown for.
    bool _hasShownClock = false;
    std::optional<int> _shownDistance;
    int _shownSpeed = -1;
};
REGISTER_VIEW(BattlePrepareLayer);

} // namespace brim
