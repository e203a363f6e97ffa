/*
 * Offers a new alliance flag at two prices and asks the alliance's manager to build it. open
 * requests the alliance's points and keeps both buttons dead until the answer fills _points. From
 * then on a tap goes through payWithPoints or payWithCredits, each with its own checks, and ends
 * in place. Meanwhile refresh compares the current count and prices with those last drawn, every
 * frame, and rewrites only what has changed.
 */
#include "app/config/formatText.h"
#include "app/config/text.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/data/player/credits.h"
#include "app/routes/territory.h"
#include "app/rules/territory.h"
#include "app/ui/BasicLayer.h"
#include "app/util/numbers.h"
#include "platform/layout/Layouts.h"
#include "protocol/territory.h"

namespace brim {
namespace {

std::string rankText(int rank) {
    return "R" + std::to_string(rank);
}

} // namespace

/// Places a flag of the alliance on the tile that the map's placement chose, for alliance points (from the officers
/// up) or the player's own credits. Its buttons wait for the alliance's points to be known.
class AllianceBuildingFlagView final : public BasicLayer {
public:
    void open(const route::AllianceBuildingFlagView& route) {
        initUI("ui/Layer/alliancebuilding_buildflag");
        closeOnTap("Panel_bg");
        _tile = route.tile;
        setButtonsTouchable(false);
        onTap("Button_score", [this] { payWithPoints(); });
        onTap("Button_credit", [this] { payWithCredits(); });
        // _points must be set before the buttons wake, since payWithPoints counts an unknown
        // balance as 0.
        listen<proto::SCGetGangPointResp>([this](const proto::SCGetGangPointResp& answer) {
            _points = answer.nGangPoint;
            setButtonsTouchable(true);
        });
        everyFrame([this] { refresh(); });
        // Fills the texts at once instead of leaving the layout's own until the first frame.
        refresh();
        networkManager().send2Socket(proto::CSGetGangPointReq{.nOK = 1});
    }

private:
    void setButtonsTouchable(bool isTouchable) {
        get<Widget>("Button_score").setTouchEnabled(isTouchable);
        get<Widget>("Button_credit").setTouchEnabled(isTouchable);
    }

    const proto::GangFlagInfo& flags() { return unionMgr().buildings().flagInfo(); }
    const proto::PlayerLoginInfo& prices() { return playerinfoMgr().loginInfo(); }

    // Rank is checked first, then the balance, then the number of flags, and the first failure
    // alone is reported by a toast. The view stays open in each of these cases.
    void payWithPoints() {
        const int rank = playerinfoMgr().basic().nGangRLevel;
        if (rank < rules::kFlagPointsRank)
            return UIMgr().toast(
                getText("alliancebuilding_rankrequire_buildBaolei", rankText(rank), rankText(rules::kFlagPointsRank)));
        if (prices().nFlagCst_JF > _points.value_or(0))
            return UIMgr().toast(getText("notHaveEnoughHonorP"));
        if (flags().nCur == flags().nMax)
            return UIMgr().toast(getText("alliancebuilding_flagmax"));
        place(false);
    }

    void payWithCredits() {
        if (!utils::costDiamond(prices().nFlagCst_RMB))
            return;
        if (flags().nCur == flags().nMax)
            return UIMgr().toast(getText("alliancebuilding_flagmax"));
        place(true);
    }

    void place(bool withCredits) {
        // The last argument picks the currency: true for credits, false for alliance points. The
        // view closes straight after the request and does not wait for its outcome.
        unionMgr().createArrowTower(_tile.id(), withCredits);
        close();
    }

    void refresh() {
        // Set by a change in the count, the points price or the balance, because the cost line and
        // the colour below depend on these together.
        bool isCostDue = false;
        if (_shownCount != flags().nCur) {
            _shownCount = flags().nCur;
            setText("text_num", getText("alliance_outpost_1", flags().nCur));
            isCostDue = true;
        }
        if (_shownPointsPrice != prices().nFlagCst_JF) {
            _shownPointsPrice = prices().nFlagCst_JF;
            setText("Text_scorenum", std::to_string(prices().nFlagCst_JF));
            isCostDue = true;
        }
        // The arrival of the balance counts as a change, so the price gets its proper colour even
        // if the price itself stayed the same.
        if (_usedPoints != _points) {
            _usedPoints = _points;
            isCostDue = true;
        }
        if (isCostDue) {
            // The line speaks of the flag about to be built: with 3 standing it is given 4.
            setText("Text_cost_des", getText("alliancebuilding_buildingCostDes", flags().nCur + 1,
                                             utils::thousands(prices().nFlagCst_JF)));
            // An unknown balance does not count as short, so the price keeps its normal colour
            // until the answer comes.
            const bool isShort = _points && *_points < prices().nFlagCst_JF;
            text("Text_scorenum").setTextColor(themeColor(isShort ? "short" : "text"));
        }
        if (_shownCreditsPrice != prices().nFlagCst_RMB) {
            _shownCreditsPrice = prices().nFlagCst_RMB;
            setText("Text_creditnum", std::to_string(prices().nFlagCst_RMB));
            const bool isShort = prices().nFlagCst_RMB > playerinfoMgr().basic().nRMB;
            text("Text_creditnum").setTextColor(themeColor(isShort ? "short" : "premiumText"));
        }
    }

    Tile _tile;
    // Empty means not yet answered, which refresh has to tell apart from a balance of 0.
    std::optional<int> _points;
    // Empty until first drawn, so the first refresh writes every text, even for a value of 0.
    std::optional<int> _shownCount, _shownPointsPrice, _shownCreditsPrice;
    std::optional<std::optional<int>> _usedPoints;
};
REGISTER_VIEW(AllianceBuildingFlagView);

} // namespace brim
