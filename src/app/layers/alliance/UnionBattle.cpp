#include <algorithm>
#include <cmath>
#include <map>

#include "app/config/formatText.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/battle/BattleDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/allianceLife.h"
#include "app/routes/battle.h"
#include "app/routes/mapJump.h"
#include "app/rules/allianceBattles.h"
#include "app/rules/rallies.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/Portrait.h"
#include "app/ui/labels.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/util/numbers.h"
#include "app/util/tiles.h"
#include "app/util/times.h"
#include "protocol/ProtocolConst.h"
#include "tables/alliance_building_index.h"

namespace brim {
namespace {

using namespace ProtocolConst;
using rules::BattleRow;

/// The ships of a side that the player is not told of.
constexpr std::string_view kUnknown = "???";
/// A target's portrait kind above this is no player but a row of the alliance buildings' index.
constexpr int kLastPlayerIcon = 10;
constexpr int kRallySlots = 5;
/// What a picture column of the tables holds for none.
constexpr std::string_view kNoPicture = "-1";

const char* templateOf(BattleRow kind) {
    switch (kind) {
    case BattleRow::building:
        return "Panel_alliancebattle_building";
    case BattleRow::single:
        return "Panel_alliancebattle";
    default:
        return "Panel_alliancerally_battle";
    }
}

bool isAllianceBuilding(int iconType) {
    return iconType == RMAP_ITEM_TYPE_Castle || iconType == RMAP_ITEM_TYPE_Flag;
}

/// What is shown of a countdown: its whole seconds and whether it marches, so that a frame rewrites it only when
/// either changed.
struct ShownTime {
    int seconds = -1;
    bool isMarching = false;

    bool operator==(const ShownTime&) const = default;
};

ShownTime timeOf(const Battle& battle) {
    const double left = battle.stBasic.nEndTime - gameTime();
    return {.seconds = std::max(0, static_cast<int>(std::ceil(left))), .isMarching = rules::isMarching(battle.stBasic)};
}

} // namespace

/// The battles that concern the player's side, as the war list has them: attacks on the alliance's buildings, single
/// attacks and rallies, red where the side defends and blue where it attacks, each counting down. A rally's row opens
/// the rally, where an ally's may be joined. Entering marks every battle seen.
class UnionBattle final : public BasicLayer {
public:
    void open(const route::UnionBattle&) {
        _isFull = true;
        initFullUI("ui/Layer/alliance_battles");
        onTap("Button_battlehistory", [] { UIMgr().pushView(route::UnionBattleHistory{}); });
        // Each change of the war list is matched row by row; the radar keeps its own set of new battles.
        listenToAny([this] { match(); }, event::REFRESH_ATTACKLIST, event::DELETE_ATTACKLIST);
        listen(event::REFRESH_RALLY, [this] { match(); });
        everyFrame([this] { followTimes(); });
        // Battles that come while the list is open stay unseen until it is entered again.
        unionMgr().checkBattleNotice();
        match();
    }

private:
    BaseScrollView& rows() const { return get<BaseScrollView>("ScrollView"); }

    /// Adds the battles that have no row, in the war list's order, drops the rows of those that are gone, and fills
    /// those in view again.
    void match() {
        const auto& battles = battleDataMgr().battles();
        const auto isGone = [&](int id) {
            const Battle* battle = battleDataMgr().find(id);
            return !battle || battle->isStaged;
        };
        std::erase_if(_shown, [&](const auto& entry) { return isGone(entry.first); });
        // The row at the top of the view stays there, moved up by the rows that went above it.
        BaseScrollView::Bookmark place = rows().bookmark();
        const auto above = std::min(place.index, _ids.size());
        place.index -=
            static_cast<size_t>(std::count_if(_ids.begin(), _ids.begin() + static_cast<long>(above), isGone));
        bool isChanged = std::erase_if(_ids, isGone) > 0;
        for (const auto& [id, battle] : battles) {
            if (battle.isStaged || rules::battleRowOf(battle.stBasic) == BattleRow::none ||
                std::ranges::find(_ids, id) != _ids.end())
                continue;
            _ids.push_back(id);
            isChanged = true;
        }
        if (isChanged) {
            rows().clear();
            for (const int id : _ids)
                rows().addData<BattleCell>(templateOf(rules::battleRowOf(battleDataMgr().find(id)->stBasic)), id,
                                           *this);
            rows().refresh();
            rows().restore(place);
        } else {
            rows().refill();
        }
        setShown("Text_empty", _ids.empty());
    }

