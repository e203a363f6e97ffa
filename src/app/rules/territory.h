#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/util/tiles.h"
#include "protocol/records/EliteMineItem.h"
#include "protocol/records/GangBDStatusItem.h"
#include "protocol/records/MinerItem.h"

// Alliance territory on the world map, for the map's layer and the stand-in alike.
namespace brim::rules {

/// Tile id to the alliance whose building stands there, or whose territory it is.
using TileOwners = std::map<int, int>;

/// How far a building's territory reaches from its tile, along both axes.
struct Reach {
    int from = 0;
    int to = 0;
};

inline constexpr Reach kCastleTerritory{-6, 5};
inline constexpr Reach kFlagTerritory{-2, 2};
/// No castle may claim any of the throne's square.
inline constexpr int kThroneSquareFrom = 494;
inline constexpr int kThroneSquareTo = 506;

/// The territory of every castle and flag, clipped to the map. Where two reach the same tile, the castle's holds, and
/// otherwise the building with the smaller tile id.
TileOwners territoryOwners(const TileOwners& castles, const TileOwners& flags);

enum class Site { Castle = 1, Flag = 2 };

/// Whether an alliance may put a building there: a castle's territory clear of other alliances' and of the throne's
/// square, a flag's touching its own alliance's. The server has the last word.
bool CanBuild(Site site, Tile tile, int allianceId, const TileOwners& owners);

} // namespace brim::rules

// What the alliance's buildings and super mines do between two messages, and what they cost.
namespace brim::rules {

/// Rows of the alliance building table, kind × 100 + level.
inline constexpr int kCastleBuilding = 10201;
inline constexpr int kFlagBuilding = 10301;
/// Paying for a flag with alliance points takes this rank; paying with credits takes none.
inline constexpr int kFlagPointsRank = 4;

inline constexpr int buildingKind(int buildingId) {
    return buildingId / 100;
}
inline constexpr int buildingLevel(int buildingId) {
    return buildingId % 100;
}

/// The fire digit of a building's state says it burns.
bool isBurning(int state);
/// The digit that says it cannot be built at present.
bool cannotBeBuilt(int state);

/// Durability per hour: lost while the building burns, regained while it does not.
int burnPerHour();
int recoveryPerHour();

/// A building's durability as a message left it, and how it moves on from there: it burns until the fire's end,
/// not below 0, and then recovers to its maximum.
struct Durability {
    int current = 0;
    int maximum = 0;
    /// When `current` held, and when the fire goes out; a fire that has ended before the stamp burns no more.
    int64_t stamp = 0;
    int64_t fireEnd = 0;
};
double durabilityAt(const Durability& from, double now);
/// When it reaches 0 in its fire, if it does.
std::optional<int64_t> burntOutAt(const Durability& from);
/// When it is whole again, if it is not yet and its fire lets it be.
std::optional<int64_t> recoveredAt(const Durability& from);

/// A share shown on a list, never below 1 % while anything is left to show; 100 % for a building without a maximum.
int durabilityPercent(int current, int maximum);
/// Durability over maximum, 1 for a building without a maximum.
double durabilityFraction(int current, int maximum);

struct Price {
    int64_t points = 0;
    int64_t credits = 0;
};
/// What putting a fire out costs.
Price extinguishPrice();
/// What repairing costs from `shown` durability: the castle by its value, a flag by the next flag's price; 0 for
/// anything else.
Price repairPrice(int buildingId, double shown, int maximum, Price nextFlag);
/// What the next flag costs, with `placed` flags standing.
Price nextFlagPrice(int placed);

/// The status records, most damaged first.
std::vector<const proto::GangBDStatusItem*> statusOrder(const std::map<int, proto::GangBDStatusItem>& records);

/// Where a super mine stands in the territory's count.
enum class MineClass { Reloading, Full, Open };
MineClass classifyMine(const proto::EliteMineItem& mine, int gathererCap);
/// The listed mines' order: those where the player gathers, then crystal, electricity, gas and antimatter, each by
/// reserves, most first. `resourceType` is that of `map_resource_data`.
struct MineOrder {
    int resourceType = 0;
    bool isGatheredByMe = false;
    int64_t reserves = 0;
};
bool isListedBefore(const MineOrder& a, const MineOrder& b);

/// What a super mine holds at `now`, falling evenly from `reserve` at `stamp` to nothing at `runsOut`; never below
/// the exact value. A mine that nobody drains (`runsOut` 0) keeps its reserve, and one whose end is its stamp is empty.
int64_t reservesAt(int64_t reserve, int64_t stamp, int64_t runsOut, double now);
/// What the player's fleet has gathered at `now`, rising from `got` at `stamp` to its `load` at `full`, rounded up and
/// never above the load; a fleet whose end is its stamp is full.
int64_t gatheredAt(int64_t got, int64_t load, int64_t stamp, int64_t full, double now);
/// A super mine's gatherers as its detail lists them: the player's own first, then the largest load first.
std::vector<const proto::MinerItem*> gathererOrder(const std::vector<proto::MinerItem>& miners, int ownPid);
/// A tax in ten-thousandths as a share: 1250 is "12.50%".
std::string taxText(int tax);

} // namespace brim::rules
