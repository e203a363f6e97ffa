#pragma once

#include <string>
#include <string_view>

#include <vector>

#include "protocol/records/PlayerSearchInfo.h"
#include "protocol/records/SOfficerInfo.h"

// The kingdom's court: its posts and seats, as the court screens and the stand-in server both read them.
namespace brim::rules {

inline constexpr int kKingPost = 1;
inline constexpr int kFirstOfficerPost = 11;
inline constexpr int kFirstWarriorPost = 21;
inline constexpr int kCourtSeats = 8;

bool isOfficerPost(int post);
bool isWarriorPost(int post);

/// The seat of a post: the king's, the i-th officer's for post 10 + i and the i-th warrior's for post 20 + i, whatever
/// post the seat itself names. Null for a post without a seat in this court.
const proto::OfficerItem* courtSeat(const proto::SOfficerInfo& court, int post);

/// "[TAG]Name" on the court's screens; the bare name when the alliance has no tag.
std::string courtName(std::string_view tag, std::string_view name);

/// The candidates for the throne, by alliance rank from the leader down, and within a rank by power.
void sortCandidates(std::vector<proto::PlayerSearchInfo>& candidates);

/// Whether the player holds the throne or an officer's seat, which a player may hold one at a time; a warrior's seat
/// does not count.
bool holdsCourtPost(const proto::SOfficerInfo& court, int pid);

} // namespace brim::rules
