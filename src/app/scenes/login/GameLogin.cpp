#include "app/scenes/login/GameLogin.h"

#include <algorithm>

#include "app/config/GlobalVar.h"
#include "app/config/LocalSaveData.h"
#include "app/config/language.h"
#include "app/config/text.h"
#include "app/data/DataMgr.h"
#include "app/data/GlobalManager.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/guide/offlineLogin.h"
#include "app/data/pve/LevelMgr.h"
#include "app/routes/Application.h"
#include "app/routes/SharedFields.h"
#include "app/routes/login.h"
#include "app/routes/scenes.h"
#include "app/services/account/loginRequest.h"
#include "app/services/account/outsidePages.h"
#include "app/sync/PlayerSync.h"
#include "app/ui/markUp.h"
#include "app/util/AnalyticsManager.h"
#include "app/util/times.h"
#include "framework/Audio.h"

namespace brim {
namespace {

/// How long one server may take over the login request.
constexpr Seconds kPatience = 6s;
constexpr Seconds kFadeOut = 0.6s;

/// The line that the player has just chosen comes first, or else the last one that worked.
std::vector<ServerAddress> inOrderOfTrial(std::vector<ServerAddress> servers) {
    if (const auto preferred = gApp().serverData() ? gApp().serverData() : gLocalSaveData().connectSuccessServer)
        std::ranges::stable_partition(servers, [&](const auto& server) { return server.host == preferred->host; });
    return servers;
}

void takeRecord(proto::SCUserData login) {
    if (gLocalSaveData().nGuideID > 1)
        login.stData.stBasic.nGuideID1 = tutorialConfig::kStepCount + 1;
    unionMgr().clearContainers();
    audio().stopMusic();
    playerSync().initPlayerData(std::move(login));
    utils::initLanguageCode(playerinfoMgr().basic().language);
    utils::installMarkUp();
    playerSync().sendRequestServer();
    levelMgr().judgeGuide();
}

void enterGame() {
    if (playerinfoMgr().basic().nGuideID1 <= tutorialConfig::kStepCount)
        return gApp().enterScene(route::TutorialScene{});
    if (guideManager().GuideOver()) {
        gLocalSaveData().connectSuccessServer = shared().connectSuccessServer = shared().curConnectServerInfo;
        gLocalSaveData().save();
    }
    gApp().enterScene(route::LoadingScene{}, {kFadeOut});
}

} // namespace

GameLogin::GameLogin(AccountAnswer accountInfo, Callback<void()> onNoServer)
    : _accountInfo(std::move(accountInfo)), _onNoServer(std::move(onNoServer)) {
    shared().gameServerList = _accountInfo.Servers;
    dataBinding().set(store::LoginTips, getText("login_loading_msg"));
    _preload = scheduler().everyFrame(bind([this] { load(); }));
}

void GameLogin::load() {
    const auto progress = globalManager().appPreload();
    dataBinding().set(store::LoginProgress, progress.fraction());
    if (!progress.isDone())
        return;
    scheduler().cancel(_preload);
    dataBinding().set(store::LoginTips, getText("login_connect_game_svr_msg"));
    connectToGameServer();
}

void GameLogin::connectToGameServer() {
    if (_accountInfo.Servers.empty())
        return _onNoServer();
    dataMgr().reload();
    listen<proto::SCUserData>([this](const auto& answer) { handleSCUserData(answer); });
    listen<proto::SCAccountBannedNotice>([this](const auto& ban) { handleBan(ban); });
    networkManager().connect(inOrderOfTrial(_accountInfo.Servers), bind([this] { onGameServerConnected(); }));
    playerSync().registerEvent();
}

void GameLogin::onGameServerConnected() {
    AnalyticsManager::onEvent("conect_server", {{"connct_server_success", "1"}});
    AnalyticsManager::onStart(_accountInfo.UserToken, _accountInfo.sGameServer);

    globalVar().RemoteAddr = _accountInfo.RemoteAddr;
    dataBinding().set(store::ip, _accountInfo.RemoteAddr);
    const auto request = makeLoginRequest(_accountInfo.UserToken);
    globalVar().NowDay = request.info.nDay;
    networkManager().send2Socket(request);

    scheduler().cancel(_watchdog);
    _watchdog = scheduler().after(kPatience, bind([this] { onAnswerOverdue(); }));
}

/// The last connection stays open behind the panel, so an answer that comes late is still taken.
void GameLogin::onAnswerOverdue() {
    // Without a connection, the network client is already on its way to the next server, or has given up.
    if (_isGetUserData || !networkManager().isConnected())
        return;
    if (!networkManager().connectNextServer() && !_isBanned)
        UIMgr().pushView(route::SetNetWork{});
}

void GameLogin::handleSCUserData(const proto::SCUserData& answer) {
    if (std::exchange(_isGetUserData, true))
        return;
    // The login is over once the record is in. A line lost from here on, even while the login's scene fades out, is
    // lost in the game, whose panel tells of it, and not taken over by the next line with nobody logged in on it.
    globalManager().isInLoginS = false;
    const bool isGuided = !guideManager().GuideOver();
    if (isGuided)
        nameGuidePlayer(answer.stData.stBasic);
    takeRecord(utils::getUserData().value_or(answer));
    enterGame();
    if (isGuided) {
        feedGuideOpening();
        networkManager().safeClose();
    }
    unionMgr().loginSuccess();
}

/// Every server that is tried tells of the ban again.
void GameLogin::handleBan(const proto::SCAccountBannedNotice& ban) {
    if (std::exchange(_isBanned, true))
        return;
    UIMgr().showMessageBox(
        {.content = getText("account_banned_notify", ban.sMessage, utils::durationText(ban.nLeftTime)),
         .textConfirm = getText("splash_layer_4"),
         .neverClose = true},
        bind(openHelpDesk));
}

} // namespace brim
