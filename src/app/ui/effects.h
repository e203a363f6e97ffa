#pragma once

#include "platform/widget/Text.h"

// Small movements that screens, the city and the battle share.
namespace brim::utils {

/// Wiggles every five seconds, in place of whatever it was doing.
void shakeIcon(Node& node);
/// Blinks for ever, in place of whatever it was doing.
void doAlarmAction(Node& node);
void shakeShipHurt(Node& node, Callback<void()> callback = {});
/// Turns the arrow of a folding row.
void doArrowAnim(Node& arrow, bool isOpen);

/// Counts a label up from `shown` to the player's power, a hundredth of `added` in each frame.
void upatePowerLabelAnimation(Text& label, int shown, int added);
/// One show of fireworks over a building.
void addParticleCommanderCenter(Node& building);

} // namespace brim::utils
