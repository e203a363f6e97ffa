#pragma once

#include <map>

#include "app/rules/effects.h"
#include "devserver/core/Player.h"

namespace brim::server {

/// The level of each technology that has one.
std::map<int, int> researchLevels(const Player& player);

/// What research, the buffs that run and the skin in use give the player now.
rules::Effects effectsOf(const Player& player);

} // namespace brim::server
