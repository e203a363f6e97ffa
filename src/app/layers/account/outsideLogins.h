#pragma once

#include <string>

#include "app/routes/account.h"
#include "app/ui/WidgetsOf.h"

// What the bind and the switch screens share: one button for each kind of login that the store channel offers.
namespace brim::outsideLogins {

enum class Purpose { bind, switchTo };

/// Shows the buttons of the channel's kinds and labels them. A tap starts that login behind the input blocker, where
/// the platform has it; the phone button calls `onPhone`.
void wireButtons(const Owner& owner, const WidgetsOf& screen, Purpose purpose, Callback<void()> onPhone);

/// The name that a request gives the account: its e-mail address, else its display name.
std::string nameOf(const FacebookAccount& account);

} // namespace brim::outsideLogins
