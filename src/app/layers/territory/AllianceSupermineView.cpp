/*
 * Draws a super mine from one detailed answer and carries its figures forward by the game clock.
 * open shows what the route and the alliance's data already give, builds the gatherer rows and
 * asks for the details. Each answer goes to take, which redraws everything and keeps the message
 * in _detail; follow then computes the reserves, the refill and the player's own load from it
 * every frame. A new answer is requested only at opening and through the bonus view's callback, so
 * the figures between are estimates.
 */
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "app/config/formatText.h"
#include "app/config/mapConfig.h"
#include "app/config/text.h"
#include "app/config/ui/resources.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/routes/buffs.h"
#include "app/routes/territory.h"
#include "app/rules/territory.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/WidgetsOf.h"
#include "app/ui/portraits.h"
#include "app/util/numbers.h"
#include "app/util/tiles.h"
#include "app/util/times.h"
#include "platform/animation/Armature.h"
#include "platform/layout/Placement.h"
#include "protocol/ProtocolConst.h"
#include "protocol/commander.h"
#include "protocol/territory.h"
#include "tables/city_buff_sheet.h"
#include "tables/map_resource_data.h"

namespace brim {
namespace {

// The number of rows made by makeRows. They are reused for every answer, so longer lists of
// gatherers are cut off here.
constexpr size_t kGathererRows = 5;
// The layout's lines are named text_alliance1 to text_alliance4, and showOwners builds the names
// by counting up to this.
constexpr size_t kListedOwners = 4;
/// Between the card's rows and the owners' list below them, in points.
constexpr double kOwnersGap = 8;
/// The row of city_buff_sheet that speeds gathering up.
constexpr int kGatherBuff = 7;

std::string taggedName(std::string_view tag, std::string_view name) {
    return formatText("[%s] %s", tag, name);
}

} // namespace

/// A super mine of any kingdom: the alliances whose territory holds it, its tax, its reserves as they fall, its
/// refill, its base speed, and up to five gatherers, the player's own first with what his fleet has taken so far.
/// It closes once the mine is empty or refilled.
class AllianceSupermineView final : public BasicLayer {
public:
    void open(const route::AllianceSupermineView& route) {
        initUI("ui/Layer/alliancebuilding_supermineinfo");
        closeOnTap("Panel_bg");
        _pos = route.pos;
        // If an id comes twice, the later entry replaces the earlier one.
        for (const proto::OtherAlianceInfo& alliance : route.otherAlliances)
            _otherAlliances.insert_or_assign(alliance._id, alliance);
        // The map gives the alliances of a kingdom that is not the player's own, which the alliance list lacks.
        _isOtherKingdom = !route.otherAlliances.empty();
        // Null for an unknown resource id; showMine then leaves out the title and the mine's
        // movement.
        _row = table::map_resource_data::find(route.point.nID);
        _state = route.point.nState;
        // The steps build on each other: showMine finds the icon that makeRows puts on each row,
        // and the rows must exist before an answer reaches take.
        showMine();
        makeRows();
        showWaiting();

        onTap("Panel_owner", [this] { showOwners(); });
        onTap("Panel_alliancelist", [this] { get("Panel_alliancelist").setVisible(false); });
        onTap("Button_bouns", [this] { offerBonus(); });
        listen<proto::SCEliteMineDetailResp>(
            [this](const proto::SCEliteMineDetailResp& answer) { take(answer.stInfo); });
        everyFrame([this] { follow(); });
        ask();
    }

private:
    /// The owners' list hangs below the card's rows, so that the tax and the reserves stay in view beside it.
    void showOwners() {
        auto& list = get("Panel_alliancelist");
        list.setVisible(true);
        // The list has just become visible, so it is laid out before its box is measured.
        doLayout(list);
        Node& box = get("Panel_owners");
        // The y of a box is its lower edge, so this lies kOwnersGap beneath the card's rows.
        const double top = get("Panel_info").worldBox().y - kOwnersGap;
        const Node& parent = *box.parent();
        const Vec2 from = parent.toLocal({0, box.worldBox().top()});
        const Vec2 to = parent.toLocal({0, top});
        // Both heights are converted to the parent's space, in which the position is set, and only
        // their difference is applied. A top at 600 with a target of 560 moves the box by -40;
        // opening the list again finds it in place and moves it by 0.
        box.setPosition(box.position() + Vec2(0, to.y - from.y));
    }