    /// One battle's row, filled by the rule of its kind.
    class BattleCell final : public CellData<int> {
    public:
        BattleCell(int id, UnionBattle& screen) : CellData(id), _screen(screen) {}

        void refresh(WidgetsOf row) override {
            if (const Battle* battle = battleDataMgr().find(_data))
                _screen.fill(row, *battle);
        }

    private:
        UnionBattle& _screen;
    };

    void fill(WidgetsOf row, const Battle& battle) {
        const bool isDefending = rules::isDefending(battle.stBasic);
        for (const char* part : {"Image_bg_def", "Image_bg_defense"})
            row.setShown(part, isDefending);
        for (const char* part : {"Image_bg_atk", "Image_bg_attack"})
            row.setShown(part, !isDefending);
        switch (rules::battleRowOf(battle.stBasic)) {
        case BattleRow::single:
            fillSingle(row, battle);
            break;
        case BattleRow::building:
            fillBuilding(row, battle);
            break;
        default:
            fillRally(row, battle);
            break;
        }
        const bool isOnAttackLabel = countsOnAttackLabel(battle);
        row.setShown("Text_time_attack", isOnAttackLabel);
        row.setShown("Text_time_defense", !isOnAttackLabel);
        _shown[battle._id] = {};
        showTime(row, battle);
    }

    /// Which of the two labels carries the countdown: a single attack takes the other one than the other kinds.
    static bool countsOnAttackLabel(const Battle& battle) {
        const bool isDefending = rules::isDefending(battle.stBasic);
        return rules::battleRowOf(battle.stBasic) == BattleRow::single ? isDefending : !isDefending;
    }

    void showPos(WidgetsOf side, int tileId) {
        side.setText("pos_user1", utils::getPosStr(tileId, side.widget("pos_user1")));
    }

    void fillSingle(WidgetsOf row, const Battle& battle) {
        const bool isDefending = rules::isDefending(battle.stBasic);
        row.setShown("Image_vs_def", isDefending);
        row.setShown("Image_vs_atk", !isDefending);
        const WidgetsOf attacker(row.node("Panel_headimg1"));
        attacker.setText("Text_user1", battle.stAttk.strName);
        showPos(attacker, battle.stAttk.nPos);
        attacker.root().get<Portrait>("Image_headicon").show(battle.stAttk.stIcon);

        const WidgetsOf defender(row.node("Panel_headimg2"));
        const int iconType = battle.stDef.stIcon.nType;
        const auto* target = iconType > kLastPlayerIcon ? table::alliance_building_index::find(iconType) : nullptr;
        auto& portrait = defender.root().get<Portrait>("Image_headicon");
        defender.setText("Text_user1", target ? target->name() : battle.stDef.strName);
        // A base has a name in the index but no picture of its own there: its commander's head stands for it.
        if (target && !target->buildingicon().empty() && target->buildingicon() != kNoPicture)
            portrait.showPicture(target->buildingicon());
        else
            portrait.show({.nType = target ? ICON_TYPE_System : battle.stDef.stIcon.nType,
                           .nIconID = battle.stDef.stIcon.nIconID,
                           .pid = battle.stDef.stIcon.pid,
                           .strIcon = battle.stDef.stIcon.strIcon});
        showPos(defender, battle.stDef.nPos);
    }

