#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devserver/core/Player.h"
#include "protocol/mail.h"

namespace brim::server {

/// A player who writes to the account in the presets, and answers in chat.
inline constexpr int kVexPid = 9001;
/// The thread of alliance mail in the presets.
inline constexpr int kMassThread = 70001;
inline constexpr int kEventMonsterSubType = 210;

/// Files a thread's newest line in its mail, which is made if there is none.
void updateThread(Player& player, int chatId, int threadType, const std::string& otherParty,
                  const proto::SIcon& otherIcon, const std::string& line, const std::string& tag);

/// Files the report of a scout that has reached its target, and brings it as a new mail comes.
void deliverScoutReport(Player& player, const proto::EmailDetectPara& report);

/// Files the report of a fleet that has come home from gathering at a point, and brings it.
void deliverGatheringReport(Player& player, int tileId, int resource, int level, int64_t gain);

/// What a fleet's fight with an alien came to.
struct AlienFight {
    int tileId = 0;
    int monsterId = 0;
    int level = 0;
    bool isWon = false;
    /// The highest level the player has beaten, raised by this fight.
    bool isFirstKill = false;
    int shipsLost = 0;
    int shipsLeft = 0;
    int64_t powerChange = 0;
    /// Item ids and counts, which the fleet brings home.
    std::vector<std::pair<int, int>> drops;
};

/// Files the report of a fight with an alien, and brings it.
void deliverMonsterReport(Player& player, const AlienFight& fight);

/// A wave of the alien siege that struck the player's base.
struct SiegeWave {
    /// From 1; its alien is row 20000 + wave of the aliens' table.
    int wave = 0;
    bool isWon = false;
    int points = 0;
};

/// Files the alien-invasion report of a siege's wave, and brings it.
void deliverSiegeReport(Player& player, const SiegeWave& wave);

/// What a fleet's attack on an event monster came to.
struct EventMonsterFight {
    int tileId = 0;
    int monsterId = 0;
    /// The boosted attack's damage multiple, in hundredths.
    int multiple = 100;
    /// Per ten thousand of full.
    int hpLeft = 0;
    int hpLost = 0;
    int attacks = 0;
    int bonus = 0;
    int experience = 0;
    std::vector<std::pair<int, int>> drops;
};

/// Files the report of an attack on an event monster, and brings it.
void deliverEventMonsterReport(Player& player, const EventMonsterFight& fight);

} // namespace brim::server
