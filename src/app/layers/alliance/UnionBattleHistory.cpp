#include "app/data/battle/BattleDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/allianceLife.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/util/times.h"
#include "protocol/battle.h"

namespace brim {
namespace {

constexpr int kPage = 20;

/// "[TAG]Name", or the name alone for a side without an alliance tag.
std::string sideName(const proto::GBattlePlayerInfo& side) {
    return side.strGangNickName.empty() ? side.strPName : "[" + side.strGangNickName + "]" + side.strPName;
}

/// A finished battle: both sides with their alliance tags, which of them won, and how long ago. The age is written
/// once, when the row is made.
struct HistoryRow {
    proto::GBattleHistoryInfo battle;
    std::string age;
};

class HistoryCell final : public CellData<HistoryRow> {
public:
    using CellData::CellData;

    void refresh(WidgetsOf row) override {
        const bool attackerWon = _data.battle.bAttackWin == 1;
        row.setText("Text_player1", sideName(_data.battle.attckInfo));
        row.setText("Text_player2", sideName(_data.battle.defInfo));
        row.setText("Text_battleresult1", getText(attackerWon ? "WinTips" : "FailedTips"),
                    attackerWon ? "met" : "short");
        row.setText("Text_battleresult2", getText(attackerWon ? "FailedTips" : "WinTips"),
                    attackerWon ? "short" : "met");
        row.setText("Text_time", _data.age);
    }
};

} // namespace

/// The alliance's past battles, twenty at a time: a pull against the top of the list asks for the next twenty, which
/// come below those shown. Rows alternate between two looks.
class UnionBattleHistory final : public BasicLayer {
public:
    void open(const route::UnionBattleHistory&) {
        initUI("ui/Layer/alliance_battlehistory");
        closeOnTap("Panel_bg");
        auto& list = get<BaseScrollView>("ScrollView_history");
        list.setOnTop(bind([this] { askPage(); }));
        listen<proto::SCGetGBattleHistoryInfoResp>([this](const auto& answer) { add(answer.retInfo.historyInfo); });
        setShown("Text_empty", false);
        askPage();
    }

private:
    void askPage() { battleDataMgr().getBattleHistory(_count, kPage); }

    void add(const std::vector<proto::GBattleHistoryInfo>& page) {
        auto& list = get<BaseScrollView>("ScrollView_history");
        const double now = gameTime();
        for (const proto::GBattleHistoryInfo& battle : page) {
            list.addData<HistoryCell>(_count % 2 == 0 ? "Panel_battlelog1" : "Panel_battlelog2",
                                      HistoryRow{battle, utils::computeOffsetStrTime(battle.nTime, now)});
            ++_count;
        }
        list.refresh();
        setShown("Text_empty", _count == 0);
    }

    /// The rows shown, and so the rows to skip on the next page.
    int _count = 0;
};
REGISTER_VIEW(UnionBattleHistory);

} // namespace brim
