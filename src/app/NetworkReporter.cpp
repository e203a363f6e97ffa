#include "app/NetworkReporter.h"

#include "app/config/GlobalVar.h"
#include "app/config/LocalSaveData.h"
#include "app/config/text.h"
#include "app/data/GlobalManager.h"
#include "app/data/guide/GuideManager.h"
#include "app/net/NetworkManager.h"
#include "app/net/serverErrorText.h"
#include "app/routes/Application.h"
#include "app/routes/SharedFields.h"
#include "framework/Audio.h"
#include "platform/scene/Director.h"
#include "protocol/connection.h"

namespace brim {
namespace {

constexpr std::string_view kLoginExpired = "error_english_30";

} // namespace

NetworkReporter::NetworkReporter() {
    director().enteredBackground.connect(bind([] { networkManager().onEnterBackground(); }));
    director().enteredForeground.connect(bind([] { networkManager().onEnterForeground(); }));
}

bool NetworkReporter::isGuideOver() const {
    return guideManager().GuideOver();
}

bool NetworkReporter::isInLoginScene() const {
    return globalManager().isInLoginS;
}

void NetworkReporter::onConnecting(const ServerAddress& server) {
    shared().curConnectServerInfo = server;
}

void NetworkReporter::onConnected(const ServerAddress& server) {
    gLocalSaveData().connectServer = server.host;
    gLocalSaveData().save();
}

void NetworkReporter::onConnectionFailed() {
    shared().connectSuccessServer.reset();
    UIMgr().pushView(route::SetNetWork{});
}

void NetworkReporter::onConnectionLostInBackground() {
    UIMgr().showMessageBox({.content = getText("restart_for_leaving_long_time"), .ignoreBgClick = true},
                           [] { gApp().restartAppOnNextFrame(); });
}

void NetworkReporter::onWaitBegan() {
    UIMgr().createLoadingLayer();
}

void NetworkReporter::onWaitEnded() {
    UIMgr().popLoadingLayer();
}

void NetworkReporter::onServerTime(int64_t unixSeconds) {
    playerinfoMgr().curTime = static_cast<double>(unixSeconds);
}

/// A refusal of a line on which the server knows nobody logged in, once the game is past its login.
bool NetworkReporter::isLoginLost(const proto::SCErrorMsg& error) const {
    return error.nTrans != 0 && error.sError == kLoginExpired && isGuideOver() && !isInLoginScene();
}

void NetworkReporter::onServerError(const proto::SCErrorMsg& error) {
    const std::string text = serverErrorText(error);
    if (isLoginLost(error)) {
        // The server knows no login on this line, so it will take no request on it: rather than toast each refusal
        // while the game plays on as if online, it says so once and starts again, as after a long spell away.
        if (!std::exchange(_isLoginLostTold, true))
            UIMgr().showMessageBox({.content = text, .ignoreBgClick = true}, [] { gApp().restartAppOnNextFrame(); });
    } else if (error.nTrans != 0)
        UIMgr().toast(text);
    else if (globalVar().debugLevel == 0)
        UIMgr().pushView(route::ServerErrorView{text});
    else
        UIMgr().showMessageBox({.content = "ServerError\n" + text, .ignoreBgClick = true});
    audio().playSound("sound/city_buzzerror.wav");
}

} // namespace brim
