#pragma once

#include <string>

#include "framework/DataBindingManager.h"
#include "framework/EventMgr.h"
#include "protocol/account.h"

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

} // namespace brim::event

namespace brim::store {

BRIM_STORE_KEY(PushNotificationConfig, proto::SCPushNotificationConfigRes);

} // namespace brim::store
