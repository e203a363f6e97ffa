/*
 * Takes the player from the splash to a running `GameLogin`. `open` builds the screen and ties the
 * bar and the tips to the store, through which `GameLogin` later reports as well. `onEnter` asks
 * for the version, and the answer leads to a restart, the store page, a patch download or the
 * account question. That question waits until the version is accepted and the channel login panel
 * is hidden, whichever comes last.
 */
#include "app/config/GlobalVar.h"
#include "app/config/LocalSaveData.h"
#include "app/config/text.h"
#include "app/data/GlobalManager.h"
#include "app/data/guide/GuideManager.h"
#include "app/routes/Application.h"
#include "app/routes/account.h"
#include "app/routes/login.h"
#include "app/routes/scenes.h"
#include "app/scenes/login/GameLogin.h"
#include "app/services/account/AccountManager.h"
#include "app/services/account/outsidePages.h"
#include "app/services/account/portal.h"
#include "app/services/patch/PatchManager.h"
#include "app/services/patch/patchFolder.h"
#include "app/ui/WidgetsOf.h"
#include "app/ui/developer/DebugConsole.h"
#include "app/ui/stack/BaseScene.h"
#include "app/util/AnalyticsManager.h"
#include "app/util/host.h"
#include "app/util/times.h"
#include "framework/Audio.h"
#include "platform/animation/Timeline.h"
#include "platform/base/Bridge.h"
#include "platform/layout/Layouts.h"
#include "protocol/ProtocolConst.h"

namespace brim {
namespace {

void restart() {
    gApp().restartAppOnNextFrame();
}

/// A developer may log in by a token alone, so his device id stays as he gave it.
void settleDeviceId() {
    GlobalVar& run = globalVar();
    if (run.debugLevel > 0 || !run.deviceId.empty())
        return;
    // The account manager's backup stands in when the device reports no id. Both may be empty,
    // which `onEnter` checks for.
    run.deviceId = bridge().device().id.empty() ? accountManager().backupDeviceId : bridge().device().id;
}

} // namespace

/// The splash with the progress bar. It asks the portal about the version and the account, deals with all that can
/// stop a login there, and then lets `GameLogin` finish it (see docs/login.md).
class LoginScene final : public BaseScene, public WidgetsOf {
public:
    LoginScene() : WidgetsOf(static_cast<Node&>(*this)) {}

    void open(const route::LoginScene&) {
        GlobalVar& run = globalVar();
        releaseWithScene("login_scene.png");
        addChild(loadLayout("ui/Scene/LoginScene"));
        setText("Text_version", fmt::format("{}.{}", run.Version, run.Revision));
        setShown("Image_title", utils::isMainOrJPChannel());
        setOnTap("Panel_feedback", bind(openHelpDesk));
        setOnTap("Button_feedback", bind(openHelpDesk));
        setOnTap("Button_retry", bind(restart));
        if (run.OpenId.empty() && utils::isMainLandAndroidChannelBuild())
            offerChannelLogin();

        guideManager().clearGuid();
        globalManager().isInLoginS = true;

        // The store still holds what the last run left there.
        dataBinding().set(store::LoginProgress, 0);
        dataBinding().set(store::LoginTips, "");
        observe(store::LoginProgress, [this](double fraction) { showProgress(fraction); });
        observe(store::LoginTips, [this](const std::string& tips) { setText("Text_tips", tips); });
        setText("Text_progress", "");

        // Set by `onAccountAnswer` before it goes back to the logo. The exchange clears it, so one
        // whitelist answer replaces the portals of this gate type once.
        if (std::exchange(run.isWhitelistPending, false))
            run.portals(gLocalSaveData().gateServerType) = {run.whitelistPortal};
    }

    void onEnter() override {
        if (bridge().isAndroid())
            bridge().call(HostCall::RequestAdvertisingId);
        settleDeviceId();
        // Outside debug mode, a login needs a device id or a saved token. With neither, the portal
        // is not asked at all, and the message box offers a restart.
        if (globalVar().debugLevel == 0 && globalVar().deviceId.empty() && gLocalSaveData().userToken.empty())
            return stopWith("deviceId is empty ");

        Timeline::of(node("Panel_login")).play("loop_ani", Repeat::Loop);
        audio().playMusic("sound/splash.mp3");
        listen(event::PatchUpdateError, [this](const std::string& text) {
            UIMgr().toast(text);
            showFailure();
        });
        dataBinding().set(store::LoginTips, getText("login_check_version_msg"));
        portal::askVersion(bind([this](const auto& answer) { answer ? onVersionAnswer(*answer) : showFailure(); }));
    }

    void onExit() override {
        cancelCallbacks();
        _gameLogin.reset();
        // `GameLogin` clears this as soon as the player's record is in; here it is cleared for a
        // scene that is left earlier, such as on the way back to the logo.
        globalManager().isInLoginS = false;
    }

private:
    void showProgress(double fraction) {
        Bar& progress = bar("Image_progressbarFg");
        progress.setFraction(fraction);
        Node& spark = node("Image_progressbarEffect");
        // The spark sits at the end of the filled part: a bar 400 wide at 0.25 puts it at x = 100,
        // halfway up. At zero it is hidden.
        spark.setPosition({progress.size().width * progress.fraction(), progress.size().height / 2});
        spark.setVisible(progress.fraction() > 0);
        // The cast cuts the decimals off, so 99.9 still reads 99%.
        setText("Text_progress", fmt::format("{}%", static_cast<int>(progress.percent())));
    }

