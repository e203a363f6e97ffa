#pragma once

// The kingdom's alliances: their summaries, who belongs to which, and how the player comes into one.

#include <optional>
#include <string>
#include <vector>

#include "devserver/core/Player.h"
#include "protocol/records/AlianceMainInfo.h"
#include "protocol/records/PlayerSearchInfo.h"

namespace brim::server {

/// The alliance that `max` leads, beside the six that hold the map's castles.
inline constexpr int kMaxAlliance = 1107;

/// What the account keeps of the kingdom's alliances under that key, by alliance: an object, made empty at its first
/// use.
Json& allianceNote(Player& player, const std::string& key);

/// As the player sees it now, with the player among its members; none for an id that names no alliance.
std::optional<proto::AlianceMainInfo> allianceSummary(Player& player, int gangID);
/// Refuses a request that needs an alliance, of a player who has none.
void requireAlliance(const Player& player);
/// The tag of the player's alliance, empty without one.
std::string ownAllianceTag(Player& player);
/// Every alliance of the kingdom, as the player sees it.
std::vector<proto::AlianceMainInfo> everyAllianceSummary(Player& player);
/// Whether an alliance of the kingdom has the name, whatever the case of its letters.
bool isAllianceNameTaken(Player& player, std::string_view name);
/// Keeps what the player's account has done to an alliance's summary.
void keepAlliance(Player& player, const proto::AlianceMainInfo& alliance);
/// The points of the player's alliance; a change reaches the client.
int alliancePoints(Player& player);
void setAlliancePoints(Player& player, int value);
/// Every alliance of the kingdom, in several messages: a frame holds at most 65,535 bytes.
void sendAllianceSummaries(Player& player);

/// One of the kingdom's commanders without an alliance, whom the name search finds; none for another id.
std::optional<proto::PlayerSearchInfo> lonerById(int pid);

/// Puts the player into that alliance at that rank, as a test command or an accepted invitation does: no conditions,
/// no room, no join answer and no just-joined bubble. An unknown id gets an alliance of its own, tagged "ORB"; at rank
/// 5 the player leads it. It may come again, for another rank.
void enterAlliance(Player& player, int gangID, int rank);

} // namespace brim::server
