/*
 * Passes account, share and device requests to the host app through the bridge, and turns its
 * answers into game events, a socket message or stored values. Requests and answers are separate:
 * logIn and its siblings return at once, and the handlers registered in the constructor run when
 * the host app replies. A call made with callBehindBlocker leaves the loading layer up until
 * onAnswer's wrapper takes it down. The handlers are free functions, so what they learn goes out
 * through the event manager, globalVar, the player data or the data binding.
 */
#include "app/services/account/AccountManager.h"

#include "app/config/GlobalVar.h"
#include "app/config/text.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/account.h"
#include "app/routes/login.h"
#include "app/services/account/PortraitCache.h"
#include "app/util/host.h"
#include "platform/base/Bridge.h"
#include "protocol/ProtocolConst.h"

namespace brim {
namespace {

using namespace ProtocolConst;

/// A call that fails is never answered, so nothing else would take the blocker down.
void callBehindBlocker(HostCall call, Json::Object arguments = {}) {
    // The blocker goes up before the call, so that even an answer given during the call would find
    // it there to take down.
    UIMgr().createLoadingLayer();
    if (!bridge().call(call, Json::object(std::move(arguments))))
        UIMgr().popLoadingLayer();
}

// The presence of the key makes the failure, so an empty message still counts as an error.
std::optional<std::string> errorOf(const Json& answer) {
    return answer.contains("errorMessage") ? std::optional(answer["errorMessage"].asString()) : std::nullopt;
}

/// True if the answer was a failure.
bool showError(const Json& answer) {
    const auto error = errorOf(answer);
    if (error)
        UIMgr().showMessageBox(*error);
    return error.has_value();
}

void announce(int accountType, const Json& answer) {
    eventMgr().sendMessage(event::THIRD_PARTY_ACCOUNT_CALLBACK,
                           OutsideAccount{accountType, answer["id"].asString(), answer["name"].asString()});
}

void onGameCenterLogin(const Json& answer) {
    // Game Center marks its failure with the key "error", not "errorMessage", so showError would
    // miss it; the player gets a fixed text instead.
    if (answer.contains("error"))
        return UIMgr().toast(getText("game_center_login_failure"));
    announce(THIRD_PARTY_ACCOUNT_TYPE_GAME_CENTER, answer);
}

void onNativeAccountLogin(const Json& answer) {
    // The error is tested before the cancel, so an answer that carries both still shows its
    // message. In onFacebookLogin the order is the other way round, and such an answer stays
    // silent.
    if (showError(answer) || answer["cancel"].isSet())
        return;
    // The answer does not say which service it came from, so the build decides: Google Play first,
    // then the Amazon channel, and the null type for the rest.
    if (utils::isGooglePlay())
        return announce(THIRD_PARTY_ACCOUNT_TYPE_GOOGLE_PLUS, answer);
    const bool isAmazon = globalVar().ChannelID == CHANNEL_ID_AMAZON;
    announce(isAmazon ? THIRD_PARTY_ACCOUNT_TYPE_AMAZON : THIRD_PARTY_ACCOUNT_TYPE_NULL, answer);
}

void onFacebookLogin(const Json& answer) {
    if (answer["cancel"].isSet() || showError(answer))
        return;
    const FacebookAccount account{answer["id"].asString(), answer["name"].asString(), answer["email"].asString()};
    eventMgr().sendMessage(event::FACE_BOOK_LOGIN_RESULT, account);
    // The screens have their result by now and do not wait for the picture, which arrives in the
    // cache later.
    portraitCache().downloadFacebookPicture(account.id);
}

void onTencentLogin(const Json& answer) {
    // Nothing is shown here: error, cancel and platform all travel in the result, and the listener
    // decides. A login that went well is followed up with queryTencentUser.
    eventMgr().sendMessage(event::TX_LOGIN_RESULT, TencentLoginResult{errorOf(answer), answer["cancel"].isSet(),
                                                                      answer["platform"].asString()});
}

void onTencentUserInfo(const Json& answer) {
    if (showError(answer))
        return;
    const std::string platform = answer["platform"].asString();
    // The account type is derived from this string, so an answer that names another platform ends
    // in a message box and announces nothing.
    if (platform != "QQ" && platform != "WX")
        return UIMgr().showMessageBox("Failed platform error");
    announce(platform == "QQ" ? THIRD_PARTY_ACCOUNT_TYPE_QQ : THIRD_PARTY_ACCOUNT_TYPE_WECHAT, answer);
}

void onTencentLoginStatus(const Json& status) {
    // Without a standing login there is nothing to pass on, and the server is not told.
    if (!status["ret"].asBool())
        return;
    networkManager().send2Socket(proto::CSQQLoginRet{.openid = status["openid"].asString(),
                                                     .openkey = status["openkey"].asString(),
                                                     .pay_token = status["pay_token"].asString(),
                                                     .pf = status["pf"].asString(),
                                                     .pfkey = status["pfkey"].asString()});
}

void onChannelLogin(const Json& answer) {
    eventMgr().sendMessage(event::THIRD_PARTY_LOGIN_CALLBACK, answer["OpenId"].asString());
}

void onPlayStoreSearched(const Json& answer) {
    // A search that finds nothing leaves the flag as it was; it is not set to false here.
    if (answer["found"].asBool())
        globalVar().PlayStoreFound = true;
}

void onShared(const Json& answer) {
    // A failed share is sent on as well, with its error inside, so the listener hears of either
    // outcome.
    eventMgr().sendMessage(event::GameSharePostShareOnFacebook,
                           ShareResult{answer["succeed"].isSet(), errorOf(answer)});
}

/// Whichever screen the bind was made on, the record takes the account, and the screens hear of it once.
void storeBind(const proto::SCThirdPartyAccountBindRes& answer) {
    if (answer.nResult != THIRD_PARTY_ACCOUNT_BIND_RESULT_SUCCEED)
        return;
    // The record is filled before the event goes out, so a listener that reads the basic info
    // finds the new account there.
    auto& basic = playerDataMgr().getBasicInfo();
    basic.thirdPartyAccountType = answer.nType;
    basic.thirdPartyAccountId = answer.accountID;
    basic.thirdPartyAccountName = answer.accountName;
    eventMgr().sendMessage(event::THIRD_PARTY_ACCOUNT_BOUND);
}

void onAdvertisingId(const Json& answer) {
    // Each id is looked up and stored under the same key name. One that the answer lacks keeps its
    // stored value.
    for (const auto* key : {&store::google_aid, &store::android_id})
        if (answer.contains(key->name))
            dataBinding().set(*key, answer[key->name].asString());
}

} // namespace

AccountManager::AccountManager() {
    onAnswer(HostEvent::GameCenterLogin, onGameCenterLogin);
    onAnswer(HostEvent::NativeAccountLogin, onNativeAccountLogin);
    onAnswer(HostEvent::FacebookLogin, onFacebookLogin);
    onAnswer(HostEvent::TencentLogin, onTencentLogin);
    onAnswer(HostEvent::TencentUserInfo, onTencentUserInfo);
    onAnswer(HostEvent::ChannelLogin, onChannelLogin);
    onAnswer(HostEvent::PlayStoreSearched, onPlayStoreSearched);
    onAnswer(HostEvent::Shared, onShared);
    // These go straight to the bridge, without the pop of onAnswer. init asks for the login status
    // with no blocker up, so a pop here could take down one that belongs to another call.
    bridge().on(HostEvent::TencentLoginStatus, bind(onTencentLoginStatus));
    bridge().on(HostEvent::AdvertisingId, bind(onAdvertisingId));
    eventMgr().addEventListener(event::THIRD_PARTY_ACCOUNT_BIND_RES, bind(storeBind));
    bridge().on(HostEvent::DeviceId,
                bind([this](const Json& answer) { backupDeviceId = answer["deviceIdStr"].asString(); }));
}

void AccountManager::onAnswer(HostEvent event, void (*handle)(const Json&)) {
    bridge().on(event, bind([handle](const Json& answer) {
                    // The blocker must come down before the handler runs. A listener may start the
                    // next call from inside it, as with queryTencentUser after TX_LOGIN_RESULT,
                    // and a later pop would remove that call's new blocker.
                    UIMgr().popLoadingLayer();
                    handle(answer);
                }));
}

void AccountManager::init() {
    // An id from an earlier login is dropped, and the field stays empty until the next DeviceId
    // event fills it.
    backupDeviceId.clear();
    if (utils::isGooglePlay()) {
        bridge().call(HostCall::InitFacebook);
        bridge().call(HostCall::FindPlayStore);
    } else if (globalVar().ChannelID == CHANNEL_ID_AMAZON) {
        bridge().call(HostCall::InitFacebook);
    } else if (globalVar().ChannelID == CHANNEL_ID_TX) {
        bridge().call(HostCall::CheckTencentLogin);
    }
}

void AccountManager::logIn(int accountType) {
    switch (accountType) {
    case THIRD_PARTY_ACCOUNT_TYPE_FACEBOOK:
        return callBehindBlocker(HostCall::FacebookLogin);
    case THIRD_PARTY_ACCOUNT_TYPE_GAME_CENTER:
        return callBehindBlocker(HostCall::GameCenterLogin);
    // Both types make the same call, and the type announced later comes from the build in
    // onNativeAccountLogin, not from this argument.
    case THIRD_PARTY_ACCOUNT_TYPE_GOOGLE_PLUS:
    case THIRD_PARTY_ACCOUNT_TYPE_AMAZON:
        return callBehindBlocker(HostCall::NativeAccountLogin);
    // The two Tencent types differ only in the platform string, which uses the same "QQ" and "WX"
    // that onTencentUserInfo compares with.
    case THIRD_PARTY_ACCOUNT_TYPE_QQ:
        return callBehindBlocker(HostCall::TencentLogin, {{"platform", "QQ"}});
    case THIRD_PARTY_ACCOUNT_TYPE_WECHAT:
        return callBehindBlocker(HostCall::TencentLogin, {{"platform", "WX"}});
    default:
        // Reached before any blocker is raised, so an unsupported type leaves no loading layer
        // behind.
        fail(fmt::format("accounts of type {} have no login on the phone", accountType));
    }
}

void AccountManager::queryTencentUser(std::string_view platform) {
    callBehindBlocker(HostCall::QueryTencentUser, {{"platform", platform}});
}

void AccountManager::logInToChannel() {
    callBehindBlocker(HostCall::ChannelLogin);
}

std::string AccountManager::getInviteUrl() const {
    // The slash is added here, so player 42 gets the endpoint followed by "/?uid=42".
    return fmt::format("{}/?uid={}", globalVar().inviteEndpoint, playerDataMgr().getPID());
}

void AccountManager::postShareOnFacebook() {
    callBehindBlocker(HostCall::ShareOnFacebook, {{"url", getInviteUrl()}});
}

} // namespace brim
