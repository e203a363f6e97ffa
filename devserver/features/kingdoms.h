#pragma once

#include "devserver/core/Player.h"
#include "protocol/map.h"

namespace brim::server {

/// The kingdom that the player lives in: the first, until he moves abroad.
int homeKingdom(const Player& player);
/// The kingdom whose map the player has entered last; his own until he enters another.
int viewedKingdom(const Player& player);
/// The player has left the map: whatever kingdom he visited, the next map he opens is his own.
void endVisit(const Player& player);
/// What a map answer says of the kingdom it shows: nothing for the own, else its id and alliances.
proto::OtherSrvGangs kingdomMark(const Player& player);
/// Moves the base to another kingdom, by the item while the account is young, else as an immigrant; the client then
/// logs in again, into the new kingdom.
void moveAbroad(Player& player, const proto::CSMoveCityReq& request);

} // namespace brim::server
