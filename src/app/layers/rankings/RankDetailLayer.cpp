#include "app/data/alliance/UnionMgr.h"
#include "app/layers/rankings/rankRows.h"
#include "app/net/NetworkManager.h"
#include "app/routes/rankings.h"
#include "app/routes/rewards.h"
#include "app/rules/rankings.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/ui/portraits.h"
#include "app/util/numbers.h"
#include "protocol/rank.h"

namespace brim {

/// A row of a leaderboard, with its place and the lines it shows, written once when it is added so that scrolling
/// writes nothing new.
struct RankRow {
    proto::RankInfoItem item;
    int rank = 0;
    std::string placeText;
    std::string valueText;
    std::string infoText;
};

/// One row of a leaderboard. Every widget is set anew each time, since the list lends the widget of another row.
class RankCellData final : public CellData<RankRow> {
public:
    RankCellData(RankRow row, int rankType, int myPlace)
        : CellData(std::move(row)), _rankType(rankType), _myPlace(myPlace) {}

    void refresh(WidgetsOf row) override {
        const proto::RankInfoItem& item = _data.item;
        rankings::drawPlace(row, _data.rank, _data.placeText, true);
        row.setText("num_att", _data.valueText);
        row.setText("text_name", item.sBaseDes);
        row.setText("text_info", _data.infoText);
        row.setShown("Image_selfbord", _data.rank == _myPlace);

        const bool isAlliance = rules::isAllianceBoard(_rankType);
        row.setShown("Image_headbg", !isAlliance);
        row.setShown("Panel_banner", isAlliance);
        if (isAlliance)
            utils::doUnionIcon(row.image("Image_alliancebanner"), item.stIcon.nIconID);
        else
            utils::loadPlayerIcon(row.image("Image_icon"), item.stIcon);
        utils::loadCountryFlag(row.image("Image_flag"), item.country);
    }

private:
    int _rankType = 0;
    int _myPlace = -1;
};

/// One leaderboard: the player's place above the rows, which the list makes only while they are in view. The
/// territory board is ranked here from the alliances that the client holds; the others come from the server.
class RankDetailLayer final : public BasicLayer {
public:
    void open(const route::RankDetailLayer& route) {
        initFullUI("ui/Layer/main_commander_leaderboard_details");
        _rankType = route.rankType;
        node("Panel_title").get<TextBlock>("Text_title").setString(route.title);
        setText("Text_att", route.key);
        place().setText("Text_title", "");
        onTap("Button_info", [] { UIMgr().pushView(route::DailyRewardInfoLayer{getText("leaderBoardHelpText")}); });

        if (_rankType == rules::kTerritoryBoard)
            return show(unionMgr().getTerritoryRank().board);
        listen<proto::SCGetRanksInfoResp>([this](const auto& answer) { show(answer.rankinfo); });
        networkManager().send2Socket(proto::CSGetRanksInfoReq{.nRankType = _rankType});
    }

private:
    WidgetsOf place() const { return node("Image_bgrank"); }

    void show(const proto::RankInfo& info) {
        const int myPlace = info.nMyRankIndex;
        const bool isRanked = myPlace != -1;
        place().setShown("Text_title", isRanked);
        place().setShown("Text_title_noalli", !isRanked);
        if (isRanked)
            place().setText("Text_title", getText("MyRankTips") + utils::thousands(myPlace));

        auto& list = get<BaseScrollView>("scrollView");
        const bool isAlliance = rules::isAllianceBoard(_rankType);
        const std::string leaderTip = getText("RankDetailAllianceCommanderTips");
        const std::string allianceTip = getText("RankDetailAllianceTips");
        for (const proto::RankInfoItem& item : info.vItem) {
            const int rank = static_cast<int>(list.cells().size()) + 1;
            std::string infoText = isAlliance                ? leaderTip + item.sBottomDes
                                   : item.sBottomDes.empty() ? std::string()
                                                             : allianceTip + item.sBottomDes;
            list.addData<RankCellData>(rank % 2 == 1 ? "panel_info1" : "panel_info2",
                                       RankRow{.item = item,
                                               .rank = rank,
                                               .placeText = utils::thousands(rank),
                                               .valueText = utils::thousands(item.nViewValue),
                                               .infoText = std::move(infoText)},
                                       _rankType, myPlace);
        }
        list.refresh();
    }

    int _rankType = 0;
};
REGISTER_VIEW(RankDetailLayer);

} // namespace brim
