/*
 * Sets up the login buttons for the bind and the switch screens from one table. The store channel
 * decides which buttons are visible, the purpose decides their labels, and the platform is asked
 * only when a button is tapped. A login started here reports back through events, not through a
 * return value.
 */
#include "app/layers/account/outsideLogins.h"

#include "app/config/GlobalVar.h"
#include "app/config/constConfig.h"
#include "app/config/text.h"
#include "app/services/account/AccountManager.h"
#include "platform/base/Bridge.h"
#include "protocol/ProtocolConst.h"

namespace brim::outsideLogins {
namespace {

using namespace ProtocolConst;
using constConfig::AccountKind;

// Ties a button of the layout to the kind that the channel is asked about and to the protocol's
// type that starts the login.
struct KindButton {
    const char* widget;
    AccountKind kind;
    int accountType;
    /// Empty keeps the label of the layout.
    const char* bindLabel;
    const char* switchLabel;
};

// A new outside login needs a row here and a case in hasLogin; with the row alone its button would
// do nothing when tapped.
constexpr KindButton kButtons[] = {
    {"Button_bindfb", AccountKind::facebook, THIRD_PARTY_ACCOUNT_TYPE_FACEBOOK, "setting_account_bind_3",
     "setting_account_switch_4"},
    {"Button_bind_gamecenter", AccountKind::gamecenter, THIRD_PARTY_ACCOUNT_TYPE_GAME_CENTER, "setting_account_bind_4",
     "setting_account_switch_5"},
    {"Button_bind_google", AccountKind::google, THIRD_PARTY_ACCOUNT_TYPE_GOOGLE_PLUS, "setting_account_bind_5",
     "setting_account_switch_6"},
    {"Button_bind_amazon", AccountKind::amazon, THIRD_PARTY_ACCOUNT_TYPE_AMAZON, "setting_account_bind_6",
     "setting_account_switch_7"},
    {"Button_qqbind", AccountKind::qq, THIRD_PARTY_ACCOUNT_TYPE_QQ, "", ""},
    {"Button_weixinbind", AccountKind::wx, THIRD_PARTY_ACCOUNT_TYPE_WECHAT, "", ""},
    {"Button_phonebind", AccountKind::sms, THIRD_PARTY_ACCOUNT_TYPE_SMS, "", ""},
};

/// Where the phone's layer has no such login, the button does nothing.
bool hasLogin(int accountType, Purpose purpose) {
    // On Android, WeChat passes for a bind but not for a switch, while Facebook passes for both on
    // any platform. The phone type would fall to the default, but wireButtons never asks for it.
    switch (accountType) {
    case THIRD_PARTY_ACCOUNT_TYPE_FACEBOOK:
        return true;
    case THIRD_PARTY_ACCOUNT_TYPE_GOOGLE_PLUS:
    case THIRD_PARTY_ACCOUNT_TYPE_AMAZON:
        return bridge().isAndroid();
    case THIRD_PARTY_ACCOUNT_TYPE_GAME_CENTER:
        return bridge().isIos();
    case THIRD_PARTY_ACCOUNT_TYPE_QQ:
    case THIRD_PARTY_ACCOUNT_TYPE_WECHAT:
        return purpose == Purpose::bind && bridge().isAndroid();
    default:
        return false;
    }
}

} // namespace

void wireButtons(const Owner& owner, const WidgetsOf& screen, Purpose purpose, Callback<void()> onPhone) {
    for (const KindButton& entry : kButtons) {
        screen.setShown(entry.widget, constConfig::offersAccountKind(globalVar().ChannelID, entry.kind));
        const char* label = purpose == Purpose::bind ? entry.bindLabel : entry.switchLabel;
        // Tests the first character, so an empty key is never looked up.
        if (*label)
            screen.setText(entry.widget, getText(label));
        // The phone button takes the caller's callback and skips the rest, or the login handler
        // below would be set on it as well.
        if (entry.accountType == THIRD_PARTY_ACCOUNT_TYPE_SMS) {
            screen.setOnTap(entry.widget, onPhone);
            continue;
        }
        screen.setOnTap(entry.widget, owner.bind([type = entry.accountType, purpose] {
            if (hasLogin(type, purpose))
                accountManager().logIn(type);
        }));
    }
}

// The result is empty when the account has neither an e-mail address nor a name.
std::string nameOf(const FacebookAccount& account) {
    return account.email.empty() ? account.name : account.email;
}

} // namespace brim::outsideLogins
