/*
 * Starts calls to the phone's host app and handles the events that answer them. The constructor
 * ties each event to one handler; selectPicture(), uploadCustomPortrait() and registerPush() only
 * start a call, and its outcome arrives later. The two picture calls put up a loading layer that
 * their handlers take down, so layer and event must stay paired. Push registration and videos run
 * without a layer.
 */
#include "app/services/phone/PhoneService.h"

#include "app/config/text.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/player.h"
#include "app/routes/portrait.h"
#include "app/util/host.h"
#include "app/util/names.h"
#include "platform/base/Bridge.h"
#include "platform/base/Log.h"
#include "platform/base/Scheduler.h"
#include "platform/base/strings.h"
#include "protocol/ProtocolConst.h"
#include "protocol/account.h"
#include "protocol/benefit.h"
#include "protocol/commander.h"

namespace brim {
namespace {

/// Lets the album slide away before the editor opens.
constexpr Seconds kEditorDelay = 0.5s;
constexpr Seconds kPushRetryDelay = 10s;
constexpr int kPushAttempts = 3;

/// No answer follows a call that fails, so nothing else would lift the blocker.
void callBehindBlocker(HostCall call, const Json& arguments) {
    // The layer goes up before the call, so an answer finds it there however early it comes.
    UIMgr().createLoadingLayer();
    if (!bridge().call(call, arguments))
        UIMgr().popLoadingLayer();
}

} // namespace

PhoneService::PhoneService() {
    const auto hear = [this](HostEvent event, void (PhoneService::*handler)(const Json&)) {
        bridge().on(event, bind([this, handler](const Json& answer) { (this->*handler)(answer); }));
    };
    hear(HostEvent::PictureSelected, &PhoneService::onPictureSelected);
    hear(HostEvent::CustomPortraitUploaded, &PhoneService::onPortraitUploaded);
    hear(HostEvent::PushRegistered, &PhoneService::onPushRegistered);
    hear(HostEvent::RewardedVideoReady, &PhoneService::onVideoReady);
    hear(HostEvent::RewardedVideoFinished, &PhoneService::onVideoFinished);
}

void PhoneService::selectPicture() {
    callBehindBlocker(HostCall::SelectPicture, Json::object());
}

void PhoneService::onPictureSelected(const Json& answer) {
    // Comes before every branch, since an error and a cancelled choice must free the input as
    // well.
    UIMgr().popLoadingLayer();
    if (answer.contains("errorMessage"))
        return UIMgr().showMessageBox(answer["errorMessage"].asString());
    if (answer["cancel"].isSet())
        return;
    const route::CustomHeadIconEdit editor{answer["picturePath"].asString(), answer["fileName"].asString()};
    // The name comes from the host app. One that is not a plain file name is reported, and the
    // editor does not open.
    if (!utils::isPlainFileName(editor.fileName))
        return utils::reportException("the chosen picture's name is no plain file name");
    scheduler().after(kEditorDelay, bind([editor] { UIMgr().pushView(editor); }));
}

void PhoneService::uploadCustomPortrait(const std::string& picturePath, const std::string& fileName) {
    // The token is part of the login info, so an upload makes sense only after a login.
    const std::string& token = playerinfoMgr().loginInfo().strUploadPicToken;
    callBehindBlocker(HostCall::UploadPortrait,
                      Json::object({{"picturePath", picturePath}, {"token", token}, {"key", fileName}}));
}

void PhoneService::onPortraitUploaded(const Json& answer) {
    UIMgr().popLoadingLayer();
    const bool isCancelled = answer["cancel"].isSet();
    // The game server gets a result in all cases: the key with nOK 1 after an upload, the error's
    // text after a failure, and an untouched default after a cancellation. An error takes
    // precedence if the answer also says cancelled.
    proto::CSUploadIconResultReq result;
    if (answer.contains("errorMessage")) {
        result.strErrLog = answer["errorMessage"].asString();
        UIMgr().showMessageBox(result.strErrLog);
    } else if (!isCancelled) {
        result = {.id = answer["key"].asString(), .nOK = 1};
        logInfo("uploaded the portrait {} with the hash {}", result.id, answer["hash"].asString());
        UIMgr().toast(getText("customize_avatar_upload"));
    }
    networkManager().send2Socket(result);
    eventMgr().sendMessage(event::ICON_UPLOADE_RESPONSE, {.cancel = isCancelled});
}

void PhoneService::registerPush() {
    if (!bridge().isDesktop())
        bridge().call(HostCall::RegisterPush);
}

void PhoneService::onPushRegistered(const Json& answer) {
    if (answer.contains("errorMessage")) {
        logWarn("registering for push notifications failed: {}", answer["errorMessage"].asString());
        // The limit includes the first attempt: failures 1 and 2 each schedule another try, and
        // failure 3 gives up. A success does not reset the count, so failures add up over the life
        // of the service.
        if (++_registerPushFailedTimes < kPushAttempts)
            scheduler().after(kPushRetryDelay, bind([this] { registerPush(); }));
        return;
    }
    // On iOS the type is fixed; elsewhere the host app names the sender that issued the token.
    networkManager().send2Socket(proto::CSPushNotificationRegisterReq{
        .nType = bridge().isIos() ? ProtocolConst::NotificationType_IOS : answer["senderType"].asInt(),
        .pushNotificationToken = answer["token"].asString()});
}

void PhoneService::onVideoReady(const Json& answer) {
    if (!answer.contains("adID"))
        return;
    // Spaces are removed first, so "rewarded Video" matches as well. The flag is worked out at
    // this moment only: a later change of nAdvLeft does not touch it until another video is ready.
    if (replaceAll(answer["adID"].asString(), " ", "") == "rewardedVideo")
        _isCanShowAD = playerinfoMgr().basic().nAdvLeft > 0;
    eventMgr().sendMessage(event::REFRESH_AD);
}

void PhoneService::onVideoFinished(const Json& answer) {
    // Only a video watched to its end is claimed. The flag then stays down until onVideoReady()
    // raises it, while a video that was broken off leaves it as it was.
    if (answer["result"].asString() == "COMPLETED") {
        networkManager().send2Socket(proto::CSGetAdvRewordReq{.nOk = 1});
        _isCanShowAD = false;
    }
    eventMgr().sendMessage(event::REFRESH_AD);
}

} // namespace brim
