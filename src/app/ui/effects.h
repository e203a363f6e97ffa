#pragma once

#include "platform/scene/Node.h"

// Small movements that screens, the city and the battle share.
namespace brim::utils {

/// Wiggles every five seconds, in place of whatever it was doing.
void shakeIcon(Node& node);
/// Blinks for ever, in place of whatever it was doing.
void doAlarmAction(Node& node);
void shakeShipHurt(Node& node, Callback<void()> callback = {});
/// Turns the arrow of a folding row.
void doArrowAnim(Node& arrow, bool isOpen);

/// One show of fireworks over a building.
void addParticleCommanderCenter(Node& building);

} // namespace brim::utils
