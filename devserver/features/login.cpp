// What the client sends around its login, and the settings that the server keeps.

#include "devserver/features/login.h"

#include "devserver/core/Feature.h"
#include "devserver/core/World.h"
#include "protocol/account.h"
#include "protocol/connection.h"
#include "protocol/map.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

// Answers the small requests around a login: notices that clear flags, guide steps, language,
// country and notification settings. Most handlers write the value into the player's basic data
// and echo it in the answer, while the notification choices go into the account's notes as a list.
// That list is sent after each change and, unasked, at every login.
void takeNotice(Player& player, const CSNotifySometing& notice) {
    if (notice.nOper == NotifySometing_ClosePF || notice.nOper == NotifySometing_Pingfen)
        player.basic().nPFNextTime = 0;
    if (notice.nOper == NotifySometing_BuildShip)
        player.data().stLInfo.nCrashed = 0;
    if (notice.nOper == NotifySometing_FlushAllItem)
        for (itemData& stack : player.user().stItem.vItems)
            stack.bNew = 0;
    if (notice.nOper == NotifySometing_FlushBenefit)
        for (BeneSheet& sheet : player.data().stLInfo.stBenefit.vSheet)
            sheet.bNew = 0;
}

// Push notifications: every type is on until the player says otherwise.

SCPushNotificationConfigRes notificationConfig(const Player& player) {
    SCPushNotificationConfigRes config;
    const Json& saved = player.account().notes["notifications"];
    // Types count from 1 but the saved list from 0, so type 1 reads entry 0. A missing entry reads
    // as 1, which is how a new account has all of them on.
    for (int type = 1; type <= PUSH_NOTIFICATION_TYPE_MAX; ++type)
        config.values.push_back(static_cast<unsigned>(saved[static_cast<size_t>(type - 1)].asInt(1)));
    return config;
}

void configureNotifications(Player& player, const CSPushNotificationConfigReq& request) {
    // Values are matched to types by position alone, so a list of another length is turned down
    // before anything is saved.
    require(std::ssize(request.values) == PUSH_NOTIFICATION_TYPE_MAX);
    Json values;
    // Any value other than 0 is saved as 1.
    for (const unsigned value : request.values)
        values.push(value == 0 ? 0 : 1);
    player.account().notes.set("notifications", values);
    player.send(notificationConfig(player));
}

void login(Features& features) {
    features.ignore<CSQQLoginRet, CSIpoInfoReport, CSSaveSeqReq, CSPushNotificationRegisterReq>();
    features.onRequest(takeNotice);
    features.onRequest<CSPlayerLoginEndReq>([](Player& player, auto&) { player.send(SCPlayerLoginEndResp{1}); });
    features.onRequest<CSSetGuideReq1>([](Player& player, const CSSetGuideReq1& request) {
        // The assignment yields the stored value, so the answer repeats what was saved; language
        // and country below work alike.
        player.send(SCSetGuideResp1{player.basic().nGuideID1 = request.nGuideID});
    });
    features.onRequest<CSSetGuideReq2>([](Player& player, const CSSetGuideReq2& request) {
        player.send(SCSetGuideResp2{player.basic().nGuideID2 = request.nGuideID});
    });
    features.onRequest<CSSetLanguageReq>([](Player& player, const CSSetLanguageReq& request) {
        // Checked before the assignment, so a text that is too long leaves the old one in place.
        // The length is in bytes, not letters.
        require(std::ssize(request.language) <= LANGUANGESTRLEN);
        player.send(SCSetLanguageResp{player.basic().language = request.language});
    });
    features.onRequest(configureNotifications);
    features.onLogin([](Player& player) { player.send(notificationConfig(player)); });
    features.onRequest<CSSetCountryReq>([](Player& player, const CSSetCountryReq& request) {
        require(std::ssize(request.country) <= NAMESTRLENMAX);
        player.send(SCSetCountryResp{player.basic().country = request.country});
    });
}

REGISTER_FEATURE(login);

} // namespace
} // namespace brim::server
