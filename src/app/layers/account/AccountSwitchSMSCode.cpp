#include "app/config/text.h"
#include "app/layers/account/smsCodes.h"
#include "app/routes/SharedFields.h"
#include "app/routes/account.h"
#include "app/ui/BasicLayer.h"
#include "platform/widget/EditBox.h"
#include "protocol/ProtocolConst.h"

namespace brim {

using namespace ProtocolConst;

/// The code that a phone number needs before its account may be played on a device it was not bound on.
class AccountSwitchSMSCode final : public BasicLayer {
public:
    void open(const route::AccountSwitchSMSCode& route) {
        initUI("ui/Layer/setting_account_switchphone_code");
        closeOnTap("Panel_bg");
        // The number goes into the sentence as it was typed.
        setText("Text_des", formatText("我们检测到您当前设备，不是手机号%s绑定账号时所用设备", route.accountID));
        const WidgetsOf codePanel(node("Panel_inputcode"));
        codePanel.setOnTap("Button_code", bind([phone = route.accountID] {
                               networkManager().send2Socket(proto::CSGetBindSmsCodeReq{phone});
                           }));
        onTap("Button_confirm", [this, phone = route.accountID] {
            const std::string code = node("Panel_inputcode").get<EditBox>("TextField_1").string();
            if (code.size() != 6)
                return;
            networkManager().send2Socket(proto::CSThirdPartyAccountSwitchReq{
                .nType = THIRD_PARTY_ACCOUNT_TYPE_SMS, .accountID = phone, .smsVerifyCode = code});
            shared().smsVersionCode = code;
        });
        smsCodes::showResendLock(codePanel);
        every(0.5s, [codePanel] { smsCodes::showResendLock(codePanel); });

        // A refused request for a code says why, as on the bind dialog.
        listen<proto::SCGetBindSmsCodeResp>(smsCodes::showRefusal);
        listen(event::THIRD_PARTY_ACCOUNT_SWITCH_RES, [this](const proto::SCThirdPartyAccountSwitchRes& answer) {
            if (answer.nResult == THIRD_PARTY_ACCOUNT_SWITCH_RESULT_SUCCEED)
                return close();
            smsCodes::showSwitchCodeError(answer.nResult);
        });
    }
};
REGISTER_VIEW(AccountSwitchSMSCode);

} // namespace brim
