/*
 * Sends a bind request with the six-character code that was texted to a phone. The code widget
 * gets the number through a callback, while the confirm button sends the code alone. The shared
 * listeners take the answer and close the dialog on success.
 */
#include "app/layers/account/smsCodes.h"
#include "app/routes/account.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/PhoneCode.h"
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
        // The field is read when the callback runs, not when the dialog opens. An empty string
        // stands for a number that isPhoneNumber refuses.
        code().setPhone(bind([this] {
            std::string phone = node("Panel_inputnum").get<EditBox>("TextField_1").string();
            return isPhoneNumber(phone) ? phone : std::string();
        }));
        onTap("Button_confirm", [this] {
            if (const std::string typed = code().code(); typed.size() == 6)
                networkManager().send2Socket(proto::CSThirdPartyAccountBindReq{
                    .nType = THIRD_PARTY_ACCOUNT_TYPE_SMS, .nOverride = 1, .smsVerifyCode = typed});
        });

        smsCodes::closeOnBind(*this);
        smsCodes::closeOnSwitch(*this);
    }

private:
    PhoneCode& code() const { return get<PhoneCode>("Panel_inputcode"); }
};
REGISTER_VIEW(AccountBindSMS);

} // namespace brim
