/*
 * Wires one panel per officer post when it opens, then leaves everything that depends on the court
 * to the redraw that each court record triggers. Appointing and dismissing send the same request,
 * with the target's id or with 0, and change nothing on the screen themselves; the panels move
 * only when a new record reaches the data binding.
 */
#include "app/config/text.h"
#include "app/layers/throne/kingSeat.h"
#include "app/routes/throne.h"
#include "app/rules/throne.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/BuffLines.h"
#include "app/ui/components/Portrait.h"
#include "app/util/itemTexts.h"
#include "protocol/throne.h"
#include "tables/throne_position_position.h"

namespace brim {

/// Opened on another commander's base: the king seats him on a free officer's post, or dismisses a holder, and stays
/// to see the court change. While the throne is empty it shows the king's seat and leads to the crowning.
class ThroneSetOfficer final : public BasicLayer {
public:
    void open(const route::ThroneSetOfficer& route) {
        initUI("ui/Layer/thronewar_officer_appoint");
        closeOnTap("Panel_bg");
        _target = route.pid;
        // The panels are named by post number, not by place in the list, so the same range of
        // posts serves here and in the redraw.
        for (int post = rules::kFirstOfficerPost; post < rules::kFirstOfficerPost + rules::kCourtSeats; ++post) {
            const WidgetsOf panel = postPanel(post);
            if (const auto* row = table::throne_position_position::find(post))
                panel.setText("Text_title", row->Name());
            panel.root().get<BuffLines>("Panel_att").show(utils::officerBuffLines(post));
            // The post is captured by value, since the loop variable is gone by the time of the
            // tap.
            panel.setOnTap("Button_appoint", bind([this, post] { appoint(post); }));
            panel.setOnTap("Button_discharge", bind([this, post] { discharge(post); }));
        }
        get<BuffLines>("BuffLines_king").show(utils::officerBuffLines(rules::kKingPost));
        WidgetsOf(node("Panel_kingappoint")).setOnTap("Button_appoint", bind([] {
                                                          UIMgr().pushView(route::ThroneSetKing{});
                                                      }));
        // Observed before the request below goes out, so that the answer finds its observer in
        // place.
        observe(store::ThroneWarOfficerDATA, [this](const proto::SCOfficerInfoResp& court) { redraw(court.stInfo); });
        networkManager().send2Socket(proto::CSOfficerInfoReq{.nOk = 1});
    }

private:
    WidgetsOf postPanel(int post) const { return node("ListView_officer").get(fmt::format("Panel_{}", post)); }

    // The box asks first and the request leaves on confirm; unlike the search screen, this one
    // does not close afterwards.
    void appoint(int post) {
        const auto* row = table::throne_position_position::find(post);
        UIMgr().showMessageBox(getText("throne_confirm_text2", row ? row->Name() : ""), bind([this, post] {
                                   networkManager().send2Socket(proto::CSSetOfficerReq{.nPid = _target, .nPos = post});
                               }));
    }

    void discharge(int post) {
        UIMgr().showMessageBox(getText("throne_confirm_text3"), bind([post] {
                                   // Id 0 empties the post, matching the redraw, which reads a
                                   // holder's id of 0 as a free seat.
                                   networkManager().send2Socket(proto::CSSetOfficerReq{.nPid = 0, .nPos = post});
                               }));
    }

    void redraw(const proto::SOfficerInfo& court) {
        const bool hasKing = court.stKing.nPid != 0;
        setShown("ListView_officer", hasKing);
        setShown("Panel_kingappoint", !hasKing);
        // Worked out once for the whole court, because a target who sits anywhere in it may not be
        // offered a second post.
        const bool isTargetSeated =
            std::ranges::any_of(court.vOfficer, [this](const auto& seat) { return seat.nPid == _target; });
        for (int post = rules::kFirstOfficerPost; post < rules::kFirstOfficerPost + rules::kCourtSeats; ++post) {
            const proto::OfficerItem* seat = rules::courtSeat(court, post);
            // A missing entry and an entry with id 0 both count as free.
            const bool isHeld = seat && seat->nPid != 0;
            const WidgetsOf panel = postPanel(post);
            panel.setShown("Image_icon", !isHeld);
            panel.setShown("Panel_head", isHeld);
            panel.setShown("Image_post", isHeld);
            panel.setShown("Text_id", isHeld);
            if (isHeld) {
                panel.root().get<Portrait>("Panel_head").showWithoutTap(seat->stIcon);
                panel.setText("Text_id", rules::courtName(seat->sShortName, seat->strName));
            }
            // If the target holds one post and another is free, the first shows only the dismiss
            // button and the second shows neither.
            panel.setShown("Button_appoint", !isHeld && !isTargetSeated);
            panel.setShown("Button_discharge", isHeld);
        }
        const WidgetsOf king(node("Panel_kingappoint").get("Panel_1"));
        throne::showKingSeat(king, court.stKing);
        // Set after the king's seat is drawn, so that the name image ends up hidden whatever that
        // call did with it.
        king.setShown("Image_name", false);
        // The new deadline and the reset come before the first count, which would otherwise run on
        // the previous court's values.
        _deadline = court.nGiveKingTime;
        _countdown.reset();
        // One update on the counter, in place of the last one.
        king.root().get("Image_counterbg").everyFrame(bind([this](Seconds) { countDown(); }));
        // Draws the time at once instead of waiting for the next frame.
        countDown();
    }

    void countDown() { _countdown.show(WidgetsOf(node("Panel_kingappoint").get("Panel_1")), _deadline); }

    // The commander whose base the screen was opened on; set once in open() and read when a
    // request is confirmed and on each redraw.
    int _target = 0;
    double _deadline = 0;
    throne::NamingCountdown _countdown;
};
REGISTER_VIEW(ThroneSetOfficer);

} // namespace brim
