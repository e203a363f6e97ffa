#pragma once

#include "devserver/core/Feature.h"

namespace brim::server {

/// The first sequence after the new-player guide, and the first step after the opening story.
inline constexpr int kGuideOver = 23;
inline constexpr int kStoryOver = 8;

/// The preset whose base a new commander gets, after the guide or before it.
inline constexpr std::string_view kNewcomerBase = "skipped";
/// The power that the guide showed at its end, until the next change to the account turns it into `kGuideBonusNote`:
/// the guide counts its base's power its own way, and what it showed stays, with what the base gains from then on.
inline constexpr std::string_view kGuidePowerNote = "guidePower";
inline constexpr std::string_view kGuideBonusNote = "guidePowerBonus";
/// When the energy was last counted, from which time brings it back.
inline constexpr std::string_view kEnergyClockNote = "energyClock";

/// Gives an empty account its profile, base, fleet, research and bag.
void fillFromPreset(Player& player, const Preset& preset);

/// Makes a new commander's account what the guide's last screens showed: the resources, the fleet, the bag, the
/// commander's level with the rewards of reaching it, and the power.
void giveGuideGains(Player& player);

} // namespace brim::server
