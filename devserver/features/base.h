#pragma once

#include "app/rules/buildings.h"
#include "devserver/core/Player.h"

namespace brim::server {

/// The row of a slot's level, or of one that many levels higher. Null for level 0 and above the top.
const rules::LevelRow* levelRow(const Player& player, int slot, int levelsUp = 0);

/// The resource that the mine in a slot yields.
int resourceOfMine(int slot);

} // namespace brim::server
