#pragma once

#include <string_view>
#include <utility>

#include "protocol/records/RMap_Ship.h"

namespace brim::worldMap {

/// An armature and the movement that it plays.
using BaseLook = std::pair<std::string_view, std::string_view>;

/// The look of a command centre's level, from 1 to 30.
BaseLook levelLook(int level);
/// A base on the map: below 100 a plain look, from 100 a skin. One without a row, or a skin without a picture of its
/// own, as the default skin is, shows the base's level.
BaseLook lookOf(const proto::RMap_Ship& base);
/// The ghost of the own base that is being moved: its skin in use, or the command centre's level at the default skin
/// and at a skin without a picture of its own.
BaseLook ghostLook(int skinId, int commandCentreLevel);

} // namespace brim::worldMap
