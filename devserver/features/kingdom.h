#pragma once

#include <functional>
#include <string_view>

#include "devserver/core/Player.h"
#include "protocol/map.h"
#include "protocol/records/RMap_LoadInfo.h"

namespace brim::server {

/// The tag of the alliance that the player joins on the stand-in.
inline constexpr std::string_view kOwnAllianceTag = "ORB";

/// What stands now in the kingdom that the player sees, for the features that look things up on it. Each kind that
/// is given is called once for every object of that kind.
struct KingdomVisit {
    std::function<void(const proto::RMap_Ship&)> base;
    std::function<void(const proto::RMap_Res&)> point;
    std::function<void(const proto::RMap_Monster&)> alien;
};
void visitKingdom(Player& player, const KingdomVisit& visit);

/// Puts a base on its tile, in place of what stood there, and tells an open map.
void putBase(Player& player, const proto::RMap_Ship& base);

} // namespace brim::server
