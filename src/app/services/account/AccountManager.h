#pragma once

#include <string>

#include "platform/base/Current.h"
#include "platform/base/Json.h"
#include "platform/base/Owner.h"
#include "platform/base/hostContract.h"

namespace brim {

/// The game's side of the phone's account and social services. It starts outside logins behind the input blocker, and
/// turns the host app's answers into the events of routes/account.h. Errors are shown here; a cancel is silent.
class AccountManager : public Owner, public Current<AccountManager> {
public:
    AccountManager();

    /// The host app's idea of the device id, for a platform that has none.
    std::string backupDeviceId;

    /// Wakes the services of this build's store channel. Once a login.
    void init();

    /// Starts the outside login of one of the protocol's THIRD_PARTY_ACCOUNT_TYPE constants. Facebook answers with
    /// FACE_BOOK_LOGIN_RESULT, QQ and WeChat with TX_LOGIN_RESULT, the others with THIRD_PARTY_ACCOUNT_CALLBACK.
    void logIn(int accountType);
    /// After TX_LOGIN_RESULT. Answers with THIRD_PARTY_ACCOUNT_CALLBACK.
    void queryTencentUser(std::string_view platform);
    /// A mainland channel's own login. Answers with THIRD_PARTY_LOGIN_CALLBACK.
    void logInToChannel();

    std::string getInviteUrl() const;
    /// Answers with GameSharePostShareOnFacebook.
    void postShareOnFacebook();

private:
    /// For the answer to a call that was made behind the blocker.
    void onAnswer(HostEvent event, void (*handle)(const Json&));
};

inline AccountManager& accountManager() {
    return AccountManager::current();
}

} // namespace brim
