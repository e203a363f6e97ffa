/*
 * Collects a name and an identity number, has the server check them and, once they are accepted,
 * copies the answer into the player's basic info. The route's origin picks the full page or the
 * pop-up. A stored number counts as verified and fills both fields in advance. The confirm button
 * only sends the request; storing and closing wait for the answer.
 */
#include "app/config/text.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/routes/account.h"
#include "app/ui/BasicLayer.h"
#include "platform/widget/EditBox.h"

namespace brim {

/// The real name and identity number that the mainland's rules ask of a player, as a pop-up before a first purchase
/// or as a page of the settings.
class AccountAuthentication final : public BasicLayer {
public:
    void open(const route::AccountAuthentication& route) {
        const bool isPage = route.fromType == route::AccountAuthentication::From::setting;
        const auto& basic = playerDataMgr().getBasicInfo();
        const bool isVerified = !basic.strSFZID.empty();
        if (isPage) {
            initFullUI("ui/Layer/setting_account_idconfirm_change");
            setShown("Text_Desc", isVerified);
            if (!isVerified)
                setText("Text_confirm", getText("cleardata_warning_Box_4"));
        } else {
            initUI("ui/Layer/setting_account_idconfirm");
            closeOnTap("Panel_bg");
            setShown("Text_Desc", false);
        }
        if (isVerified) {
            field("Panel_inputnum").setString(basic.strSFZName);
            field("Panel_inputcode").setString(basic.strSFZID);
        }
        onTap("Button_confirm", [this] {
            const std::string name = field("Panel_inputnum").string();
            const std::string number = field("Panel_inputcode").string();
            // The size is counted in bytes: 17 digits or an empty name end in the toast and
            // nothing is sent, while 18 digits with a name go to the server.
            if (number.size() != 18 || name.empty())
                return UIMgr().toast(getText("setting_account_idconfirmformaterror"));
            networkManager().send2Socket(proto::CSVerifySFZIDReq{.strSFZID = number, .strSFZName = name});
        });
        listen<proto::SCVerifySFZIDResp>([this](const proto::SCVerifySFZIDResp& answer) {
            // Any value but 1 is a refusal: the stored record is left alone and the screen stays
            // open with what was typed.
            if (answer.nOk != 1)
                return UIMgr().showMessageBox(getText(answer.strErrKey));
            auto& record = playerDataMgr().getBasicInfo();
            // A non-empty number here is what makes the next opening treat the player as verified.
            record.strSFZID = answer.strSFZID;
            record.strSFZName = answer.strSFZName;
            UIMgr().toast(getText("setting_account_idconfirmsuccess"));
            close();
        });
    }

private:
    EditBox& field(std::string_view panel) const { return node(panel).get<EditBox>("TextField_1"); }
};
REGISTER_VIEW(AccountAuthentication);

} // namespace brim
