/*
 * Sends a switch request for the account of an outside login and acts on the result of every
 * switch, including those asked for by the phone dialogs and the account list. A finished login
 * reaches sendSwitch as an event. The server then either accepts, refuses, or returns a list of
 * accounts to choose from.
 */
#include "app/config/LocalSaveData.h"
#include "app/layers/account/outsideLogins.h"
#include "app/routes/Application.h"
#include "app/ui/BasicLayer.h"
#include "protocol/ProtocolConst.h"

namespace brim {

using namespace ProtocolConst;

/// Moves this device to the game account of an outside login or a phone number. It stays below the phone dialogs and
/// the account list, and so ends every switch that succeeds.
class AccountSwitchView final : public BasicLayer {
public:
    void open(const route::AccountSwitchView&) {
        initFullUI("ui/Layer/setting_account_bind");
        setText("Text_title", getText("setting_account_switch_1"));
        setText("Text_desc", getText("setting_account_switch_2"));
        // The layout is shared with the bind screen, which hides the other of the two bottom
        // images.
        setShown("Image_bottom_b", false);
        outsideLogins::wireButtons(*this, *this, outsideLogins::Purpose::switchTo,
                                   bind([] { UIMgr().pushView(route::AccountSwitchSMS{}); }));
        // The button table has no label for the phone button, so without this line the layout's
        // own text would stay.
        setText("Button_phonebind", "手机号码登陆");

        outsideLogins::listenForAccounts(*this, &sendSwitch);
        listen(event::THIRD_PARTY_ACCOUNT_SWITCH_RES, [](const proto::SCThirdPartyAccountSwitchRes& answer) {
            switch (answer.nResult) {
            case THIRD_PARTY_ACCOUNT_SWITCH_RESULT_SUCCEED:
                // The local data is set up anew at once, while the restart waits for the next
                // frame, so the app restarts after that work is done.
                gLocalSaveData().initGameData();
                return gApp().restartAppOnNextFrame();
            // This is a halfway step: the list sends a second request with confirm set, and its
            // result comes back to this same listener.
            case THIRD_PARTY_ACCOUNT_SWITCH_RESULT_CONFIRM:
                return UIMgr().pushView(route::AccountList{answer}), void();
            case THIRD_PARTY_ACCOUNT_SWITCH_RESULT_NOT_BINDED:
                return UIMgr().toast(getText("FBAccountIsNotExist"));
            case THIRD_PARTY_ACCOUNT_SWITCH_RESULT_SAME:
                return UIMgr().toast(getText("setting_account_alreadybound"));
            default:
                return;
            }
        });
    }

private:
    static void sendSwitch(int accountType, const std::string& id, const std::string& name) {
        networkManager().send2Socket(
            proto::CSThirdPartyAccountSwitchReq{.nType = accountType, .accountID = id, .accountName = name});
    }
};
REGISTER_VIEW(AccountSwitchView);

} // namespace brim
