#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "protocol/records/DefTroop.h"

namespace brim::rules {

/// The ships of a stationed troop, of every type.
int64_t shipsIn(const proto::DefTroop& troop);

/// The order of a garrison's rows: the player's own troops first, in the order they came, then the others by power,
/// the weakest first.
void sortGarrison(std::vector<proto::DefTroop>& troops, int ownPid);

/// Adds troops to those listed: one that is listed already takes its place, the others come after.
void mergeGarrison(std::vector<proto::DefTroop>& listed, std::span<const proto::DefTroop> arriving);

} // namespace brim::rules
