/*
 * Shows one alliance building and runs its durability forward between messages. At opening,
 * decideBuilding settles which building it is and takeSources fills the starting state; after
 * that, refresh runs every frame, picks the phase, moves _durability and redraws what changed.
 * Server answers and notices overwrite _durability, so the local estimate is corrected whenever
 * one arrives. The fire's picture hangs on the tile's status record alone, while the burning phase
 * also needs the state and time left.
 */
#include <cmath>

#include "app/config/formatText.h"
#include "app/config/text.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/data/player/credits.h"
#include "app/routes/territory.h"
#include "app/rules/territory.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/WidgetsOf.h"
#include "app/ui/components/InfoSheet.h"
#include "app/ui/portraits.h"
#include "app/util/numbers.h"
#include "app/util/parameters.h"
#include "app/util/times.h"
#include "platform/animation/Armature.h"
#include "platform/base/containers.h"
#include "protocol/ProtocolConst.h"
#include "protocol/territory.h"
#include "tables/alliance_building_data.h"
#include "tables/alliance_building_index.h"

namespace brim {
namespace {

constexpr std::string_view kFireMovement = "map_city_fall_effect";
constexpr std::string_view kFlagMovement = "alliancebuilding_flag_info";

std::string rankText(int rank) {
    return "R" + std::to_string(rank);
}

} // namespace

/// One of the alliance's castle and flags: its durability as it burns or recovers, the fire's countdown, putting the
/// fire out and repairs for alliance points or credits, and its removal. Durability moves every frame from the last
/// message and the game clock.
class AllianceBuildingInfoView final : public BasicLayer {
public:
    // The order matters: takeSources looks records up by _buildingId and _isFlagHandling, which
    // decideBuilding sets, and both need _pos and _mapObject.
    void open(const route::AllianceBuildingInfoView& route) {
        initFullUI("ui/Layer/alliancebuilding_info");
        _pos = route.pos;
        _mapObject = route.mapObject;
        decideBuilding(route);
        takeSources(true);
        showBuilding();

        onTap("Button_info", [this] { get<InfoSheet>("Panel_hint").open(); });
        onTap("Button_honor", [this] { send(proto::CSMapObjMieHuoReq{.nPos = _pos, .bUseRMB = 0}); });
        onTap("Button_credit", [this] {
            // The request goes out only if costDiamond agrees to the price; otherwise the tap ends
            // here.
            if (utils::costDiamond(static_cast<double>(rules::extinguishPrice().credits)))
                send(proto::CSMapObjMieHuoReq{.nPos = _pos, .bUseRMB = 1});
        });
        onTap("Button_honorRe", [this] { send(proto::CSMapObjRepairReq{.nPos = _pos, .bUseRMB = 0}); });
        onTap("Button_creditRe", [this] { send(proto::CSMapObjRepairReq{.nPos = _pos, .bUseRMB = 1}); });
        onTap("Button_remove", [this] { askToRemove(); });

        listen<proto::SCMapObjRepairResp>([this](const proto::SCMapObjRepairResp& answer) {
            if (answer.nOK != 1)
                return;
            // The server's figure replaces the estimate, and the next frame goes on from it.
            _durability = answer.nDefChangeTo;
            UIMgr().toast(getText("alliancebuilding_repairhint"));
        });
        listen<proto::SCMapObjMieHuoResp>([](const proto::SCMapObjMieHuoResp& answer) {
            if (answer.nOK == 1)
                UIMgr().toast(getText("alliancebuilding_putofffire"));
        });
        listen<proto::SCMapObjDurResp>([this](const proto::SCMapObjDurResp& answer) { _durability = answer.nCurDur; });
        listen<proto::SCMapObjNotify>([this](const proto::SCMapObjNotify& notice) { onNotice(notice); });
        listen(event::REFESH_STATUS_BUILDING, [this] { showFire(); });
        showFire();
        // A step of zero draws the opening state without moving the durability.
        refresh(0);
        // The frame's own duration is ignored; the step comes from _clockStep, which is in seconds
        // like the rates in refresh expect.
        everyFrame([this](Seconds) { refresh(_clockStep().count()); });
        // Asks for the present durability, since the sources read at opening may be older. The
        // answer goes straight into _durability.
        send(proto::CSMapObjDurReq{.nPos = _pos});
    }

private:
    // Burning lowers the durability, Recovering raises it and Whole leaves it alone. Each phase
    // also decides which panels refresh shows.
    enum class Phase { Burning, Recovering, Whole };
    struct Shown {
        int maximum = 0;
        int state = 0;
        // Filled only from a status record, in game time. The other sources know no end of the
        // fire.
        std::optional<int64_t> fireEnd;
    };

    static void send(auto request) { networkManager().send2Socket(std::move(request)); }

    // Null when the tile has no status record. It is looked up anew at each call, so a record that
    // comes or goes is noticed by the next frame.
    const proto::GangBDStatusItem* status() { return findValue(unionMgr().buildings().alarms(), _pos); }

