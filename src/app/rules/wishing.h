#pragma once

#include <cstdint>

#include "protocol/records/SWishingWellIInfo.h"

// The air supply's wishes, for the well's screen and the stand-in alike.
namespace brim::rules {

/// Wishes of a day, free and paid together.
int wishesADay();
/// The free wishes that the air supply grants at its level; none before it is built.
int freeWishes(int airSupplyLevel);
/// The amount of a resource (a GAME_RESOURCE_TYPE) that one plain wish grants at the air supply's level; none before
/// it is built.
int wishAmount(int airSupplyLevel, int resourceType);
/// In credits, after this many paid wishes of the day.
int wishPrice(int resourceType, int paidWishes);
/// The command center's level that opens a resource.
int resourceUnlockLevel(int resourceType);

/// Whether the next wish, being paid, is the first one of the day that costs credits.
bool isFirstPaidWish(const proto::WishingWellUseInfo& wishes, int airSupplyLevel);

} // namespace brim::rules
