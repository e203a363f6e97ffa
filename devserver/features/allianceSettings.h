#pragma once

#include "devserver/core/Player.h"

namespace brim::server {

/// How often the alliance has changed its tag: the first change is free.
int tagChangesOf(Player& player, int gangID);

} // namespace brim::server
