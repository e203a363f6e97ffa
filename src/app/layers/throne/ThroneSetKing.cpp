#include "app/config/text.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/layers/throne/kingSeat.h"
#include "app/routes/throne.h"
#include "app/rules/throne.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/Portrait.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/util/numbers.h"
#include "protocol/alliance.h"
#include "protocol/throne.h"

namespace brim {

/// A candidate for the throne, with his rank in his alliance and the button that crowns him.
class KingCandidateCell final : public CellData<proto::PlayerSearchInfo> {
public:
    KingCandidateCell(proto::PlayerSearchInfo player, BasicLayer& screen)
        : CellData(std::move(player)), _screen(screen) {}

    void refresh(WidgetsOf row) override {
        row.root().get<Portrait>("Panel_head").show(_data.stIcon);
        row.setText("Text_username", _data.strName);
        row.setText("num_power", utils::thousands(_data.nFP));
        for (int rank = 1; rank <= 5; ++rank)
            row.setShown(fmt::format("Image_r{}", rank), rank == _data.nR);
        row.setOnTap("Button_appoint", bind([&screen = _screen, pid = _data.pid] {
                         UIMgr().showMessageBox(getText("throne_confirm_text1"), screen.bind([&screen, pid] {
                             networkManager().send2Socket(
                                 proto::CSSetOfficerReq{.nPid = pid, .nPos = rules::kKingPost});
                             screen.close();
                         }));
                     }));
    }

private:
    BasicLayer& _screen;
};

/// The leader of the alliance that holds the throne crowns a king, from the commanders the server offers, while the
/// time to name him runs. Once a king reigns the list gives way to him.
class ThroneSetKing final : public BasicLayer {
public:
    void open(const route::ThroneSetKing&) {
        _isFull = true;
        initFullUI("ui/Layer/thronewar_governor_appointment");
        setShown("Image_name", false);
        observe(store::ThroneWarOfficerDATA, [this](const proto::SCOfficerInfoResp& court) { redraw(court.stInfo); });
        listen<proto::SCSearchPlayerResp>(
            [this](const proto::SCSearchPlayerResp& answer) { add(answer.list.vResult); });
        unionMgr().searchPlayer(UnionMgr::PlayerSearch::Default, "", 0);
        networkManager().send2Socket(proto::CSOfficerInfoReq{.nOk = 1});
    }

private:
    WidgetsOf seat() const { return node("Panel_top").get("Panel_1"); }

    void add(std::vector<proto::PlayerSearchInfo> players) {
        rules::sortCandidates(players);
        auto& list = get<BaseScrollView>("ListView");
        for (proto::PlayerSearchInfo& player : players)
            list.addData<KingCandidateCell>("Panel_user", std::move(player), *this);
        list.refresh();
    }

    void redraw(const proto::SOfficerInfo& court) {
        throne::showKingSeat(seat(), court.stKing);
        _hasKing = court.stKing.nPid != 0;
        seat().setShown("Image_name", _hasKing);
        _deadline = court.nGiveKingTime;
        _countdown.reset();
        // One update on the counter, in place of the last one.
        seat().root().get("Image_counterbg").everyFrame(bind([this](Seconds) { countDown(); }));
        countDown();
    }

    void countDown() {
        const double left = _countdown.show(seat(), _deadline);
        seat().setShown("Image_counterbg", left > 0);
        setShown("Panel_bottom", !_hasKing);
    }

    bool _hasKing = false;
    double _deadline = 0;
    throne::NamingCountdown _countdown;
};
REGISTER_VIEW(ThroneSetKing);

} // namespace brim
