#pragma once

#include "app/rules/buildings.h"
#include "devserver/core/Player.h"

namespace brim::server {

/// The row of a slot's level, or of one that many levels higher. Null for level 0 and above the top.
const rules::LevelRow* levelRow(const Player& player, int slot, int levelsUp = 0);

/// The resource that the mine in a slot yields.
int resourceOfMine(int slot);

/// The player's power as the game counts it, part by part; the power of the record is their sum.
struct PowerParts {
    int64_t commander = 0;
    int64_t buildings = 0;
    int64_t research = 0;
    int64_t fleet = 0;
    int64_t defence = 0;
    int64_t equipment = 0;

    int64_t total() const { return commander + buildings + research + fleet + defence + equipment; }
};
PowerParts powerPartsOf(const Player& player);

} // namespace brim::server