    // An id in the route wins. Without one, the status record counts only if the map sent no
    // object; with neither, the building is taken to be a flag. Ids are made from the type as its
    // first entry, so type 3 becomes 301.
    void decideBuilding(const route::AllianceBuildingInfoView& route) {
        const proto::GangBDStatusItem* record = status();
        if (route.buildingId)
            _buildingId = *route.buildingId;
        else if (!_mapObject && record)
            _buildingId = record->nType * 100 + 1;
        else if (_mapObject)
            _buildingId = _mapObject->nType * 100 + 1;
        else
            _buildingId = rules::kFlagBuilding;
        // This decides whether takeSources may use the alliance's own building record. A map
        // object overrules the route here, even when the route named the building.
        _isFlagHandling = !route.buildingId.has_value();
        if (_mapObject)
            _isFlagHandling = _mapObject->flag.has_value();
        const auto* row = table::alliance_building_data::find(_buildingId);
        // A building without a row needs rank 0, so askToRemove does not turn back a rank of 0 or
        // above.
        _rankNeeded = row ? row->building_rank() : 0;
    }

    /// The first source that applies: the tile's status record, the alliance's own record of the building, or what
    /// the map showed at opening.
    void takeSources(bool isOpening) {
        // refresh calls this every frame, so the durability is taken only at opening. Reading it
        // again would throw away the estimate and the values from later messages.
        if (const proto::GangBDStatusItem* record = status()) {
            // Only the last digit of the state is kept: 12 becomes 2. The other sources and
            // onNotice cut it in the same way, so refresh can compare it directly.
            _shown = {.maximum = record->nMaxDur, .state = record->nState % 10, .fireEnd = record->nFireLfTime};
            if (isOpening)
                _durability = record->nCurDur;
        } else if (!_isFlagHandling) {
            if (const proto::GangBDItem* item = findValue(unionMgr().buildings().buildings(), _buildingId)) {
                _shown.maximum = item->stBasic.nMaxDur;
                _shown.state = item->stBasic.nState % 10;
                if (isOpening)
                    _durability = item->stBasic.nCurDur;
            }
        } else if (_mapObject && _mapObject->flag && isOpening) {
            // The map object is a copy from the opening. Reading it again each frame would undo a
            // state that onNotice has set since.
            _shown.maximum = _mapObject->flag->nMaxDur;
            _shown.state = _mapObject->flag->nState % 10;
            _durability = _mapObject->flag->nCurDur;
        } else if (_mapObject && _mapObject->castle && isOpening) {
            _shown.maximum = _mapObject->castle->nMaxDur;
            _shown.state = _mapObject->castle->nState % 10;
            _durability = _mapObject->castle->nCurDur;
        }
    }

    // Called once, as nothing here changes while the view is open. A kind without an index row
    // gets empty texts, and only a flag then still has a movement to play.
    void showBuilding() {
        const int kind = rules::buildingKind(_buildingId);
        const auto* index = table::alliance_building_index::find(kind);
        setText("Text_title", index ? std::string(index->name()) : std::string());
        setText("Text_info", index ? std::string(index->Des()) : std::string());
        auto& building = get<Armature>("Armature_building");
        if (_buildingId == rules::kFlagBuilding)
            building.play(kFlagMovement, Repeat::Loop);
        else if (index)
            building.play(index->mapres_appearance(), Repeat::Loop);
        const bool isFlag = _buildingId == rules::kFlagBuilding;
        get("Panel_outpost").setVisible(isFlag);
        if (const auto* alliance = unionMgr().getMyUnionData(); alliance && isFlag)
            utils::doUnionIcon(get<Image>("Image_badge"), alliance->nIcon);
        const rules::Price putOut = rules::extinguishPrice();
        WidgetsOf(get("Button_honor")).setText("Text_price", "X" + std::to_string(putOut.points));
        WidgetsOf(get("Button_credit")).setText("Text_price", "X" + std::to_string(putOut.credits));
        setText("Text_burn_rate", formatText("-%d/h", rules::burnPerHour()));
        setText("Text_def_recovery", formatText("+%d/h", rules::recoveryPerHour()));
    }

    void showFire() {
        const bool isHeld = status() != nullptr;
        auto& fire = get<Armature>("Armature_fire");
        // Left alone unless the visibility has to change, so a repeated event does not start the
        // flames from the beginning.
        if (fire.isVisible() == isHeld)
            return;
        fire.setVisible(isHeld);
        if (isHeld)
            fire.play(kFireMovement, Repeat::Loop);
    }

    // Notices arrive for other tiles too, and these are dropped first. A state set here lasts only
    // while no status record exists, since takeSources writes the record's state over it in the
    // next frame.
    void onNotice(const proto::SCMapObjNotify& notice) {
        if (notice.nPos != _pos)
            return;
        if (notice.nType == ProtocolConst::MAPOBJ_NOTIFY_FiredOff)
            return close();
        if (notice.nType == ProtocolConst::MAPOBJ_NOTIFY_DurStateCg) {
            _durability = notice.nCurDur;
            _shown.state = notice.nState % 10;
        }
    }

