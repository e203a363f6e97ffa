/*
 * Draws the throne war's standing from the server's answers. One request goes out on opening and
 * another with each tick of the poll timer; an answer passes through show, which fills the
 * coordinates, the countdown, the three ranked rows and the player's own row afresh. The phase
 * title takes a separate path, from the tip-info event to showPhase. Between answers the countdown
 * keeps moving by itself, from the end time that the last answer stored.
 */
#include "app/config/formatText.h"
#include "app/config/ui/alliance.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/city.h"
#include "app/routes/throne.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/labels.h"
#include "app/ui/portraits.h"
#include "app/util/numbers.h"
#include "app/util/tiles.h"
#include "app/util/times.h"
#include "protocol/ProtocolConst.h"
#include "protocol/throne.h"

namespace brim {
namespace {

using namespace ProtocolConst;

constexpr Seconds kPoll = 60s;
constexpr int kShownPlaces = 3;
constexpr std::string_view kUnknown = "???";
/// The leader's line reads the same in every language.
constexpr std::string_view kLeaderLine = "Learder:%s";

std::string taggedName(std::string_view tag, std::string_view name) {
    return formatText("[%s]%s", tag, name);
}

} // namespace

/// The throne war as it stands: the phase, the throne's tile, the time to the phase's end, the three alliances with
/// the most points and the player's own. It asks again every minute while it is open.
class ThroneWarRank final : public BasicLayer {
public:
    void open(const route::ThroneWarRank&) {
        initUI("ui/Layer/thronewar_warstatus_info");
        closeOnTap("Panel_bg");
        closeOnTap("Panel_root");
        onTap("Button_info", [] { UIMgr().pushView(route::MerchantLock{.kind = route::MerchantLock::ThroneWar}); });
        listen<proto::SCThroneWarRankResp>([this](const auto& answer) { show(answer); });
        // The title depends on this observer alone: show leaves Text_title as it is.
        observe(store::UpdateThroneWarTipInfo, [this](const proto::WangzuoTip& tip) { showPhase(tip.nState); });
        ask();
        every(kPoll, [this] { ask(); });
    }

private:
    WidgetsOf status() const { return node("Image_1"); }

    // The alliance's id is read at the moment of sending, so a player who changes alliance while
    // the view is open asks for the new one at the next poll.
    void ask() { networkManager().send2Socket(proto::CSThroneWarRankReq{.nGangID = playerinfoMgr().basic().nGangID}); }

    void showPhase(int state) {
        // NotShow counts as waiting too, so the three states listed take entry 1 of the tip table
        // and all others take entry 2.
        const bool isWaiting =
            state == WangzuoTipState_B1 || state == WangzuoTipState_B2 || state == WangzuoTipState_NotShow;
        status().setText("Text_title", getText(uiConfig::throneWarTipState[isWaiting ? 1 : 2].textKey));
    }

    void show(const proto::SCThroneWarRankResp& answer) {
        // The two panels are shown from the first answer on, and nothing in this class hides them
        // again.
        setShown("Image_1", true);
        setShown("Panel_ranking", true);
        const Tile throne = utils::getPos(answer.nPos);
        Text& coordinates = status().text("Text_coor");
        coordinates.setString(formatText("X:%d Y:%d", throne.x, throne.y));
        utils::addPosListenr(coordinates);

        // One update on the label, in place of the last answer's.
        _end = answer.nTime;
        // Forgets the second on show, so that with the end still ahead the call to countDown below
        // writes the text even if the new answer leaves the same whole second.
        _shownSecond = -1;
        status().text("Text_time").everyFrame(bind([this](Seconds) { countDown(); }));
        // Fills the label now, without waiting for its next frame.
        countDown();

        showOwn(answer);
        for (int place = 1; place <= kShownPlaces; ++place) {
            const WidgetsOf row = node(fmt::format("Panel_r{}", place));
            // Rows follow the order of vItems as it came; nothing is sorted here. With two items,
            // places 1 and 2 are filled from indexes 0 and 1, and place 3 gets the placeholders.
            const bool isRanked = place <= static_cast<int>(answer.vItems.size());
            row.setShown("node_badge", isRanked);
            if (!isRanked) {
                // The placeholders have to be written out, since an earlier answer may have filled
                // this row.
                row.setText("Text_title_name", kUnknown);
                row.setText("Text_title_leader", kUnknown);
                row.setText("BitmapFontLabel_point", "0");
                continue;
            }
            const proto::GangScoreInfo& alliance = answer.vItems[place - 1];
            row.setText("Text_title_name", taggedName(alliance.sGangShortName, alliance.sGangName));
            row.setText("Text_title_leader", formatText(kLeaderLine, alliance.sGangLeader));
            row.setText("BitmapFontLabel_point", utils::thousands(alliance.nPoints));
            utils::doUnionIcon(row.image("Image_icon"), alliance.nIconID);
        }
    }

    /// "???" without an alliance or points, and for an alliance that the client does not know.
    void showOwn(const proto::SCThroneWarRankResp& answer) {
        const WidgetsOf own = node("Panel_me");
        const int gangID = playerinfoMgr().basic().nGangID;
        // Looks the alliance up only for a positive id; the pointer may still be null, which the
        // test below covers.
        const UnionMgr::Summary* alliance = gangID > 0 ? unionMgr().getUnionBasicData(gangID) : nullptr;
        if (gangID <= 0 || answer.nScore == 0 || !alliance) {
            own.setText("Text_title_name", kUnknown);
            own.setText("Text_title_leader", kUnknown);
            own.setText("BitmapFontLabel_point", kUnknown);
            own.setText("Text_title_rank", "?");
            return;
        }
        own.setText("Text_title_name", taggedName(alliance->sShortName, alliance->strName));
        own.setText("Text_title_leader", formatText(kLeaderLine, alliance->strLeader));
        // The names come from the client's own alliance data, but the points and the rank come
        // from the answer.
        own.setText("BitmapFontLabel_point", utils::thousands(answer.nScore));
        own.setText("Text_title_rank", std::to_string(answer.myRank));
    }

    void countDown() {
        // Runs each frame, yet writes the label once per whole second: 59.8 and 59.1 seconds left
        // both floor to 59, so the second call returns early, and 58.9 writes again.
        const double left = _end - gameTime();
        const auto second = static_cast<int64_t>(std::floor(left));
        if (second == _shownSecond)
            return;
        _shownSecond = second;
        formatTextInto(_countdown, "%s", utils::durationText(left));
        status().setText("Text_time", _countdown);
    }

    // On the same clock as gameTime(), from which countDown takes the difference.
    double _end = 0;
    int64_t _shownSecond = -1;
    std::string _countdown;
};
REGISTER_VIEW(ThroneWarRank);

} // namespace brim
