#pragma once

#include <string_view>

#include "app/ui/WidgetsOf.h"
#include "protocol/account.h"

// What the two screens that ask for a texted code share.
namespace brim::smsCodes {

/// A phone number as the server takes it: eleven digits, the first of them no 0.
bool isPhoneNumber(std::string_view text);

/// Shuts the send-code button of `panel`, with the seconds left on it, until the server allows another code. The
/// screens call it every half second.
void showResendLock(const WidgetsOf& panel);

/// A refused request for a code shows the server's own words.
void showRefusal(const proto::SCGetBindSmsCodeResp& answer);

/// The message box of a code that is out of date or wrong, for the result of a bind or of a switch; false for any
/// other result. The two kinds of answer number their results apart.
bool showBindCodeError(int result);
bool showSwitchCodeError(int result);

} // namespace brim::smsCodes
