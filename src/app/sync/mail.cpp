// The mailbox.
#include "app/data/mail/EmailMgr.h"
#include "app/sync/SyncTable.h"

namespace brim {
namespace {

using namespace ProtocolConst;

void syncMail(SyncTable& sync) {
    // Shared by the range and the two single codes below. emailMgr gets the whole item, as this
    // action does not tell the codes apart.
    const auto change = [](const ChangeItem& item) { emailMgr().actionChange(item); };
    sync.onRange(EMAIL_CHANGE_LOCK, EMAIL_CHANGE_Del, change);
    sync.on(CHAT_LOG_CONTENT_CHANGE, change);
    sync.on(Email_Attachments_OPEN_STATE_CHANGE, change);
    // These two codes skip `actionChange`: `nID` says what is meant and `nChangeTo` is its new
    // value.
    sync.on(EmailNotReadNofity, [](const ChangeItem& item) { emailMgr().setUnreadNum(item.nID, item.nChangeTo); });
    sync.on(INVITATION_JOIN_OPT_STATE_CHANGE,
            [](const ChangeItem& item) { emailMgr().changeEmailOpt(item.nID, item.nChangeTo); });
}
REGISTER_SYNC(syncMail);

} // namespace
} // namespace brim
