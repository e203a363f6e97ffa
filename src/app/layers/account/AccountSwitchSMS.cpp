#include "app/routes/account.h"
#include "app/ui/BasicLayer.h"
#include "platform/widget/EditBox.h"
#include "protocol/ProtocolConst.h"

namespace brim {

/// Asks to switch to the game account of a phone number. The switch screen below takes the answer.
class AccountSwitchSMS final : public BasicLayer {
public:
    void open(const route::AccountSwitchSMS&) {
        initUI("ui/Layer/setting_account_switchphone");
        closeOnTap("Panel_bg");
        onTap("Button_confirm", [this] {
            const std::string phone = node("Panel_inputnum").get<EditBox>("TextField_1").string();
            if (phone.size() != 11)
                return;
            networkManager().send2Socket(proto::CSThirdPartyAccountSwitchReq{
                .nType = ProtocolConst::THIRD_PARTY_ACCOUNT_TYPE_SMS, .accountID = phone});
            close();
        });
    }
};
REGISTER_VIEW(AccountSwitchSMS);

} // namespace brim
