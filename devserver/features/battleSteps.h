#pragma once

// What the files of the battles share: the staged raiders and allies, the queue of steps that the server's clock takes,
// and the rallies' records. Attacks on the player (battles.cpp) and the alliance's rallies (rallies.cpp) both take
// their steps from the one queue. No other feature needs them.

#include <optional>
#include <string_view>

#include "devserver/core/Player.h"
#include "devserver/features/fightReports.h"
#include "platform/base/Json.h"
#include "protocol/battle.h"

namespace brim::server::battling {

/// Far above the ids of anything real.
constexpr int kStagedId = 900'000'000;
/// The alliance whose castle the allies' rallies strike, and the tag of the raiders' own.
constexpr int kRivalAlliance = 1101;
constexpr std::string_view kRaidersTag = "VX";

struct Raider {
    std::string_view name;
    int level;
    int portrait;
    /// From the player's base.
    int dx, dy;
    /// Whether the base has an embassy, which takes in allies' reinforcements.
    bool hasEmbassy = true;
};

inline constexpr Raider kRaiders[] = {
    {"Vask Morrow", 27, 4, 9, -6},
    {"Ilsa Kettering", 24, 7, -5, 11},
    {"Corvan Drey", 31, 2, 14, 3},
    {"Tamsin Hale", 22, 9, -12, -8},
};

/// The player's allies, who lead and join rallies.
inline constexpr Raider kAllies[] = {
    {"Oren Vale", 25, 3, 4, 5},     {"Mira Sollen", 21, 6, -3, 6},
    {"Dax Hollin", 28, 8, 6, -4},   {"Petra Quill", 19, 5, -6, -2, false},
    {"Jory Anselm", 23, 10, 2, -7},
};

/// Where someone of the staged ones has a base: beside the player's.
int baseOf(Player& player, const Raider& who);
void sendChange(Player& player, int code, int id, int value);
proto::RallyIngUnit raiderTroop(const Raider& raider, int troopId, int pos, int seed);
/// A side of a battle as its report tells it: its leader, and each member's fleet in the order they joined.
FightSide sideOf(Player& player, const proto::BattleRallySide& rally);

// The steps still to come: each is a battle with the moment of its next step, and which step that is.

void schedule(Player& player, Json step);
/// Drops the steps of a battle, or of one troop in it.
void unschedule(Player& player, int id, std::optional<int> troop = {});
int newBattleId(Player& player);

// The rallies of the player's alliance, by id, as the client was last told of them.

std::optional<proto::BattleIngRallyItem> rallyOf(Player& player, int id);
void forgetRally(Player& player, int id);
/// A member's troop reaches the rally point.
void arrive(Player& player, int id, int troopId);
/// The rally has gathered and flies to its target, where it lands after a while.
void setOut(Player& player, const Json& step);

} // namespace brim::server::battling
