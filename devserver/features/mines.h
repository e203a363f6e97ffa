#pragma once

#include "devserver/core/Player.h"
#include "protocol/records/ResBuItem.h"

namespace brim::server {

/// Per mille of its output that the boost of a mine adds while it runs.
int boostOf(const Player& player, const proto::ResBuItem& mine);

} // namespace brim::server
