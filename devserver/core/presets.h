#pragma once

#include "devserver/core/Feature.h"

namespace brim::server {

/// The first sequence after the new-player guide, and the first step after the opening story.
inline constexpr int kGuideOver = 23;
inline constexpr int kStoryOver = 8;

/// Gives an empty account its profile, base, fleet, research and bag.
void fillFromPreset(Player& player, const Preset& preset);

} // namespace brim::server
