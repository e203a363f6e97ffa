#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

// Moving the base to another kingdom: who may still take the item along, and what an immigrant must meet.
namespace brim::rules {

/// Parameters: the highest command centre, and the minutes since the account began, of a move by the item.
inline constexpr int kToolMoveLevelParameter = 108;
inline constexpr int kToolMoveMinutesParameter = 109;

/// A young account may move abroad with the relocation item; any other has to immigrate.
bool canToolMove(int commandCenterLevel, int64_t accountAgeSeconds, int highestLevel, int minutes);

/// The four resources in the order of their types: antimatter, crystal, electricity, gas.
inline constexpr int kResourceKinds = 4;

/// What a kingdom asks of an immigrant whose command centre stands at a level.
struct ImmigrationCost {
    int permits = 1;
    /// The most of each resource that he may hold, by resource type.
    std::array<int, kResourceKinds> caps{};
};
ImmigrationCost immigrationCost(int commandCenterLevel);

/// The cap of a resource type; none when the kingdom named none, and such a resource is never over it.
std::optional<int> capOf(std::span<const int> caps, int type);
/// What the conditions' screen says: enough permits (as many as needed count), and whether any stock is above its
/// cap (a stock equal to it is not).
struct ImmigrationCheck {
    bool hasPermits = false;
    bool isOverCap = false;
};
ImmigrationCheck checkImmigration(int owned, int needed, std::span<const int> caps,
                                  std::span<const int64_t> stockByType);

} // namespace brim::rules
