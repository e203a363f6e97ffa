/*
 * Shows a fleet at work on a resource point and counts the stock down and the load up between the
 * server's messages. open takes the first figures from the route, and restart turns them into a
 * rate that follow applies every frame. Messages about the point restart the count; they and rate
 * changes also mark the speeds stale for the next follow. The screen closes itself when the fleet
 * stops gathering or the stock is used up.
 */
#include "app/data/player/PlayerinfoMgr.h"
#include "app/layers/buff/cityBuffs.h"
#include "app/layers/marches/shipLines.h"
#include "app/routes/buffs.h"
#include "app/routes/marches.h"
#include "app/routes/player.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/TimeLeft.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/util/numbers.h"
#include "app/util/tiles.h"
#include "app/util/times.h"
#include "protocol/ProtocolConst.h"
#include "protocol/map.h"
#include "tables/city_buff_sheet.h"
#include "tables/map_resource_data.h"

namespace brim {
namespace {

constexpr int kGatherBuff = 7;
constexpr int kCredits = 4;

/// By the point's kind: antimatter, crystal, electricity, gas, credits.
constexpr std::string_view kResourceIcons[] = {"xtb_05.png", "xtb_04.png", "xtb_01.png", "xtb_03.png",
                                               "eml_datb_01.png"};

std::string perHour(int64_t amount) {
    return "+" + utils::thousands(static_cast<double>(amount)) + "/h";
}

} // namespace

/// An own fleet gathering at a resource point, counting what is left and what it has as they change.
class TroopInfoResLayer final : public BasicLayer {
public:
    void open(const route::TroopInfoResLayer& route) {
        initUI("ui/Layer/worldmap_gathering_info");
        closeOnTap("Panel_bg");
        _troopId = route.troopId;
        const auto* point = table::map_resource_data::find(route.resourceRow);
        const OwnTroop* troop = playerinfoMgr().findTroop(_troopId);
        // The point's detail, its table row and the own troop are all needed below, so lacking one
        // of them closes the screen.
        if (!route.detail || !point || !troop)
            return close();
        const proto::RMap_ResDetail& detail = *route.detail;
        _tileId = detail.nPos;
        _kind = point->mapres_type();
        restart(detail.nResLeft, detail.nResMined, detail.nAllLeft, detail.nTimeLeft);

        const Tile tile = utils::getPos(_tileId);
        setText("Text_point", fmt::format("{}{} {} [{},{}]", getText("AttkLevelTips"), point->mapres_lv(),
                                          point->res_name(), tile.x, tile.y));
        // The kind comes from a table, so it is checked against the icon array; an unknown kind
        // keeps the layout's picture.
        if (_kind >= 0 && _kind < static_cast<int>(std::size(kResourceIcons)))
            image("Image_res").setFrame(kResourceIcons[static_cast<size_t>(_kind)]);
        setShown("Button_bonus", _kind != kCredits);
        // The bonus's title and time stand only while a gathering bonus runs.
        setShown("Panel_bonus", false);
        onTap("Button_bonus", [] {
            const auto& buff = table::city_buff_sheet::get(kGatherBuff);
            UIMgr().pushView(route::CityBuffListLayer{
                .itemKind = buff.item_type(), .tip = buff.tip(), .title = buff.buff_name(), .buffId = kGatherBuff});
        });
        showShips(*troop);
        showSpeeds();

        listen<proto::PushRMapResDetail>([this](const auto& push) {
            // Only this point's news: the map hears of others too.
            if (push.stInfo.nPos != _tileId)
                return;
            // Sets a mark instead of redrawing, so several messages within one frame cost one
            // redraw.
            _isSpeedStale = true;
            if (push.stInfo.nTimeLeft != 0)
                restart(push.stInfo.nResBegin, push.stInfo.nResMined, push.stInfo.nAllLeft, push.stInfo.nTimeLeft);
        });
        listen(event::CHANGE_MINRATE_E, [this] { _isSpeedStale = true; });
        // The elapsed time is taken from _clockStep and not from the frame's own argument.
        everyFrame([this](Seconds) { follow(_clockStep().count()); });
    }

private:
    struct Speeds {
        int64_t total = 0;
        int64_t bonus = 0;
    };

