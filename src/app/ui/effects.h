#pragma once

#include "app/config/ui/tunables.h"
#include "platform/widget/Text.h"

// Small movements that screens, the city and the battle share.
namespace brim::utils {

/// Wiggles every five seconds, in place of whatever it was doing.
void shakeIcon(Node& node);
/// Blinks for ever, in place of whatever it was doing.
void doAlarmAction(Node& node);
void shakeShipHurt(Node& node, Callback<void()> callback = {});
/// Fades down to the pulse's low opacity and up again, for ever.
void breathe(Node& node, const uiConfig::Pulse& pulse);
/// Turns the arrow of a folding row.
void doArrowAnim(Node& arrow, bool isOpen);

/// Counts a label up from `shown` to the player's power, a hundredth of `added` in each frame.
void upatePowerLabelAnimation(Text& label, int shown, int added);
/// One show of fireworks over a building.
void addParticleCommanderCenter(Node& building);

} // namespace brim::utils