    // Holds views into the alliance records, not copies. Use it within the call that fetched it;
    // take and showOwners turn it into text at once.
    struct Alliance {
        std::string_view tag;
        std::string_view name;
    };
    struct GathererRow {
        Node* node = nullptr;
        // 0 means that the row is empty, and a tap on it is then ignored.
        int pid = 0;
    };

    void ask() const { networkManager().send2Socket(proto::CSEliteMineDetailReq{.nPos = _pos}); }

    std::optional<Alliance> allianceOf(int id) const {
        if (_isOtherKingdom) {
            const auto found = _otherAlliances.find(id);
            if (found == _otherAlliances.end())
                return std::nullopt;
            return Alliance{found->second.sShortName, found->second.strName};
        }
        const auto* summary = unionMgr().getUnionBasicData(id);
        if (!summary)
            return std::nullopt;
        return Alliance{summary->sShortName, summary->strName};
    }

    void showMine() {
        const Tile tile = utils::getPos(_pos);
        const int type = _row ? _row->mapres_type() : 0;
        if (_row) {
            // The position between a left-to-right isolate and its end, so that it keeps its order in every language.
            setText("Text_title", formatText("%s Lv. %d \u2066[%03d, %03d]\u2069", _row->res_name(), _row->mapres_lv(),
                                             tile.x, tile.y));
            // As the map shows it: gathered, refilling or idle.
            const auto state = mapConfig::AllianceTerritoryAnimName.find(_state);
            get<Armature>("Armature_mine")
                .play(std::string(_row->mapres_anim()) + std::string(state ? *state : ""), Repeat::Loop);
        }
        // The icon is kept as well as shown, for the copies that makeRows creates later.
        if (const auto icon = uiConfig::ResIconArray.find(type)) {
            setImage("Image_icon", *icon);
            _resourceIcon = *icon;
        }
    }

    void makeRows() {
        Node& model = get("Panel_player");
        for (size_t row = 0; row < kGathererRows; ++row) {
            Ref<Node> copy = model.clone();
            GathererRow& gatherer = _rows[row];
            gatherer.node = &model.parent()->addChild(std::move(copy));
            WidgetsOf widgets(*gatherer.node);
            if (!_resourceIcon.empty())
                widgets.setImage("Image_res", _resourceIcon);
            // The tap captures the row's index, not a player, because take gives the rows new
            // gatherers with each answer. The pid is read when the tap happens.
            if (auto* widget = dynamic_cast<Widget*>(gatherer.node))
                widget->setOnClick(bind([this, row] {
                    if (_rows[row].pid != 0)
                        networkManager().send2Socket(
                            proto::CSCheckCommanderInfoReq{.pid = _rows[row].pid, .nResPos = 0});
                }));
        }
    }

    /// Before the first answer.
    void showWaiting() {
        // Until the owners are known, the view reads as if there were none, and the touch on the
        // owners' panel stays off.
        setText("text_territory_value", getText("alliancebuilding_supermineinfo_3"));
        setShown("text_speed_num", false);
        setShown("Panel_recovey", false);
        setShown("Button_bouns", false);
        setShown("Image_line", false);
        get<Widget>("Panel_owner").setTouchEnabled(false);
        setText("text_speed_0", getText("alliancebuilding_supermineinfo_8") + " 0");
        setShown("text_nopeople", true);
        setShown("ScrollView", false);
        // The alliance's own list may already hold this mine's reserves. If not, the text stays
        // empty instead of showing a false 0.
        const auto& mines = unionMgr().buildings().superMines();
        const auto mine = mines.find(_pos);
        setText("text_reserves_num", mine != mines.end() ? utils::thousands(mine->second.nCurRes) : std::string());
    }

