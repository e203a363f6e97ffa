#pragma once

// What the files of the marches share: a march's record, the world's list of them, and the steps that both a march's
// life (marches.cpp) and its fight at the target (marchFights.cpp) take. No other feature needs them.

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "devserver/core/Player.h"
#include "devserver/features/fightReports.h"
#include "devserver/features/marches.h"
#include "protocol/mail.h"
#include "protocol/map.h"
#include "protocol/march.h"

namespace brim::server::marching {

enum class Phase { Out, AtTarget, Home };

struct March {
    int pid = 0;
    /// The kingdom whose map it crosses.
    int kingdom = 0;
    proto::RMap_Line line;
    MarchKind kind = MarchKind::Fight;
    int64_t arrives = 0;
    /// Set once it has turned for home, when it ends.
    int64_t ends = 0;
    /// When the leg that its line shows began.
    int64_t legStart = 0;
    /// The player's own scout, whose report comes by mail.
    bool reports = false;

    // An own march.
    int troopId = 0;
    Phase phase = Phase::Out;
    /// When its next step comes.
    int64_t next = 0;
    int target = 0;
    /// Seconds of the way home from the target.
    int travel = 0;
    /// Where the way home ends, when that is not where it set out from.
    int home = 0;
    int difficulty = 0;
    bool isBoosted = false;
    /// A gathering: what the point held when it began, and what it will bring, from `workStart` to `next`.
    int64_t workStart = 0;
    int64_t pointBegin = 0;
    int64_t planned = 0;
    int resourceKind = -1;
    int pointLevel = 0;
    /// What it brings home: a resource, drop groups still to draw, items drawn at a fight, and what it took from a
    /// base, by resource kind.
    int64_t haul = 0;
    std::vector<int> drops;
    std::vector<std::pair<int, int>> found;
    std::vector<std::pair<int, int64_t>> plunder;
    /// An alien it has killed, which leaves the map when the battle is over.
    int killedAlien = 0;
    int64_t alienLeaves = 0;
    /// The rally it flies with, for the battle report.
    std::optional<FightSide> rally;
};

struct Marches {
    std::vector<March> active;
    int nextId = 700001;
    /// The result the next battle brings, by the survivors' troop flag; none keeps the whole fleet.
    std::optional<int> nextSurvivors;
    std::optional<int> nextWin;
    /// What has been taken from each point.
    std::map<int, int64_t> drained;
};

/// The world keeps them, for as long as the server runs.
Marches& marches(World& world);

/// The seconds of a march from one tile to another, when no speed decides it.
int travelSeconds(int from, int to);
/// The troop flag of a line: which way it flies, and the icons of what flies it.
int troopFlag(MarchKind kind, int fleetDigits, bool isOut);
/// The seconds of a battle shown at the target, which the way home carries.
int battleSeconds();

proto::Troop* troopOf(Player& player, int troopId);
/// A new leg for the troop: its state, times and line, in the record and on the client.
void setLeg(Player& player, const March& march, int state, int allTime, int curTime);

/// What a scout sees at a base: its stores, its ships by tier and its turrets, in figures that grow with its level.
proto::EmailDetectPara reportOn(Player& player, int target);

/// At its target, a fight: its result on the line, the losses, what it takes and the reports, and the way home,
/// which keeps the line's id and carries the result.
void fight(Player& player, March& march, int64_t at);

} // namespace brim::server::marching
