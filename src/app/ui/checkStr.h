#pragma once

#include "app/util/names.h"

namespace brim::utils {

/// Checks a name that the player typed, and toasts what is wrong with it.
NameCheck checkStr(std::string_view name);

} // namespace brim::utils
