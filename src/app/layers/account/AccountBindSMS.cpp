#include "app/layers/account/smsCodes.h"
#include "app/routes/account.h"
#include "app/ui/BasicLayer.h"
#include "platform/widget/EditBox.h"
#include "protocol/ProtocolConst.h"

namespace brim {

using namespace ProtocolConst;

/// Binds a phone number to the game account, once the player has typed the code texted to it.
class AccountBindSMS final : public BasicLayer {
public:
    void open(const route::AccountBindSMS&) {
        initUI("ui/Layer/setting_account_bindphone");
        closeOnTap("Panel_bg");
        const WidgetsOf codePanel(node("Panel_inputcode"));
        codePanel.setOnTap("Button_code", bind([this] {
                               const std::string phone = field("Panel_inputnum").string();
                               if (smsCodes::isPhoneNumber(phone))
                                   networkManager().send2Socket(proto::CSGetBindSmsCodeReq{phone});
                           }));
        onTap("Button_confirm", [this] {
            const std::string code = field("Panel_inputcode").string();
            if (code.size() == 6)
                networkManager().send2Socket(proto::CSThirdPartyAccountBindReq{
                    .nType = THIRD_PARTY_ACCOUNT_TYPE_SMS, .nOverride = 1, .smsVerifyCode = code});
        });
        smsCodes::showResendLock(codePanel);
        every(0.5s, [codePanel] { smsCodes::showResendLock(codePanel); });

        listen<proto::SCGetBindSmsCodeResp>(smsCodes::showRefusal);
        listen(event::THIRD_PARTY_ACCOUNT_BIND_RES, [this](const proto::SCThirdPartyAccountBindRes& answer) {
            if (answer.nResult == THIRD_PARTY_ACCOUNT_BIND_RESULT_SUCCEED)
                return close();
            smsCodes::showBindCodeError(answer.nResult);
        });
        listen(event::THIRD_PARTY_ACCOUNT_SWITCH_RES, [this](const proto::SCThirdPartyAccountSwitchRes& answer) {
            if (answer.nResult == THIRD_PARTY_ACCOUNT_SWITCH_RESULT_SUCCEED)
                return close();
            smsCodes::showSwitchCodeError(answer.nResult);
        });
    }

private:
    EditBox& field(std::string_view panel) const { return node(panel).get<EditBox>("TextField_1"); }
};
REGISTER_VIEW(AccountBindSMS);

} // namespace brim
