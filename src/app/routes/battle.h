#pragma once

#include <optional>

#include "framework/EventMgr.h"

namespace brim::route {

/// The marches that are coming at the player.
struct BeAttackingListLayer {};

} // namespace brim::route

namespace brim::event {

BRIM_EVENT(REFRESH_ATTACKLIST);
BRIM_EVENT(DELETE_ATTACKLIST);
/// With the battle's id, when only one has changed.
BRIM_EVENT(REFRESH_RALLY, std::optional<int>);

} // namespace brim::event
