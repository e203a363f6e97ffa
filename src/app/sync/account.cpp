// The server's orders to the client, and the answers for the account and settings screens.

#include "app/routes/account.h"
#include "app/config/text.h"
#include "app/routes/Application.h"
#include "app/sync/SyncTable.h"
#include "protocol/connection.h"

namespace brim {
namespace {

void syncServerOrders(SyncTable& sync) {
    // Early, so the order is obeyed even when no player's record has come yet. The message holds
    // nothing that is needed here.
    sync.onEarlyPush<proto::NotifyCloseClient>([] { gApp().restartAppOnNextFrame(); });
    sync.onEarlyPush<proto::SCReLogin>([](const proto::SCReLogin& push) {
        // Any other type of relogin is ignored.
        if (push.nType == ProtocolConst::RELOGINTYPE_MOVECITY2)
            gApp().restartAppOnNextFrame();
    });
    sync.onEarlyPush<proto::SCNotifyUpdate>([] {
        // The connection is closed before the box goes up, so play does not go on behind it.
        networkManager().safeClose();
        UIMgr().showMessageBox(MessageBoxInfo{.content = getText("client_need_update"), .ignoreBgClick = true});
    });
}
REGISTER_SYNC(syncServerOrders);

void syncAccount(SyncTable& sync) {
    // The account answers write nothing to the player's record, which is why they can be taken
    // early. Each is passed on whole, whatever its result, and the listeners judge it.
    sync.onEarlyPush<proto::SCThirdPartyAccountBindRes>([](const proto::SCThirdPartyAccountBindRes& answer) {
        eventMgr().sendMessage(event::THIRD_PARTY_ACCOUNT_BIND_RES, answer);
    });
    sync.onEarlyPush<proto::SCThirdPartyAccountUnbindRes>([](const proto::SCThirdPartyAccountUnbindRes& answer) {
        eventMgr().sendMessage(event::THIRD_PARTY_ACCOUNT_UNBIND_RES, answer);
    });
    sync.onEarlyPush<proto::SCThirdPartyAccountSwitchRes>([](const proto::SCThirdPartyAccountSwitchRes& answer) {
        eventMgr().sendMessage(event::THIRD_PARTY_ACCOUNT_SWITCH_RES, answer);
        // The event has gone out by now for every result. Only this one also opens the view for
        // the SMS code, with the account the answer names.
        if (answer.nResult == ProtocolConst::THIRD_PARTY_ACCOUNT_SWITCH_SMSCODE_NEEDCODE)
            UIMgr().pushView(route::AccountSwitchSMSCode{answer.accountID});
    });
    sync.onEarlyPush<proto::SCPushNotificationConfigRes>([](const proto::SCPushNotificationConfigRes& answer) {
        dataBinding().set(store::PushNotificationConfig, answer);
    });
}
REGISTER_SYNC(syncAccount);

} // namespace
} // namespace brim
