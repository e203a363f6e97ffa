#pragma once

#include <string>

#include "platform/base/Owner.h"

namespace brim {

class BasicLayer;

namespace utils {

/// Fills the flag screen's "Panel_grid" (`ui/Layer/main_commander_setting_flag`) with every flag that a commander or a
/// kingdom may fly. A tap on one asks whether to fly it, and a yes hands its country code to `choose`.
void fillFlagGrid(BasicLayer& screen, Callback<void(const std::string&)> choose);

} // namespace utils
} // namespace brim
