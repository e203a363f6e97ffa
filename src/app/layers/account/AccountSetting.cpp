/*
 * Shows the player's head data and the state of the outside login, and leads to the bind, switch
 * and new game screens. Unbinding is the one change requested from here: the answer clears the
 * stored login and then announces it through an event. That event and the one for a new bind both
 * end in refresh, which redraws the login part from the stored record. The head part is filled
 * separately, on opening and on each show.
 */
#include "app/config/LocalSaveData.h"
#include "app/config/buildingIds.h"
#include "app/config/text.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/routes/SharedFields.h"
#include "app/routes/account.h"
#include "app/routes/core.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/Portrait.h"
#include "protocol/ProtocolConst.h"

namespace brim {
namespace {

using namespace ProtocolConst;

// A type without a case of its own gets the phone icon, which is how a phone login finds its
// picture.
std::string_view kindIcon(int accountType) {
    switch (accountType) {
    case THIRD_PARTY_ACCOUNT_TYPE_FACEBOOK:
        return "facebook_icon.png";
    case THIRD_PARTY_ACCOUNT_TYPE_GAME_CENTER:
        return "gamecenter_icon.png";
    case THIRD_PARTY_ACCOUNT_TYPE_GOOGLE_PLUS:
        return "googleplaygames_icon.png";
    case THIRD_PARTY_ACCOUNT_TYPE_AMAZON:
        return "amazonstore_icon.png";
    case THIRD_PARTY_ACCOUNT_TYPE_QQ:
        return "qq_icon.png";
    case THIRD_PARTY_ACCOUNT_TYPE_WECHAT:
        return "weixin_icon.png";
    default:
        return "phonebind_icon.png";
    }
}

} // namespace

/// Who the player is and which outside login holds the account; the way to bind, unbind, switch and start anew.
class AccountSetting final : public BasicLayer {
public:
    void open(const route::AccountSetting&) {
        initFullUI("ui/Layer/setting_account");
        onTap("Button_bind", [] { UIMgr().pushView(route::AccountBindView{}); });
        onTap("Button_switch", [this] {
            // A bound account goes straight to the switch screen, an unbound one only after a
            // warning. The trailing void() keeps the lambda from taking on the return type of
            // pushView.
            if (playerDataMgr().isThirdPartyAccountBound())
                return UIMgr().pushView(route::AccountSwitchView{}), void();
            warn("setting_account_warning_switch", [] { UIMgr().pushView(route::AccountSwitchView{}); });
        });
        onTap("Button_newgame", [this] {
            const auto choose = [] { UIMgr().pushView(route::AccountServerSelection{}); };
            // Starting anew asks for a confirmation in both cases; the binding decides which
            // dialog and which text.
            if (playerDataMgr().isThirdPartyAccountBound())
                return UIMgr().showMessageBox(getText("setting_account_warning_newgame2"), bind(choose));
            warn("setting_account_warning_newgame", choose);
        });
        onTap("Button_undo", [this] {
            warn("setting_account_warning_undo", [] {
                // The record is read once the warning is confirmed, not when the button is tapped,
                // so the request names the login stored at that moment. Without a stored login
                // nothing is sent.
                const auto& basic = playerDataMgr().getBasicInfo();
                if (basic.thirdPartyAccountType != THIRD_PARTY_ACCOUNT_TYPE_NULL)
                    networkManager().send2Socket(proto::CSThirdPartyAccountUnbindReq{
                        basic.thirdPartyAccountType, basic.thirdPartyAccountId, basic.thirdPartyAccountName});
            });
        });
        // The account manager stores a bind, whichever screen is open.
        listenToAny([this] { refresh(); }, event::THIRD_PARTY_ACCOUNT_BOUND, event::THIRD_PARTY_ACCOUNT_UN_BOUND);
        listen(event::THIRD_PARTY_ACCOUNT_UNBIND_RES, [this](const proto::SCThirdPartyAccountUnbindRes& answer) {
            // Zero is the only success. Any other result leaves the stored login alone and is
            // shown as a number after the error text.
            if (answer.nResult != 0)
                return UIMgr().showMessageBox(
                    fmt::format("{} {}", getText("ThirdPartyAccountUnbindError"), answer.nResult));
            // All three fields are cleared before the event goes out, because refresh reads the
            // record again when it hears of the unbind.
            auto& basic = playerDataMgr().getBasicInfo();
            basic.thirdPartyAccountType = THIRD_PARTY_ACCOUNT_TYPE_NULL;
            basic.thirdPartyAccountId.clear();
            basic.thirdPartyAccountName.clear();
            eventMgr().sendMessage(event::THIRD_PARTY_ACCOUNT_UN_BOUND);
        });
        fillHead();
        refresh();
    }

    // Renews only the head; the login panels change through the bind and unbind events.
    void show() override { fillHead(); }

private:
    void warn(std::string_view key, auto confirm) {
        UIMgr().pushView(route::WarningView{getText(key), bind(std::move(confirm))});
    }

    void fillHead() {
        const auto& basic = playerDataMgr().getBasicInfo();
        setText("Text_name", basic.strName);
        get<Portrait>("Node_portrait").showMine();
        // The level shown is that of the building in the command center's slot, or 0 when there is
        // no building data for it.
        const auto* commandCenter = buildingMgr().getBuildingDataByPos(buildingSlot::kCommandCenter);
        setText("Text_level", std::to_string(commandCenter ? commandCenter->level() : 0));
        if (shared().myServer)
            setText("Text_server", shared().myServer->sName);
    }

    // Sets both panels and the bind button for either state, so it can run again after a bind as
    // well as after an unbind.
    void refresh() {
        const bool isMainland = gLocalSaveData().mainlandMask == CLIENT_REGION_CN_MAINBORAD;
        setText("Text_hint", getText(isMainland ? "setting_account_unbindsuggest1" : "setting_account_unbindsuggest"));
        const auto& basic = playerDataMgr().getBasicInfo();
        const bool isBound = playerDataMgr().isThirdPartyAccountBound();
        setShown("Panel_bound", isBound);
        setShown("Panel_unbound", !isBound);
        if (isBound) {
            setText("Text_account", basic.thirdPartyAccountName);
            setImage("Image_kind", kindIcon(basic.thirdPartyAccountType));
        }
        // A bound account has to be unbound before another login can be bound from here.
        button("Button_bind").setEnabled(!isBound);
        button("Button_bind").setGrey(isBound);
    }
};
REGISTER_VIEW(AccountSetting);

} // namespace brim