    void take(const proto::EliteMineDetail& detail) {
        _detail = detail;
        // The remembered values are cleared so that follow, called at the end, writes every figure
        // again, including those that happen to be equal. This matters for the rows, whose widgets
        // are shared by successive answers.
        _shownReserves.reset();
        _shownReload.reset();
        _shownGathered.reset();
        _shownBonus.reset();
        showOwners(detail.stOwner);
        // The test for more than 0 keeps a player without an alliance from matching a mine that
        // has none either, where both ids would be 0.
        const bool isOwnAlliance = detail.nGangID > 0 && detail.nGangID == playerDataMgr().getBasicInfo().nGangID;
        const std::optional<Alliance> gathering = allianceOf(detail.nGangID);
        const int ownPid = playerDataMgr().getPID();
        // Stays empty when the gathering alliance is unknown, so all the rows are hidden. It is
        // also what makes reading gathering inside the loop below valid.
        std::vector<const proto::MinerItem*> order;
        if (gathering)
            order = rules::gathererOrder(detail.stMiner.vOwner, ownPid);
        // follow relies on this flag: it updates row 0 only if the player's own fleet stands
        // there.
        _isOwnFirst = !order.empty() && order.front()->pid == ownPid;
        for (size_t row = 0; row < kGathererRows; ++row) {
            GathererRow& gatherer = _rows[row];
            const proto::MinerItem* miner = row < order.size() ? order[row] : nullptr;
            gatherer.node->setVisible(miner != nullptr);
            // Cleared for hidden rows too, so that no pid from an earlier answer remains.
            gatherer.pid = miner ? miner->pid : 0;
            if (!miner)
                continue;
            WidgetsOf widgets(*gatherer.node);
            widgets.setText("text_name", taggedName(gathering->tag, miner->strName));
            widgets.setText("text_fleet", isOwnAlliance ? std::to_string(miner->nFP) : std::string("???"));
            widgets.setText("text_load", isOwnAlliance ? std::to_string(miner->nWeight) : std::string("???"));
            utils::showHead(widgets.image("Image_headicon"), miner->stIcon);
            // The load gathered and the bonus are known for the player alone, through stSelfInfo,
            // so the other rows hide these widgets.
            const bool isOwn = row == 0 && _isOwnFirst;
            for (const std::string_view name :
                 {"text_gathered", "Image_res", "text_gathered_num", "text_bonus", "text_bonus_num"})
                widgets.setShown(name, isOwn);
        }
        const bool isAnyone = !detail.stMiner.vOwner.empty();
        setShown("text_nopeople", !isAnyone);
        setShown("ScrollView", isAnyone && gathering.has_value());
        // Counts all the gatherers, not the rows: with 12 of them, the text says 12 above five
        // rows.
        setText("text_speed_0",
                getText("alliancebuilding_supermineinfo_8") + " " + std::to_string(detail.stMiner.vOwner.size()));
        setText("text_tax_num", rules::taxText(detail.nTax));
        setText("text_speed_num", formatText("%d/h", detail.nBaseSpeed));
        setShown("text_speed_num", true);
        // Searches the whole list rather than the rows, so the bonus button appears even when the
        // gathering alliance is unknown and no row is shown.
        const bool isOwnAmong =
            std::ranges::any_of(detail.stMiner.vOwner, [ownPid](const auto& miner) { return miner.pid == ownPid; });
        setShown("Button_bouns", isOwnAmong);
        setShown("Panel_recovey", detail.nState == ProtocolConst::RESOUCE_STATE_RELOAD);
        // Fills in the figures at once instead of a frame later. It may also close the view, so
        // nothing should come after it.
        follow();
    }

    // The heading goes by the number of owners, the list by those that allianceOf knows. With
    // three owners, one of them unknown, the heading speaks of several, two lines are filled and
    // the other two hidden.
    void showOwners(const proto::MineOwner& owners) {
        std::vector<Alliance> known;
        for (const proto::MineOwnerItem& owner : owners.vOwner)
            if (const auto alliance = allianceOf(owner.nGangID))
                known.push_back(*alliance);
        const bool isSeveral = owners.vOwner.size() >= 2;
        if (owners.vOwner.empty())
            setText("text_territory_value", getText("alliancebuilding_supermineinfo_3"));
        else if (!isSeveral)
            setText("text_territory_value",
                    known.empty() ? std::string("???") : taggedName(known.front().tag, known.front().name));
        else
            setText("text_territory_value", getText("superMinemutilUnionTxt"));
        setShown("Image_line", isSeveral);
        get<Widget>("Panel_owner").setTouchEnabled(isSeveral);
        for (size_t line = 0; line < kListedOwners; ++line) {
            const std::string name = "text_alliance" + std::to_string(line + 1);
            setShown(name, line < known.size());
            if (line < known.size())
                setText(name, taggedName(known[line].tag, known[line].name));
        }
        // A list left open from an earlier answer is closed, since the panel that opens it no
        // longer takes touches.
        if (!isSeveral)
            get("Panel_alliancelist").setVisible(false);
    }

