/*
 * Offers the outside logins and the phone dialog as ways to bind the account, and tells how the
 * bind ended. A finished login arrives as an event, sendBind turns its account into a request, and
 * the server's result comes back as a second event. The phone dialog sends its own request, but
 * the listener here hears that result too.
 */
#include "app/layers/account/outsideLogins.h"
#include "app/services/account/AccountManager.h"
#include "app/ui/BasicLayer.h"
#include "protocol/ProtocolConst.h"

namespace brim {

using namespace ProtocolConst;

/// Binds an outside login, or a phone number, to the game account.
class AccountBindView final : public BasicLayer {
public:
    void open(const route::AccountBindView&) {
        initFullUI("ui/Layer/setting_account_bind");
        setText("Text_title", getText("setting_account_bind_1"));
        setText("Text_desc", getText("setting_account_bind_2"));
        setShown("Image_bottom_s", false);
        outsideLogins::wireButtons(*this, *this, outsideLogins::Purpose::bind,
                                   bind([] { UIMgr().pushView(route::AccountBindSMS{}); }));

        outsideLogins::listenForAccounts(*this, &sendBind);
        // Only the platform is taken from this result; the user still has to be queried before
        // there is an account to bind. An error message is shown even if the cancel flag is set as
        // well.
        listen(event::TX_LOGIN_RESULT, [](const TencentLoginResult& result) {
            if (result.errorMessage)
                return UIMgr().showMessageBox(*result.errorMessage);
            if (result.cancel)
                return;
            UIMgr().toast("Querying user info...");
            accountManager().queryTencentUser(result.platform);
        });
        listen(event::THIRD_PARTY_ACCOUNT_BIND_RES, [this](const proto::SCThirdPartyAccountBindRes& answer) {
            switch (answer.nResult) {
            case THIRD_PARTY_ACCOUNT_BIND_RESULT_SAME:
                return UIMgr().toast(getText("FBAccountIsSelf"));
            case THIRD_PARTY_ACCOUNT_BIND_RESULT_SUCCEED:
                UIMgr().toast(getText("FBAccountIsBindSuccess"));
                return close();
            case THIRD_PARTY_ACCOUNT_BIND_RESULT_TOOMUCH:
                return UIMgr().toast(getText("setting_account_binderror"));
            // Results about a texted code end up here in silence, since the phone dialog shows
            // them itself.
            default:
                return;
            }
        });
    }

private:
    static void sendBind(int accountType, const std::string& id, const std::string& name) {
        networkManager().send2Socket(
            proto::CSThirdPartyAccountBindReq{.nType = accountType, .accountID = id, .accountName = name});
    }
};
REGISTER_VIEW(AccountBindView);

} // namespace brim
