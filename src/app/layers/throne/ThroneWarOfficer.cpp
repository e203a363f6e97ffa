#include "app/config/formatText.h"
#include "app/config/text.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/layers/throne/kingSeat.h"
#include "app/routes/throne.h"
#include "app/rules/throne.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/Portrait.h"
#include "app/ui/portraits.h"
#include "app/util/times.h"
#include "protocol/throne.h"
#include "tables/throne_position_position.h"

namespace brim {

/// The kingdom's court as every player sees it: its name and flag, the king's seat with the time left to name him,
/// and the seats of the eight officers and the eight warriors. A tap on a seat opens it; the king renames the kingdom
/// and chooses its flag here, and the leader of the alliance that holds the throne names the king.
class ThroneWarOfficer final : public BasicLayer {
public:
    void open(const route::ThroneWarOfficer&) {
        initFullUI("ui/Layer/thronewar_officer");
        onTap("Image_flag", [this] {
            if (_isKing)
                UIMgr().pushView(route::ThroneWarSetFlag{});
        });
        onTap("Image_changename", [] { UIMgr().pushView(route::ThroneKingSetServerName{}); });
        const WidgetsOf king(node("Panel_top").get("Panel_1"));
        king.setOnTap("Image_icon", bind([this] {
                          if (_hasKing || !playerDataMgr().isKingOrThroneWinner())
                              return openSeat(rules::kKingPost, false);
                          UIMgr().pushView(route::ThroneSetKing{});
                      }));
        king.setOnTap("Panel_head", bind([this] { openSeat(rules::kKingPost, false); }));
        for (int i = 1; i <= rules::kCourtSeats; ++i) {
            const int post = rules::kFirstOfficerPost + i - 1;
            wireSeat(officerSeat(post), post, false);
            wireSeat(warriorSeat(i), rules::kFirstWarriorPost + i - 1, true);
        }
        observe(store::ThroneWarOfficerDATA, [this](const proto::SCOfficerInfoResp& court) { redraw(court.stInfo); });
        listen(event::THRONE_CHANGE_KING, [this] {
            if (const auto* court = dataBinding().find(store::ThroneWarOfficerDATA))
                redraw(court->stInfo);
        });
        networkManager().send2Socket(proto::CSOfficerInfoReq{.nOk = 1});
    }

private:
    WidgetsOf officerSeat(int post) const { return node("Panel_officers").get(fmt::format("Panel_{}", post)); }
    WidgetsOf warriorSeat(int i) const { return node("Panel_hero").get(fmt::format("Panel_{}", i)); }

    void wireSeat(const WidgetsOf& seat, int post, bool isWarrior) {
        const auto open = [this, post, isWarrior] { openSeat(post, isWarrior); };
        seat.setOnTap("Image_icon", bind(open));
        seat.setOnTap("Panel_head", bind(open));
    }

    void openSeat(int post, bool isWarrior) {
        UIMgr().pushView(route::ThroneWarOfficerManage{.post = post, .isWarrior = isWarrior});
    }

    /// The post's emblem while the seat is empty; the holder's head, the emblem on its corner, and his tagged name
    /// while it is held.
    static void fillSeat(const WidgetsOf& seat, const proto::OfficerItem* holder) {
        const bool isHeld = holder && holder->nPid != 0;
        seat.setShown("Image_icon", !isHeld);
        seat.setShown("Panel_head", isHeld);
        seat.setShown("Image_post", isHeld);
        seat.setShown("Text_id", isHeld);
        if (!isHeld)
            return;
        seat.root().get<Portrait>("Panel_head").showWithoutTap(holder->stIcon);
        seat.setText("Text_id", rules::courtName(holder->sShortName, holder->strName));
    }

    void redraw(const proto::SOfficerInfo& court) {
        _isKing = playerinfoMgr().isKing();
        setShown("Panel_bottom", true);
        for (int i = 1; i <= rules::kCourtSeats; ++i) {
            const int officer = rules::kFirstOfficerPost + i - 1;
            fillSeat(officerSeat(officer), rules::courtSeat(court, officer));
            const WidgetsOf warrior = warriorSeat(i);
            warrior.setText("Text_title", getText(fmt::format("throne_position_name_{}", 20 + i)));
            fillSeat(warrior, rules::courtSeat(court, rules::kFirstWarriorPost + i - 1));
        }

        setShown("Panel_top", true);
        setText("Text_starzone", court.serverName);
        setShown("Text_starzone", !court.serverName.empty());
        drawFlag(court.country);
        _hasKing = court.stKing.nPid != 0;
        setShown("Image_changename", _hasKing && _isKing);

        const WidgetsOf king(node("Panel_top").get("Panel_1"));
        throne::showKingSeat(king, court.stKing);

        // One update on the label, in place of the last one.
        _deadline = court.nGiveKingTime;
        _countdown.reset();
        king.text("Text_counter").everyFrame(bind([this](Seconds) { countDown(); }));
        countDown();
    }

    /// The king's flag, or "UN" for him while none is chosen, so that he has something to tap; nothing for others.
    void drawFlag(const std::string& country) {
        utils::loadCountryFlag(image("Image_flag"), country.empty() && _isKing ? std::string_view("UN") : country);
    }

    void countDown() {
        const WidgetsOf king(node("Panel_top").get("Panel_1"));
        const double left = _countdown.show(king, _deadline);
        king.setShown("Image_counterbg", left > 0 && !_hasKing);
        king.setShown("Image_name", left < 0);
    }

    bool _isKing = false;
    bool _hasKing = false;
    double _deadline = 0;
    throne::NamingCountdown _countdown;
};
REGISTER_VIEW(ThroneWarOfficer);

} // namespace brim
