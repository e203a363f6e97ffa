#pragma once

#include "devserver/core/Account.h"

namespace brim::server {

/// The skin that the base wears.
int skinInUse(const Account& account);

} // namespace brim::server
