/*
 * Fills the settings hub and keeps it current. Its buttons open other screens through their
 * routes, except the instruction button, which calls the host platform. Language, version and
 * login pictures are set once on opening. The clock and the flag are redrawn each frame and when
 * the screen is shown, while the red dot follows the events of binding and unbinding an account.
 */
#include <ctime>

#include "app/config/GlobalVar.h"
#include "app/config/LocalSaveData.h"
#include "app/config/text.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/account.h"
#include "app/routes/core.h"
#include "app/routes/settings.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/portraits.h"
#include "platform/base/Bridge.h"
#include "protocol/ProtocolConst.h"
#include "tables/setting_changelanguages_setting_languages.h"

namespace brim {
namespace {

using namespace ProtocolConst;

// The mask is compared as a whole value, not tested for a single bit.
bool isMainland() {
    return gLocalSaveData().mainlandMask == CLIENT_REGION_CN_MAINBORAD;
}

/// The two logins that the account button shows, by region, platform and channel; empty for none.
std::pair<std::string_view, std::string_view> accountPictures() {
    // The region is tested first and overrides the channel.
    if (isMainland())
        return {"phonebind_icon.png", bridge().isAndroid() ? "weixin_icon.png" : "gamecenter_icon.png"};
    // Every platform but Android ends here, so the channel matters on Android only.
    if (!bridge().isAndroid())
        return {"facebook_icon.png", "gamecenter_icon.png"};
    switch (globalVar().ChannelID) {
    case CHANNEL_ID_ANDROID_A:
        return {"facebook_icon.png", "googleplaygames_icon.png"};
    case CHANNEL_ID_AMAZON:
        return {"facebook_icon.png", "amazonstore_icon.png"};
    default:
        // The empty name makes open hide the second picture.
        return {"facebook_icon.png", ""};
    }
}

std::string clockText(double gameSeconds) {
    // The cast drops the fraction of a second, and localtime_r converts to the device's time zone.
    const std::time_t time = static_cast<std::time_t>(gameSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    // The tm fields count years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    return getText("wordlTimeText", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                   local.tm_sec);
}

} // namespace

/// The hub of the settings: the game's clock and version, and a button for each of the other settings.
class SettingAll final : public BasicLayer {
public:
    void open(const route::SettingAll&) {
        initFullUI("ui/Layer/main_commander_setting");
        onTap("Button_account", [] { UIMgr().pushView(route::AccountSetting{}); });
        onTap("Button_instruction", [] {
            // On the desktop, or on a host that does not offer the call, the tap does nothing.
            if (!bridge().isDesktop() && bridge().offers(HostCall::ShowHelpDeskFaq))
                bridge().call(HostCall::ShowHelpDeskFaq,
                              Json::object({{"name", playerDataMgr().getBasicInfo().strName},
                                            {"id", std::to_string(playerDataMgr().getPID())}}));
        });
        onTap("Button_flag", [] { UIMgr().pushView(route::SettingNationFlag{}); });
        onTap("Button_options", [] { UIMgr().pushView(route::MainSettingAllLayer{}); });
        onTap("Button_language", [] { UIMgr().pushView(route::SettingSystemLanguageView{}); });
        onTap("Button_netchoose", [] { UIMgr().pushView(route::SetNetWork{.isChooser = true}); });
        onTap("Button_notification", [] { UIMgr().pushView(route::NotificationConfig{}); });
        onTap("Button_idconfirm", [] {
            UIMgr().pushView(route::AccountAuthentication{.fromType = route::AccountAuthentication::From::setting});
        });
        setShown("Button_idconfirm", isMainland());

        const auto* language = table::setting_changelanguages_setting_languages::find(globalVar().systemLanguage);
        // A leading '#' is cut off: "#en.png" becomes "en.png", and a name without it stays whole.
        // A language that the table lacks leaves the layout's picture.
        if (language)
            setImage("Image_language", language->icon().substr(language->icon().starts_with('#') ? 1 : 0));
        const auto [first, second] = accountPictures();
        setImage("Image_a", first);
        setShown("Image_b", !second.empty());
        if (!second.empty())
            setImage("Image_b", second);
        setText("Text_version", fmt::format("ver: {}.{}", globalVar().Version, globalVar().Revision));

        listenToAny([this] { refreshRedDot(); }, event::THIRD_PARTY_ACCOUNT_BOUND, event::THIRD_PARTY_ACCOUNT_UN_BOUND);
        // The events tell only of later changes, so the first state is read here.
        refreshRedDot();
        everyFrame([this] { refresh(); });
        refresh();
    }

    void show() override { refresh(); }

private:
    void refreshRedDot() { setShown("Image_reddot", !playerDataMgr().isThirdPartyAccountBound()); }

    // Reading the country each frame lets a newly chosen flag appear without an event for it.
    void refresh() {
        setText("Text_time", clockText(gameTime()));
        utils::loadCountryFlag(image("Image_flag"), playerDataMgr().getBasicInfo().country);
        image("Image_flag").setVisible(true);
    }
};
REGISTER_VIEW(SettingAll);

} // namespace brim
