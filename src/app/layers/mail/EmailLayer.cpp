/*
 * Shows a panel for each mail category that holds mail. open wires every panel once, and refresh
 * then only changes counts and visibility, both at the start and at each REFRESH_EMAIL_INFO.
 */
#include "app/data/mail/EmailMgr.h"
#include "app/layers/mail/mailRows.h"
#include "app/routes/mail.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/Badge.h"
#include "platform/action/actions.h"

namespace brim {

/// The categories that hold mail, in their fixed order, each with the server's count of its unread mails.
class EmailLayer final : public BasicLayer {
public:
    void open(const route::EmailLayer&) {
        initFullUI("ui/Layer/mail_main");
        for (const auto& category : mailRows::kMailbox)
            onTap(category.panel, [type = category.type] { mailRows::openCategory(type); });

        Node& types = node("ScrollView_mailtype");
        // The list starts transparent and fades in after 0.3 seconds, by which time the first
        // refresh has run.
        types.setOpacity(0);
        types.runAction(act::sequence(act::delay(0.3s), act::fadeIn(0.3s)));
        listen(event::REFRESH_EMAIL_INFO, [this] { refresh(); });
        refresh();
    }

private:
    void refresh() {
        // Becomes true if at least one category shows; the text for an empty mailbox appears only
        // if none does.
        bool isAnyShown = false;
        for (const auto& category : mailRows::kMailbox) {
            Node& panel = node(category.panel);
            panel.get<Badge>("Image_new").setCount(emailMgr().getEmailUnReadNum(category.type));
            const bool isShown = emailMgr().isHaveEmailbyType(category.type);
            panel.setVisible(isShown);
            isAnyShown |= isShown;
        }
        setShown("Text_nomail", !isAnyShown);
    }
};
REGISTER_VIEW(EmailLayer);

} // namespace brim
