#pragma once

#include "app/services/account/portalAnswers.h"
#include "platform/base/Owner.h"

// The two questions to the portal. Each goes to the entries of the current portal list in turn, until one gives a
// usable answer; when none does, the callback gets nothing. A question is dropped when its callback's owner goes.
namespace brim::portal {

void askVersion(Callback<void(const std::optional<VersionAnswer>&)> onDone);
void askAccount(Callback<void(const std::optional<AccountAnswer>&)> onDone);

} // namespace brim::portal
