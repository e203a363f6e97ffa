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

void NetworkReporter::onServerError(const proto::SCErrorMsg& error) {
    const std::string text = serverErrorText(error);
    if (error.nTrans != 0)
        UIMgr().toast(text);
    else if (globalVar().debugLevel == 0)
        UIMgr().pushView(route::ServerErrorView{text});
    else
        UIMgr().showMessageBox({.content = "ServerError\n" + text, .ignoreBgClick = true});
    audio().playSound("sound/city_buzzerror.wav");
}

} // namespace brim
