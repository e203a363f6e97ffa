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
/// A mainland channel's login has given this `OpenId`.
BRIM_EVENT(THIRD_PARTY_LOGIN_CALLBACK, std::string);

} // namespace brim::event

namespace brim::store {

BRIM_STORE_KEY(PushNotificationConfig, proto::SCPushNotificationConfigRes);

} // namespace brim::store
