#pragma once

#include <optional>

#include "devserver/core/Player.h"
#include "devserver/features/fightReports.h"
#include "protocol/map.h"
#include "protocol/march.h"
#include "protocol/records/RMap_LoadInfo.h"
#include "tables/items_Item.h"

namespace brim::server {

/// What a march goes out to do. A delivery carries resources to an ally and ends where they are handed over.
enum class MarchKind { Gather, Scout, Fight, Reinforce, Deliver };

/// One march between two tiles. An own march (with a troop) lives on until it is home; another's only shows.
struct MarchOrder {
    int from = 0;
    int to = 0;
    MarchKind kind = MarchKind::Fight;
    /// The troop flag's icon digits: units a model choice, then lead, gunships, torpedo, missile and laser ships.
    int fleetDigits = 0;
    /// Who marches; the player's own name makes it his.
    std::string name;
    int allianceFrom = 0;
    int allianceTo = 0;
    /// `RMAP_ITEM_TYPE_*` at either end, 0 for open ground.
    int fromKind = 0;
    int toKind = 0;
    int seconds = 0;
    /// The player's own troop that marches, or 0 for someone else's.
    int troopId = 0;
    /// A wormhole's difficulty, 1 to 4.
    int difficulty = 0;
    /// The boosted attack on an event monster.
    bool isBoosted = false;
    /// Where a fight's way home ends, when that is not where the march set out from: a rally's member flies home
    /// from the target, not to the rally point.
    int home = 0;
    /// A rally's side, for its report: its leader and every member's fleet, the player's own among them.
    std::optional<FightSide> rally;
};

/// Sends the march and shows its line. Answers the line's id.
int startMarch(Player& player, const MarchOrder& order);

/// The portrait of another player's base's owner, as the reports and rallies show it.
proto::SIcon iconOf(const proto::RMap_Ship& base);

/// The icons a line draws for a fleet: the lead, and up to three of each class by its number of ships.
int fleetIconDigits(const proto::Formation& fleet);
/// The id for a troop that the player sends out now.
int newTroopId(const Player& player);
/// The troop's new state and times, and the line it flies, in the record and on the client.
void setTroopLeg(Player& player, int troopId, int state, int allTime, int curTime, int lineId);
/// Sends a troop on to another target, as a rally's members fly on from the rally point to the rally's target.
void retargetTroop(Player& player, int troopId, int targetPos);
/// A troop that is home again, its ships with it: off the record and off the client's list.
void dropTroop(Player& player, int troopId);

/// The lines of the marches that the player may see from this tile, as they stand now, for a full answer.
void addMarchesInView(Player& player, int centre, bool (*isInView)(int centre, int tileId), proto::RMap_LoadInfo& info);

/// What the player's own fleet gathers at a point, as a detail tells it; none when no fleet of his gathers there.
std::optional<proto::RMap_ResDetail> ownGathering(Player& player, int tileId);
/// What the player's fleets have taken from a point so far.
int gatheredFrom(Player& player, int tileId);
/// Whether one of the player's own fleets is on its way there.
bool isHeadingFor(Player& player, int tileId);

/// The player's fleet that stands at its target comes home from there, as a recall brings it.
void callHome(Player& player, int troopId);

/// Speeds up the player's own march, named by its line or by its troop.
void speedUpMarch(Player& player, const proto::CSTroopSpeedToolReq& request);
/// The item from the bag, or else its price in credits.
void payItem(Player& player, const table::items_Item& item);

} // namespace brim::server
