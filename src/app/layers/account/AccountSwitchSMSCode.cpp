#include "app/config/text.h"
#include "app/layers/account/smsCodes.h"
#include "app/routes/SharedFields.h"
#include "app/routes/account.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/PhoneCode.h"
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
        code().setPhone(bind([phone = route.accountID] { return phone; }));
        onTap("Button_confirm", [this, phone = route.accountID] {
            const std::string typed = code().code();
            if (typed.size() != 6)
                return;
            networkManager().send2Socket(proto::CSThirdPartyAccountSwitchReq{
                .nType = THIRD_PARTY_ACCOUNT_TYPE_SMS, .accountID = phone, .smsVerifyCode = typed});
            shared().smsVersionCode = typed;
        });

        smsCodes::closeOnSwitch(*this);
    }

private:
    PhoneCode& code() const { return get<PhoneCode>("Panel_inputcode"); }
};
REGISTER_VIEW(AccountSwitchSMSCode);

} // namespace brim