    // The callback asks for the details again, because the bonus speed and the finish time in the
    // held answer may no longer hold afterwards.
    void offerBonus() {
        const auto& buff = table::city_buff_sheet::get(kGatherBuff);
        UIMgr().pushView(route::CityBuffListLayer{.itemKind = buff.item_type(),
                                                  .tip = buff.tip(),
                                                  .title = buff.buff_name(),
                                                  .buffId = kGatherBuff,
                                                  .callback = bind([this] { ask(); })});
    }

    /// Every frame once an answer is held: the reserves, the refill and the own load move on from its time stamp.
    void follow() {
        if (!_detail)
            return;
        const proto::EliteMineDetail& detail = *_detail;
        const double now = gameTime();
        // Computed from the answer's values and the clock each time, not from the last result, so
        // a skipped or long frame adds no error.
        const int64_t reserves = rules::reservesAt(detail.nReserve, detail.nCurTime, detail.nFinTime, now);
        if (_shownReserves != reserves) {
            _shownReserves = reserves;
            setText("text_reserves_num", utils::thousands(static_cast<double>(reserves)));
        }
        // While the mine refills, reserves of 0 are expected and do not close the view; it closes
        // when the countdown reaches 0. Part seconds round up, so 0 appears only once the time has
        // really come.
        if (detail.nState == ProtocolConst::RESOUCE_STATE_RELOAD) {
            const int left = std::max(0, static_cast<int>(std::ceil(detail.nReloadTime - now)));
            if (_shownReload != left) {
                _shownReload = left;
                formatTextInto(_reloadText, "%s", utils::durationText(left));
                setText("text_recovey_num", _reloadText);
            }
            if (left == 0)
                return close();
        } else if (detail.nState == ProtocolConst::RESOUCE_STATE_TAKE && reserves == 0) {
            // Empty reserves close the view only in the gathering state. In other states a 0 is
            // simply shown.
            return close();
        }
        if (!_isOwnFirst)
            return;
        WidgetsOf own(*_rows[0].node);
        const proto::MinerItem* mine = nullptr;
        // The row keeps just the pid, so the miner is looked up in the held answer for its load,
        // nWeight, which gatheredAt needs.
        for (const proto::MinerItem& miner : detail.stMiner.vOwner)
            if (miner.pid == _rows[0].pid)
                mine = &miner;
        if (!mine)
            return;
        const int64_t gathered =
            rules::gatheredAt(detail.stSelfInfo.nGot, mine->nWeight, detail.nCurTime, detail.stSelfInfo.nFinTime, now);
        if (_shownGathered != gathered) {
            _shownGathered = gathered;
            own.setText("text_gathered_num", utils::thousands(static_cast<double>(gathered)));
        }
        // The bonus speed changes only with a new answer, so this writes once after each take.
        if (_shownBonus != detail.stSelfInfo.nBonusSpeed) {
            _shownBonus = detail.stSelfInfo.nBonusSpeed;
            own.setText("text_bonus_num", formatText("+%d/h", detail.stSelfInfo.nBonusSpeed));
        }
    }

    int _pos = 0;
    const table::map_resource_data* _row = nullptr;
    // The state at opening, used for the mine's movement. Later answers keep their own state in
    // _detail.
    int _state = 0;
    std::string _resourceIcon;
    bool _isOtherKingdom = false;
    std::map<int, proto::OtherAlianceInfo> _otherAlliances;
    std::array<GathererRow, kGathererRows> _rows;
    // Empty until the first answer, and follow does nothing while it is.
    std::optional<proto::EliteMineDetail> _detail;
    bool _isOwnFirst = false;
    // The figures last drawn, kept so that follow can run every frame without rewriting unchanged
    // texts.
    std::optional<int64_t> _shownReserves, _shownGathered;
    std::optional<int> _shownReload, _shownBonus;
    std::string _reloadText;
};
REGISTER_VIEW(AllianceSupermineView);

} // namespace brim
