#pragma once

#include <optional>
#include <string>

#include "framework/DataBindingManager.h"
#include "framework/EventMgr.h"
#include "protocol/account.h"

namespace brim {

/// Who the player is to a login service outside the game.
struct OutsideAccount {
    /// One of the protocol's THIRD_PARTY_ACCOUNT_TYPE constants.
    int accountType = 0;
    std::string id;
    std::string name;
};

struct FacebookAccount {
    std::string id;
    std::string name;
    std::string email;
};

struct TencentLoginResult {
    std::optional<std::string> errorMessage;
    bool cancel = false;
    /// "QQ" or "WX".
    std::string platform;
};

struct ShareResult {
    bool succeed = false;
    std::optional<std::string> errorMessage;
};

} // namespace brim

namespace brim::route {

/// Who the player is, and the way to bind, unbind and switch accounts.
struct AccountSetting {};
/// Binds an outside login to the game account.
struct AccountBindView {};
/// Moves this device to the game account of an outside login.
struct AccountSwitchView {};
/// The game accounts of one login, to pick the one to switch to.
struct AccountList {
    proto::SCThirdPartyAccountSwitchRes answer;
};
/// Gives up this device's account to start anew in a kingdom.
struct AccountServerSelection {};
/// Binds a phone number, confirmed by a texted code.
struct AccountBindSMS {};
/// Asks to switch to the account of a phone number.
struct AccountSwitchSMS {};

/// Asks for the code that was texted to this phone number.
struct AccountSwitchSMSCode {
    std::string accountID;
};

/// The real-name identity check.
struct AccountAuthentication {
    enum class From { setting, purchase };
    From fromType = From::setting;
};

/// Asks the player to rate the game in its store.
struct RatingView {};

} // namespace brim::route

namespace brim::event {

BRIM_EVENT(THIRD_PARTY_ACCOUNT_BIND_RES, proto::SCThirdPartyAccountBindRes);
BRIM_EVENT(THIRD_PARTY_ACCOUNT_UNBIND_RES, proto::SCThirdPartyAccountUnbindRes);
BRIM_EVENT(THIRD_PARTY_ACCOUNT_SWITCH_RES, proto::SCThirdPartyAccountSwitchRes);

// What the account bridge makes of the host app's answers.
BRIM_EVENT(THIRD_PARTY_ACCOUNT_CALLBACK, OutsideAccount);
BRIM_EVENT(FACE_BOOK_LOGIN_RESULT, FacebookAccount);
BRIM_EVENT(TX_LOGIN_RESULT, TencentLoginResult);
BRIM_EVENT(GameSharePostShareOnFacebook, ShareResult);
/// The record's bound account has changed.
BRIM_EVENT(THIRD_PARTY_ACCOUNT_BOUND);
BRIM_EVENT(THIRD_PARTY_ACCOUNT_UN_BOUND);
/// A mainland channel's login has given this `OpenId`.
BRIM_EVENT(THIRD_PARTY_LOGIN_CALLBACK, std::string);

} // namespace brim::event

namespace brim::store {

BRIM_STORE_KEY(PushNotificationConfig, proto::SCPushNotificationConfigRes);

} // namespace brim::store
