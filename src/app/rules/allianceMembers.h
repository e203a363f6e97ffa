#pragma once

// Who stands where in an alliance and who may do what to whom: the member list's order, the actions that a member's
// card offers, and the checks that the stand-in server makes of them. An alliance's log entry as it reads.

#include <string>
#include <vector>

namespace brim {

namespace proto {
struct GangMember;
struct GangOptItem;
} // namespace proto

namespace rules {

inline constexpr int kLowestRank = 1;
inline constexpr int kLeaderRank = 5;
/// An officer's rank, which an appointment gives.
inline constexpr int kOfficerRank = 4;
inline constexpr int kPosts = 4;

/// Whether a rank holds a right, by its column of the rights table. No rank outside 1 to 5 holds any.
bool hasAllianceRight(int rank, std::string_view column);

/// The members of each rank, one group after the other from R5 down: on the own alliance's list those online first,
/// then by power, strongest first; on another alliance's by power alone. A rank outside 1 to 5 counts as R1.
std::vector<std::vector<proto::GangMember>> membersByRank(std::vector<proto::GangMember> members, bool showsOnline);

/// What a member's card shows, for the player looking at it.
struct MemberActions {
    bool transfer = false;
    bool promote = false;
    bool demote = false;
    bool kick = false;
    bool appoint = false;
    bool mail = false;
    bool trade = false;
    /// Shown, greyed, on the own alliance's cards.
    bool teleport = false;
};

struct MemberCard {
    int myRank = 0;
    int memberRank = 0;
    bool isSelf = false;
    bool isOtherAlliance = false;
    bool hasTradeCenter = false;
};

/// Promotion up to one rank below the player's own, demotion from below it, removal by right alone (the server
/// decides on ranks), leadership and posts for the leader's right.
MemberActions memberActions(const MemberCard& card);

// What the server allows.
/// One step up or down, from below the actor's rank to below it, by the right of the direction.
bool mayChangeRank(int actorRank, int memberRank, int newRank);
/// By right, and only of a lower rank.
bool mayKick(int actorRank, int memberRank);
bool mayAppoint(int actorRank);
bool mayTransfer(int actorRank);

/// The entry's text: a plain one as it came; a JSON one as its key's text with the values in its holes, "%d" or
/// "%s" alike. One whose JSON does not decode, or names no text, shows as it came.
std::string allianceLogText(const proto::GangOptItem& entry);
/// "2016-3-5 09:07:02" in the device's time zone.
std::string allianceLogTime(double stamp);

} // namespace rules
} // namespace brim
