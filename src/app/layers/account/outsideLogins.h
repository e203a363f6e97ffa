#pragma once

#include <string>

#include "app/routes/account.h"
#include "app/ui/WidgetsOf.h"
#include "protocol/ProtocolConst.h"

// What the bind and the switch screens share: one button for each kind of login that the store channel offers.
namespace brim::outsideLogins {

enum class Purpose { bind, switchTo };

/// Shows the buttons of the channel's kinds and labels them. A tap starts that login behind the input blocker, where
/// the platform has it; the phone button calls `onPhone`.
void wireButtons(const Owner& owner, const WidgetsOf& screen, Purpose purpose, Callback<void()> onPhone);

/// The name that a request gives the account: its e-mail address, else its display name.
std::string nameOf(const FacebookAccount& account);

/// Hands every account that an outside login comes back with to `take`, as its type, id and name.
void listenForAccounts(auto& screen, auto take) {
    screen.listen(event::THIRD_PARTY_ACCOUNT_CALLBACK,
                  [take](const OutsideAccount& account) { take(account.accountType, account.id, account.name); });
    screen.listen(event::FACE_BOOK_LOGIN_RESULT, [take](const FacebookAccount& account) {
        take(ProtocolConst::THIRD_PARTY_ACCOUNT_TYPE_FACEBOOK, account.id, nameOf(account));
    });
}

} // namespace brim::outsideLogins