    void showFailure() { setShown("Panel_netfailed", true); }

    void stopWith(std::string text) {
        UIMgr().showMessageBox({.content = std::move(text), .ignoreBgClick = true}, bind(restart));
    }

    /// The stores of mainland China have logins of their own, whose id the account request has to carry.
    void offerChannelLogin() {
        using namespace ProtocolConst;
        const bool isTencent = globalVar().ChannelID == CHANNEL_ID_TX;
        setShown("Panel_txlogin", true);
        setShown("Button_qqlogin", isTencent);
        setShown("Button_wxlogin", isTencent);
        setShown("Button_guest", !isTencent);
        setOnTap("Button_qqlogin", [] { accountManager().logIn(THIRD_PARTY_ACCOUNT_TYPE_QQ); });
        setOnTap("Button_wxlogin", [] { accountManager().logIn(THIRD_PARTY_ACCOUNT_TYPE_WECHAT); });
        setOnTap("Button_guest", [] { accountManager().logInToChannel(); });
        listen(event::THIRD_PARTY_LOGIN_CALLBACK, [this](const std::string& openId) {
            globalVar().OpenId = openId;
            // An empty id leaves the panel open, so the player can try again.
            if (openId.empty())
                return;
            // The panel must be hidden before the next call, which takes a visible panel to mean
            // that the channel login is still to come.
            setShown("Panel_txlogin", false);
            askAccountWhenReady();
        });
        // Other channels are asked to log in at once, without waiting for a tap on the guest
        // button.
        if (!isTencent)
            bridge().call(HostCall::ChannelLogin);
    }

    void onVersionAnswer(const VersionAnswer& answer) {
        // Happens once: the mask is saved before the restart, so the next run finds it set and
        // passes this branch.
        if (globalVar().CheckMainlandMask && !gLocalSaveData().mainlandMask && answer.IsFromChina) {
            gLocalSaveData().mainlandMask = ProtocolConst::CLIENT_REGION_CN_MAINBORAD;
            gLocalSaveData().save();
            return restart();
        }
        globalVar().StoreUrl = answer.StoreUrl;
        // Tested before the patches, so when both are due only the store message appears.
        if (answer.NeedUpdateFromStore)
            return UIMgr().showMessageBox({.content = getText("download_app_from_store_hint"), .neverClose = true},
                                          bind(openStorePage));
        if (!answer.patches.entries.empty())
            return offerPatches(answer.patches);

        if (bridge().isIos())
            patchFolder::writeVersionFile(globalVar().Revision);
        _isAccountDue = true;
        askAccountWhenReady();
    }

    void offerPatches(const PatchManifest& patches) {
        dataBinding().set(store::LoginTips, "");
        // The lambda keeps its own copy of `patches`, because the tap comes after this call has
        // returned.
        UIMgr().showMessageBox(
            {.content = getText("download_patch_hint", patches.totalMegabytes()), .ignoreBgClick = true},
            bind([this, patches] { _patchManager.startDownloading(patches); }));
    }

    // Called from both sides, in either order. If the channel login ends first, `_isAccountDue` is
    // still false and nothing happens until the version answer. If the version comes first, the
    // visible panel holds the question back with the flag still set, and the login callback then
    // asks. The exchange keeps a repeated callback from asking twice.
    void askAccountWhenReady() {
        if (node("Panel_txlogin").isVisible())
            return dataBinding().set(store::LoginTips, getText("login_channel_msg"));
        if (!std::exchange(_isAccountDue, false))
            return;
        dataBinding().set(store::LoginTips, getText("login_connect_gate_svr_msg"));
        portal::askAccount(bind([this](const auto& answer) { answer ? onAccountAnswer(*answer) : showFailure(); }));
    }

    void onAccountAnswer(const AccountAnswer& answer) {
        if (answer.ClientListenToPort)
            debugConsole().open(*answer.ClientListenToPort);
        // Tested before the whitelist, so maintenance stops a whitelisted player too.
        if (answer.Ret == AccountAnswer::EMaintenance)
            return stopWith(getText("server_maintenance_msg", utils::dateAndTimeText(answer.MaintenanceEndTime)));
        if (answer.bWhitelist) {
            globalVar().isWhitelistPending = true;
            // Leaves before anything of this answer is saved; the login starts over from the logo.
            return gApp().enterScene(route::IconScene{});
        }

        if (answer.DisableMessagePack)
            networkManager().enableMessagePack = false;
        LocalSaveData& saved = gLocalSaveData();
        // An answer without a `GuideID` keeps the saved step: a saved 5 stays 5, while an answer
        // of 1 replaces it.
        saved.nGuideID = answer.GuideID.value_or(saved.nGuideID);
        saved.userToken = answer.UserToken;
        saved.save();
        AnalyticsManager::setCrashReportUser(answer.UserToken);
        // Starts the preload straight away. The callback runs if the answer lists no servers.
        _gameLogin.emplace(answer, bind([this] { showFailure(); }));
    }

    /// The version has been accepted, and the account has not been asked for yet.
    bool _isAccountDue = false;
    PatchManager _patchManager;
    // Empty until an account answer is accepted, and reset in `onExit`.
    std::optional<GameLogin> _gameLogin;
};
REGISTER_SCENE(LoginScene);

} // namespace brim