    // The total already includes the bonus: a total of 1200 with a bonus of 200 is shown as 1000
    // and 200. Credits and unknown kinds fall to the default, which has no bonus.
    Speeds speeds() const {
        const auto& basic = playerinfoMgr().basic();
        switch (_kind) {
        case 0:
            return {basic.nMineSpeed_AM, basic.nMineSpeed_Item_AM};
        case 1:
            return {basic.nMineSpeed_Crystal, basic.nMineSpeed_Item_Crystal};
        case 2:
            return {basic.nMineSpeed_Elec, basic.nMineSpeed_Item_Elec};
        case 3:
            return {basic.nMineSpeed_Gas, basic.nMineSpeed_Item_Gas};
        default:
            return {basic.nMineSpeed_RMB, 0};
        }
    }

    void showSpeeds() {
        const Speeds speed = speeds();
        setText("Text_speed", perHour(speed.total - speed.bonus));
        showBonus();
    }

    void showBonus() {
        const Speeds speed = speeds();
        setShown("Text_bonus", speed.bonus > 0);
        setText("Text_bonus", perHour(speed.bonus));
    }

    /// A gathering that has no time left stands still until the next news restarts it.
    void restart(double left, double gathered, double leftAtEnd, double seconds) {
        // The rate is per second, from what will be gone by the end: 5000 left now, 2000 left at
        // the end and 600 seconds give 5 a second. Zero seconds give rate 0 instead of a division
        // by zero.
        _left = left;
        _gathered = gathered;
        _rate = seconds != 0 ? (left - leftAtEnd) / seconds : 0;
    }

    // Looks the troop up each frame and closes once it is gone or in another state than mining.
    void follow(double elapsed) {
        const OwnTroop* troop = playerinfoMgr().findTroop(_troopId);
        if (!troop || troop->nState != ProtocolConst::TROOP_STATE_MINE)
            return close();
        // The panel is touched just when the remaining time differs from what was last shown. Both
        // start out empty, so without a bonus this never runs, and open has to hide the panel
        // itself.
        if (const auto buff = cityBuffSecondsLeft(kGatherBuff); buff != _shownBuff) {
            _shownBuff = buff;
            setShown("Panel_bonus", _kind != kCredits && buff.has_value());
            get<TimeLeft>("Panel_bonus_time").show(buff);
        }
        showBonus();
        // Reads the mark and clears it in one step.
        if (std::exchange(_isSpeedStale, false))
            showSpeeds();
        // Both counts move by the same amount, so their sum stays constant between messages: at 5
        // a second, 10 seconds take 50 from the one and add 50 to the other. Exactly 0 left stays
        // open; below that the screen closes.
        _left -= elapsed * _rate;
        _gathered += elapsed * _rate;
        if (_left < 0)
            return close();
        showCount("Text_left", _left, _shownLeft);
        showCount("Text_gathered", _gathered, _shownGathered);
    }

    // Rounds up and sets the text just when the whole number changes: 4999.9 and 4999.2 both read
    // 5000. An empty shown equals no number, so the first call always writes.
    void showCount(std::string_view name, double amount, std::optional<double>& shown) {
        const double whole = std::ceil(amount);
        if (whole == shown)
            return;
        shown = whole;
        setText(name, utils::thousands(whole));
    }

    // Called once from open, so the list keeps the fleet as it was then. addShipLines both adds
    // the lines and returns the sum of ships for the total.
    void showShips(const OwnTroop& troop) {
        auto& list = get<BaseScrollView>("List_ships");
        std::vector<ShipCount> ships;
        for (const proto::FMItem& item : troop.stFM.vTroop)
            ships.push_back({.shipId = item.nExlID, .count = item.nCount});
        const int64_t total = addShipLines(list, "Panel_line", ships);
        list.refresh();
        setText("Text_total", getText("TotalFleetsTips") + utils::thousands(static_cast<double>(total)));
    }

    int _troopId = 0;
    int _tileId = 0;
    int _kind = 0;
    // Fractions are kept here and rounded just for display, or slow rates would lose their
    // progress each frame.
    double _left = 0, _gathered = 0, _rate = 0;
    utils::ClockStep _clockStep;
    bool _isSpeedStale = false;
    // What the widgets show at present, empty until first set; follow compares against these to
    // avoid needless updates.
    std::optional<double> _shownLeft, _shownGathered, _shownBuff;
};
REGISTER_VIEW(TroopInfoResLayer);

} // namespace brim
