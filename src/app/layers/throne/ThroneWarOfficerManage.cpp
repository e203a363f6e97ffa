/*
 * Shows one post of the court and lets the king fill or empty it. The opening step draws what
 * depends on the post alone, wires the buttons and then watches the stored court. Each court that
 * has a seat for this post goes to redraw, which keeps a copy in _holder and decides which buttons
 * show. The button handlers read _holder when they are tapped, so profile, mail and chat title
 * follow the holder last drawn.
 */
#include "app/config/text.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/chat.h"
#include "app/routes/throne.h"
#include "app/rules/throne.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/BuffLines.h"
#include "app/ui/components/Portrait.h"
#include "app/ui/portraits.h"
#include "app/util/itemTexts.h"
#include "protocol/throne.h"
#include "tables/throne_position_position.h"

namespace brim {

/// One seat of the court: who holds it, or that nobody does, and what the post gives. Its holder's profile and mail
/// are a tap away; the king also seats an officer here, or discharges one. It follows every court that arrives.
class ThroneWarOfficerManage final : public BasicLayer {
public:
    void open(const route::ThroneWarOfficerManage& route) {
        initUI("ui/Layer/thronewar_officer_manage");
        closeOnTap("Panel_bg");
        // Stored before the court is observed, because both redraw and the court's callback read
        // them.
        _post = route.post;
        _isWarrior = route.isWarrior;
        const auto* row = table::throne_position_position::find(_post);
        setShown("Panel_officer", !_isWarrior);
        setShown("Panel_warrior", _isWarrior);
        WidgetsOf kind(node(_isWarrior ? "Panel_warrior" : "Panel_officer"));
        kind.setText("Text_title", row ? row->Name() : "");
        // A row whose icon reads "-1" sets no picture, and neither does a warrior's post, so the
        // layout's own images stay there.
        if (!_isWarrior && row && row->Icon() != "-1") {
            kind.setImage("Image_icon", row->Icon());
            kind.setImage("Image_post", row->Icon());
        }
        get<BuffLines>("BuffLines_post").show(utils::officerBuffLines(_post));

        onTap("Button_info", [this] { utils::openProfile(_holder.nPid); });
        onTap("Button_mail",
              [this] { UIMgr().pushView(route::ChatUserLayer{.chatId = _holder.nPid, .title = _holder.strName}); });
        onTap("Button_discharge", [this] {
            const int post = _post;
            UIMgr().showMessageBox(getText("throne_confirm_text3"), bind([this, post] {
                                       // A player id of 0 empties the post; redraw reads the same
                                       // value as a vacant seat.
                                       networkManager().send2Socket(proto::CSSetOfficerReq{.nPid = 0, .nPos = post});
                                       close();
                                   }));
        });
        onTap("Button_appoint",
              [this] { UIMgr().pushView(route::ThroneSearchPlayer{.kind = "Officer", .post = _post}); });

        // Drawn first from the court the map or the court view left, then from each one that comes.
        observe(store::ThroneWarOfficerDATA, [this](const proto::SCOfficerInfoResp& court) {
            if (const auto* seat = rules::courtSeat(court.stInfo, _post))
                redraw(*seat);
        });
        // Until a court is stored the observer has nothing to draw from, so the seat is drawn once
        // from an item that carries only the post.
        if (!dataBinding().find(store::ThroneWarOfficerDATA))
            redraw(proto::OfficerItem{.nExlID = _post});
    }

private:
    void redraw(const proto::OfficerItem& seat) {
        _holder = seat;
        const bool isHeld = seat.nPid != 0;
        // A warrior's post offers neither appointing nor discharging, even to the king.
        const bool mayManage = playerinfoMgr().isKing() && !_isWarrior;
        const WidgetsOf kind(node(_isWarrior ? "Panel_warrior" : "Panel_officer"));
        kind.setShown("Image_icon", !isHeld);
        kind.setShown("Panel_head", isHeld);
        kind.setShown("Image_post", isHeld);
        if (isHeld)
            kind.root().get<Portrait>("Panel_head").showWithoutTap(seat.stIcon);
        setShown("Text_notassign", !isHeld);
        setShown("Text_id", isHeld);
        setText("Text_id", seat.strName);
        setShown("Button_info", isHeld);
        setShown("Button_mail", isHeld);
        setShown("Button_discharge", isHeld && mayManage);
        setShown("Button_appoint", !isHeld && mayManage);
        // The row of buttons goes when none of them would show: an empty seat seen by someone who
        // is not the king.
        setShown("Panel_button", isHeld || mayManage);
    }

    int _post = 0;
    bool _isWarrior = false;
    proto::OfficerItem _holder;
};
REGISTER_VIEW(ThroneWarOfficerManage);

} // namespace brim