    void fillBuilding(WidgetsOf row, const Battle& battle) {
        const bool isDefending = rules::isDefending(battle.stBasic);
        row.setShown("Image_vs_def", isDefending);
        row.setShown("Image_vs_atk", !isDefending);
        const WidgetsOf attacker(row.node("Panel_atk"));
        attacker.setText("Text_user1", battle.stAttk.strName);
        attacker.setText("num_fleet",
                         isDefending ? std::string(kUnknown) : utils::thousands(battle.stAttk.nCurShipNum));
        attacker.setText("num_member", std::to_string(battle.stAttk.vUnit.size()));
        showPos(attacker, battle.stAttk.nPos);
        const bool mayJoin = !isDefending && battle.stBasic.nType == BATTLE_TYPE_Rally;
        attacker.setShown("Panel_add", mayJoin);
        attacker.setOnTap("Panel_add", bind([id = battle._id] { UIMgr().pushView(route::MassDetailLayer{id}); }));

        const WidgetsOf defender(row.node("Panel_def"));
        defender.setText("num_fleet", isDefending ? utils::thousands(battle.stDef.nCurShipNum) : std::string(kUnknown));
        defender.setText("num_member", std::to_string(battle.stDef.vUnit.size()));
        showPos(defender, battle.stDef.nPos);
        defender.setShown("Panel_add", false);
        const int iconType = battle.stDef.stIcon.nType;
        const auto* building = isAllianceBuilding(iconType) ? table::alliance_building_index::find(iconType) : nullptr;
        // An alliance that the client does not know keeps the name that the battle gives.
        const auto* alliance = building ? unionMgr().getUnionBasicData(battle.stDef.nGangID) : nullptr;
        defender.setText("Text_user1", alliance ? fmt::format("[{}]{}", alliance->sShortName, alliance->strName)
                                                : battle.stDef.strName);
        row.setShown("text_des", building != nullptr);
        if (building)
            row.setText("text_des", building->name());
    }

    void fillRally(WidgetsOf row, const Battle& battle) {
        const bool isDefending = rules::isDefending(battle.stBasic);
        const proto::BattleRallySide& other = isDefending ? battle.stAttk : battle.stDef;
        const WidgetsOf target(row.node("Panel_target"));
        target.setText("Text_target_user", other.strName);
        const Tile tile = utils::getPos(other.nPos);
        target.setText("Text_coord", fmt::format("X: {} Y: {}", tile.x, tile.y));
        utils::addPosListenr(target.text("Text_coord"));
        dynamic_cast<Widget&>(target.root()).setOnClick(bind([tile] { utils::gotoResMapPos(tile); }));

        fillLegion(WidgetsOf(row.node("Panel_legion_atk")), battle.stAttk, true);
        fillLegion(WidgetsOf(row.node("Panel_legion_def")), battle.stDef, false);
        dynamic_cast<Widget&>(row.root()).setOnClick(bind([id = battle._id] {
            UIMgr().pushView(route::MassDetailLayer{id});
        }));
    }

    /// A side's leader and its members in five slots: the attackers show their free places, with a plus while their
    /// ships leave room for more.
    static void fillLegion(WidgetsOf legion, const proto::BattleRallySide& side, bool showsRoom) {
        legion.setText("Text_user1", side.strName);
        legion.setText("num_member", std::to_string(side.vUnit.size()));
        const bool hasRoom = rules::hasShipRoom(side.nCurShipNum, side.nMaxShipNum);
        for (int slot = 1; slot <= kRallySlots; ++slot) {
            const WidgetsOf place(legion.node(fmt::format("Panel_headimg{}", slot)));
            const bool hasMember = slot <= static_cast<int>(side.vUnit.size());
            place.root().setVisible(slot <= side.nMaxCnt && (hasMember || showsRoom));
            place.setShown("Image_headicon", hasMember);
            place.setShown("Image_plus", !hasMember);
            place.node("Image_plus").get("Image_plussign").setVisible(hasRoom);
            if (hasMember)
                place.root().get<Portrait>("Image_headicon").show(side.vUnit[static_cast<size_t>(slot - 1)].stIcon);
        }
    }

    /// Writes a countdown only when its whole seconds or its phase changed.
    void showTime(WidgetsOf row, const Battle& battle) {
        const ShownTime time = timeOf(battle);
        ShownTime& shown = _shown[battle._id];
        if (shown == time)
            return;
        shown = time;
        formatTextInto(_countdown, "%s%s", getText(time.isMarching ? "MarchingTips" : "RallyingTips"),
                       utils::durationText(time.seconds));
        row.setText(countsOnAttackLabel(battle) ? "Text_time_attack" : "Text_time_defense", _countdown);
    }

    void followTimes() {
        for (size_t index = 0; index < _ids.size(); ++index)
            if (Node* row = rows().findRow(index))
                if (const Battle* battle = battleDataMgr().find(_ids[index]))
                    showTime(WidgetsOf(*row), *battle);
    }

    /// By battle id, in the order they came.
    std::vector<int> _ids;
    std::map<int, ShownTime> _shown;
    std::string _countdown;
};
REGISTER_VIEW(UnionBattle);

} // namespace brim