    void refresh(double elapsed) {
        takeSources(false);
        int left = 0;
        // The record is checked as well because fireEnd keeps its old value after the record has
        // gone. Part seconds round up, so 10.2 left shows as 11, and a time already past gives 0.
        if (_shown.fireEnd && status())
            left = std::max(0, static_cast<int>(std::ceil(static_cast<double>(*_shown.fireEnd) - gameTime())));
        const double maximum = _shown.maximum;
        Phase phase = Phase::Whole;
        // With one second or less left the fire counts as over, and a damaged building passes on
        // to recovering even if the state still says burning.
        if (_shown.state == ProtocolConst::SHIP_STATUES_FIREING && left > 1) {
            phase = Phase::Burning;
            // Rates are per hour and the step is in seconds: at 720 an hour, half a second takes
            // off 0.1. The result stops at 0, as recovery below stops at the maximum.
            _durability = std::max(0.0, _durability - rules::burnPerHour() * elapsed / 3600);
        } else if (_durability < maximum) {
            phase = Phase::Recovering;
            _durability = std::min(maximum, _durability + rules::recoveryPerHour() * elapsed / 3600);
        }
        // The panels are switched only when the phase changes. _phase starts empty, so the first
        // call always sets them.
        if (_phase != phase) {
            _phase = phase;
            get("Panel_burn").setVisible(phase == Phase::Burning);
            get("Panel_repair").setVisible(phase == Phase::Recovering);
            get("Text_def_recovery").setVisible(phase == Phase::Recovering);
        }
        if (phase == Phase::Burning && _fireLeft != left) {
            _fireLeft = left;
            formatTextInto(_fireText, "%s", utils::durationText(left));
            setText("Text_burn_num", _fireText);
        }
        showDurability();
    }

    void showDurability() {
        // Rounded down, so the text reaches the maximum only when the building really has. The
        // check below then skips the frames in which the whole number stays the same.
        const auto current = static_cast<int64_t>(std::floor(_durability));
        if (_shownCurrent != current || _shownMaximum != _shown.maximum) {
            _shownCurrent = current;
            _shownMaximum = _shown.maximum;
            formatTextInto(_durabilityText, "%s/%s", utils::thousands(current), utils::thousands(_shown.maximum));
            setText("Text_def_num", _durabilityText);
            // The bar uses the unrounded value, so 2500.7 of 10000 fills 0.25007. An unknown
            // maximum of 0 gives a full bar and avoids dividing by zero.
            get<Bar>("Bar_def").setFraction(_shown.maximum > 0 ? std::clamp(_durability / _shown.maximum, 0.0, 1.0)
                                                               : 1.0);
        }
        const auto& login = playerinfoMgr().loginInfo();
        // Worked out every frame, since the price follows the moving durability. Each button is
        // rewritten only when its own price changes.
        const rules::Price price = rules::repairPrice(_buildingId, _durability, _shown.maximum,
                                                      {.points = login.nFlagCst_JF, .credits = login.nFlagCst_RMB});
        if (_repairPrice.points != price.points) {
            _repairPrice.points = price.points;
            WidgetsOf(get("Button_honorRe")).setText("Text_price", "x" + utils::thousands(price.points));
        }
        if (_repairPrice.credits != price.credits) {
            _repairPrice.credits = price.credits;
            WidgetsOf(get("Button_creditRe")).setText("Text_price", "x" + utils::thousands(price.credits));
        }
    }

    // The rank is checked before the question is put, and a rank too low gets a toast. The kind
    // picks both the question and the call: a flag is removed by its tile, a castle by its type.
    void askToRemove() {
        const int rank = playerinfoMgr().basic().nGangRLevel;
        if (_rankNeeded > rank)
            return UIMgr().toast(getText("alliancebuilding_rankrequire", rankText(rank), rankText(_rankNeeded)));
        const bool isFlag = rules::buildingKind(_buildingId) == ProtocolConst::RMAP_ITEM_TYPE_Flag;
        UIMgr().showMessageBox(getText(isFlag ? "alliancebuilding_removeBuilding" : "alliancebuilding_removecastle"),
                               bind([this, isFlag] {
                                   if (isFlag)
                                       unionMgr().delUnionArrowTower(_pos);
                                   else
                                       unionMgr().delUnionBuildingType(ProtocolConst::RMAP_ITEM_TYPE_Castle);
                                   close();
                               }),
                               [] {});
    }

    int _pos = 0;
    int _buildingId = rules::kCastleBuilding;
    bool _isFlagHandling = false;
    int _rankNeeded = 0;
    std::optional<proto::RMap_Obj> _mapObject;
    Shown _shown;
    // Fractional because one frame moves it by far less than 1, and a whole number would lose
    // every such step.
    double _durability = 0;
    utils::ClockStep _clockStep;

    // From here on, the values last drawn. They start empty so that the first refresh draws them
    // all.
    std::optional<Phase> _phase;
    std::optional<int64_t> _shownCurrent;
    std::optional<int> _shownMaximum;
    std::optional<int> _fireLeft;
    // Starts at -1 so that a price of 0 is still written the first time.
    rules::Price _repairPrice{.points = -1, .credits = -1};
    std::string _durabilityText, _fireText;
};
REGISTER_VIEW(AllianceBuildingInfoView);

} // namespace brim
