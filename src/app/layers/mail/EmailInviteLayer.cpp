/*
 * Shows an alliance's invitation and sends the player's answer to the server. open reads the mail
 * once and decides there whether the two answer buttons appear. Both answers use the same request
 * with the mail's id and differ in nJoin, 1 to join and 0 to refuse.
 */
#include "app/data/mail/EmailMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/layers/mail/reports.h"
#include "app/routes/mail.h"
#include "app/ui/BasicLayer.h"
#include "app/util/numbers.h"
#include "protocol/mail.h"

namespace brim {

/// An alliance's invitation. A player without an alliance may join it or refuse it, once.
class EmailInviteLayer final : public BasicLayer {
public:
    void open(const route::EmailInviteLayer& route) {
        initUI("ui/Layer/mail_alliance_text_invitation");
        const Mail* mail = emailMgr().find(route.mailId);
        const auto* invitation = mail ? mail->find<proto::InvitationJoinNotice>() : nullptr;
        if (!invitation)
            return close();

        const int id = mail->_id;
        reports::deleteOnTap(*this, id);
        // A refusal closes the view at once, without waiting for an answer. Joining below only
        // sends the request and leaves the view open.
        onTap("Button_reject", [this, id] {
            networkManager().send2Socket(proto::CSInvitationJoinNoticeReq{.nEMailId = id, .nJoin = 0});
            close();
        });
        onTap("Button_join",
              [id] { networkManager().send2Socket(proto::CSInvitationJoinNoticeReq{.nEMailId = id, .nJoin = 1}); });

        setText("num_power", utils::thousands(invitation->unionPower));
        setText("num_member", fmt::format("{}/{}", invitation->curNum, invitation->totalNum));
        setText("Text_alliance", invitation->UnionName);
        setText("Text_commander", invitation->commander);
        setText("Text_alliance_inivte", formatText(getText("mail_invite_line"), invitation->UnionName));
        // nOpt must still be 0, and an alliance id of zero or less counts as having none.
        const bool mayAnswer = invitation->nOpt == 0 && playerinfoMgr().basic().nGangID <= 0;
        setShown("Button_join", mayAnswer);
        setShown("Button_reject", mayAnswer);
    }
};
REGISTER_VIEW(EmailInviteLayer);

} // namespace brim
