/*
 * Shows one text mail at a time and lets the player move through its category, claim its
 * attachment or delete it. _mailId is the only record of which mail is on screen: the arrows
 * change it and call draw(), which reads the mail afresh from EmailMgr and fills every widget.
 * draw() also runs on REFRESH_EMAIL_INFO, and it closes the screen when the mail no longer exists.
 * Reward rows are rebuilt only when the mail changes, which _rowsOf keeps track of.
 */
#include "app/config/language.h"
#include "app/data/mail/EmailMgr.h"
#include "app/routes/mail.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/labels.h"
#include "app/ui/richText/RichText.h"
#include "app/util/itemTexts.h"
#include "app/util/numbers.h"
#include "app/util/richMarkup.h"
#include "platform/action/actions.h"
#include "platform/base/containers.h"
#include "platform/base/strings.h"
#include "protocol/mail.h"

namespace brim {

/// A mail with a text, and perhaps an attachment to claim. The arrows step to the newer and the older mail of its
/// category without leaving the screen.
class EmailSystemInfoLayer final : public BasicLayer {
public:
    void open(const route::EmailSystemInfoLayer& route) {
        initFullUI("ui/Layer/mail_system_text");
        _mailId = route.mailId;
        onTap("Button_clean", [this] { remove(); });
        // The id is read when the button is tapped, so the request is for the mail then on screen,
        // not for the one the screen was opened with. Nothing changes on screen here; that waits
        // for draw() on REFRESH_EMAIL_INFO.
        onTap("Button_receive",
              [this] { networkManager().send2Socket(proto::CSGetEMailAttachmentsRewardReq{.id = _mailId}); });
        onTap("arrow_l", [this] { step(-1); });
        onTap("arrow_r", [this] { step(1); });
        // Each arrow beckons outwards, to its own edge: the previous mail's stands where lines start.
        const double outwards = utils::writesRightToLeft() ? -1 : 1;
        nudge("arrow_l", -5 * outwards);
        nudge("arrow_r", 5 * outwards);
        listen(event::REFRESH_EMAIL_INFO, [this] { draw(); });
        draw();
    }

private:
    static constexpr double kClaimedOpacity = 160;

    void nudge(std::string_view arrow, double by) {
        // The arrow's first child moves, not the arrow itself, which keeps its own position. The
        // layout must therefore give each arrow at least one child.
        Node& image = *node(arrow).children().front();
        // The two moves cancel out, so the picture does not drift: with 5 it goes 5 to the right
        // in 0.2 seconds and back in another 0.2, over and over.
        image.runAction(act::forever(act::sequence(act::moveBy(0.2s, {by, 0}), act::moveBy(0.2s, {-by, 0}))));
    }

    /// Its place among the mails of its category, newest first.
    std::optional<size_t> placeOf(const EmailMgr::Mails& mails) const {
        const auto at = std::ranges::find(mails, _mailId, &Mail::_id);
        return at == mails.end() ? std::nullopt : std::optional(static_cast<size_t>(at - mails.begin()));
    }

    void step(int by) {
        const Mail* mail = emailMgr().find(_mailId);
        if (!mail)
            return close();
        // The list is fetched anew on every step, since mails may have come or gone since the last
        // one and the old position may no longer hold.
        const auto mails = emailMgr().getEmailListByType(mail->nType);
        const auto at = placeOf(mails);
        // The newest mail has no step to the left and the oldest none to the right. In a list of
        // 5, place 2 with -1 gives 1, while place 4 with 1 gives 5, which is past the end and does
        // nothing.
        if (!at || (by < 0 && *at == 0) || *at + by >= mails.size())
            return;
        _mailId = mails[*at + by]->_id;
        draw();
    }

    void draw() {
        const Mail* mail = emailMgr().find(_mailId);
        if (!mail)
            return close();

        setText("Text_title", mail->sender);
        setText("Text_battleresult", mail->title);
        utils::doLabelTime(&text("Text_Date"), &text("Text_Time"), mail->nCreateTime);

        const auto mails = emailMgr().getEmailListByType(mail->nType);
        const auto at = placeOf(mails);
        // Each arrow shows only while step() has somewhere to go in its direction. A mail that is
        // not in its list gets neither.
        setShown("arrow_l", at && *at > 0);
        setShown("arrow_r", at && *at + 1 < mails.size());

        // The body is the game's own mark-up; what a template was filled with has been made literal in the store.
        get<RichText>("Text_content").setString(replaceAll(mail->text.content, "\\n", "\n"));

        const auto& rewards = mail->text.rewords;
        // A claimed attachment stays on view but is dimmed, and only the button goes away.
        const bool canClaim = mail->hasUnclaimedAttachment();
        setShown("panel_rewardList", !rewards.vRewards.empty());
        node("panel_rewardList").setOpacity(canClaim ? 255 : kClaimedOpacity);
        // A redraw of the same mail, as after a claim, keeps the rows that are there; only
        // stepping to another mail builds new ones.
        if (_rowsOf != _mailId)
            buildRewards(rewards.vRewards);
        setShown("Button_receive", canClaim);

        // Whichever way a mail came on screen, it is marked as read here. The test keeps later
        // redraws from asking again once bRead is set.
        if (!mail->bRead)
            emailMgr().checkEmail(std::array{_mailId});
    }

    void buildRewards(const std::vector<proto::RewordItem>& rewards) {
        _rowsOf = _mailId;
        Node& rows = node("Panel_rewards");
        // The model stays among the children, because the rows of every later mail are cloned from
        // it too.
        const Node& model = node("Panel_reward1");
        for (Node* old : rows.children())
            if (old != &model)
                old->removeFromParent();
        for (const auto& reward : rewards) {
            Node& row = rows.addChild(cloneOf(model));
            row.setVisible(true);
            row.get<ItemTile>("FileNode_item").showGoods(reward.nExlID);
            const auto goods = utils::findGoods(reward.nExlID);
            // This widget reads mark-up, so the name passes through richLiteral to be shown as
            // plain characters.
            row.get<RichText>("Text_goods").setString(richLiteral(goods ? goods->name : ""));
            WidgetsOf(row).setText("Text_num", "X" + utils::thousands(reward.nCnt));
        }
    }

    void remove() {
        if (!emailMgr().find(_mailId))
            return close();
        // The screen stays open when delEmail returns false.
        if (emailMgr().delEmail(_mailId))
            close();
    }

    int _mailId = 0;
    /// The mail whose attachment rows are built.
    int _rowsOf = 0;
};
REGISTER_VIEW(EmailSystemInfoLayer);

} // namespace brim
