// The kingdom's rankings: the throne war's points and its past kings, the six leaderboards that the server ranks, and
// the salutes that the statues bring their alliances. The commanders on the boards are the bases of the kingdom, so
// that a tap on a head finds its profile.

#include <algorithm>
#include <map>

#include "devserver/core/Feature.h"
#include "devserver/features/alliance.h"
#include "devserver/features/kingdom.h"
#include "devserver/features/kingdomSeed.h"
#include "devserver/features/rankings.h"
#include "devserver/features/throne.h"
#include "protocol/ProtocolConst.h"
#include "protocol/change.h"
#include "protocol/rank.h"
#include "protocol/throne.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;
using kingdomMap::kAlliances;
using kingdomMap::kThrone;

constexpr size_t kBoardRows = 200;
constexpr int kCommandCenter = 6;
constexpr int kPastKings = 5;
constexpr int kReign = 7 * 86'400;
/// The throne war's points of the map's alliances, the first ahead of the others by this much each.
constexpr int kLeadingPoints = 184'000;
// With six alliances the points run from 184,000 down to 184,000 - 5 * 23,500 = 66,500. A ninth
// entry in kAlliances would go below zero.
constexpr int kPointsApart = 23'500;

/// When the throne war's phase ends, as the banners count down to it.
int warPhaseEnd(Player& player) {
    return static_cast<int>(throneWarPhase(player.world()).endsAt);
}

// An alliance without a tag shows its bare name. Otherwise the tag "AB" and the name "Wolves" give
// "[AB]Wolves", with no space between.
std::string taggedName(std::string_view tag, std::string_view name) {
    return tag.empty() ? std::string(name) : fmt::format("[{}]{}", tag, name);
}

// The order of a vector of these is the ranking itself: warRanking takes places from the index and
// sorts nothing.
struct Scored {
    AlianceMainInfo alliance;
    int points = 0;
};

/// The map's six alliances, and the one that holds the throne ahead of them all.
std::vector<Scored> warScores(Player& player) {
    std::vector<Scored> scores;
    // Points follow the index in kAlliances, not the place in the list, so an alliance without a
    // summary leaves a gap of points and the others keep theirs.
    for (size_t i = 0; i < kAlliances.size(); ++i)
        if (auto alliance = allianceSummary(player, kAlliances[i].id))
            scores.push_back({*alliance, kLeadingPoints - static_cast<int>(i) * kPointsApart});
    const int winner = player.data().stLInfo.nThroneWarWinGangID;
    if (winner > 0) {
        // The winner leaves its old place first, or it would be listed twice. If the third
        // alliance holds the throne, it moves to the front with 207,500 points, and the rest keep
        // 184,000, 160,500, 113,500 and so on. A winner from outside kAlliances is put in front in
        // the same way.
        std::erase_if(scores, [winner](const Scored& scored) { return scored.alliance._id == winner; });
        if (auto alliance = allianceSummary(player, winner))
            scores.insert(scores.begin(), {*alliance, kLeadingPoints + kPointsApart});
    }
    return scores;
}

/// The points and place of the player's own alliance, whatever alliance the request names.
void warRanking(Player& player, const CSThroneWarRankReq&) {
    SCThroneWarRankResp answer{.nPos = kThrone.id(), .nTime = warPhaseEnd(player)};
    const int own = player.basic().nGangID;
    const std::vector<Scored> scores = warScores(player);
    for (size_t i = 0; i < scores.size(); ++i) {
        const AlianceMainInfo& alliance = scores[i].alliance;
        // The player's score and rank are set only on a match, so they keep their defaults when
        // his alliance isn't among the scored ones. Ranks count from 1.
        if (own > 0 && alliance._id == own) {
            answer.nScore = scores[i].points;
            answer.myRank = static_cast<int>(i) + 1;
        }
        answer.vItems.push_back({.sGangName = alliance.strName,
                                 .sGangShortName = alliance.sShortName,
                                 .sGangLeader = alliance.strLeader,
                                 .nIconID = alliance.nIcon,
                                 .nPoints = scores[i].points});
    }
    player.send(std::move(answer));
}

// The icon comes from the id alone, so a commander has the same head on the boards and among the
// past kings. Ids from 0 up give icons 1 to 10: 1,234 gives icon 5.
SIcon headOf(int pid) {
    return {.nType = ICON_TYPE_System, .nIconID = 1 + pid % 10, .pid = pid};
}

/// A week's reign each, the last one ended a day ago; newest first. The kings were commanders of the map's alliances.
void pastKings(Player& player, const CSKingHistoryReq&) {
    std::vector<RMap_Ship> commanders;
    // Only bases with an alliance name count, and the player's own is left out, so he never
    // appears as a past king.
    visitKingdom(player, {.base = [&](const RMap_Ship& base) {
                     if (!base.sGangName.empty() && base.nID != player.basic().pid)
                         commanders.push_back(base);
                 }});
    // The id settles equal levels, so the same bases give the same kings on each request, in
    // whatever order they were visited.
    std::ranges::sort(commanders, [](const RMap_Ship& a, const RMap_Ship& b) {
        return a.nLevel != b.nLevel ? a.nLevel > b.nLevel : a.nID < b.nID;
    });
    SCKingHistoryResp answer;
    // The division drops the time of day, so this is 20:00 on the day before, in days counted from
    // the epoch, and it moves only when the day turns. With now at 1,000,000 it is day 10 at
    // 20:00, or 936,000; the king before has 604,800 less, 331,200.
    const int lastReign = (player.now() / 86'400 - 1) * 86'400 + 20 * 3600;
    // With fewer than five commanders the list is simply shorter. The size_t is spelled out
    // because std::min needs both arguments to be of one type.
    for (size_t i = 0; i < std::min<size_t>(kPastKings, commanders.size()); ++i) {
        const RMap_Ship& king = commanders[i];
        answer.stInfo.vKings.push_back({.pid = king.nID,
                                        .nTime = lastReign - static_cast<int>(i) * kReign,
                                        .stIcon = headOf(king.nID),
                                        .strName = king.sName,
                                        .sGangShortName = king.sGangName});
    }
    player.send(std::move(answer));
}

/// The first rows of a ranking, and the place of the row that is the player's (or his alliance's).
RankInfo topOf(std::vector<RankInfoItem> rows, int ownId) {
    // Highest value first, and the lower id first among equals: with 900 points each, id 3 stands
    // before id 7.
    std::ranges::stable_sort(rows, [](const RankInfoItem& a, const RankInfoItem& b) {
        return a.nViewValue != b.nViewValue ? a.nViewValue > b.nViewValue : a.id < b.id;
    });
    // The place stays -1 when ownId isn't positive or has no row. When found it counts from 1,
    // despite the field's name.
    RankInfo board{.nMyRankIndex = -1};
    if (ownId > 0)
        if (const auto own = std::ranges::find(rows, ownId, &RankInfoItem::id); own != rows.end())
            board.nMyRankIndex = static_cast<int>(own - rows.begin()) + 1;
    // The cut comes after the place is taken, so someone in place 350 still learns it although
    // only 200 rows are sent. The minimum keeps resize from padding a short board with empty rows.
    rows.resize(std::min(rows.size(), kBoardRows));
    board.vItem = std::move(rows);
    return board;
}

// Kills are made up from power and id, so they stay steady between requests while power does. The
// remainder applies to the product: power 400,000 and id 300 give 10,000 + 11,100 % 9,000 =
// 12,100.
int allianceKills(const AlianceMainInfo& alliance) {
    return alliance.nFP / 40 + alliance._id * 37 % 9'000;
}

// Any type but power is ranked by kills, so the caller must have checked the type. Row ids are
// alliance ids, to match the nGangID that topOf looks for.
RankInfo allianceBoard(Player& player, int type) {
    std::vector<RankInfoItem> rows;
    for (const AlianceMainInfo& alliance : everyAllianceSummary(player))
        rows.push_back({.id = alliance._id,
                        .stIcon = {.nIconID = alliance.nIcon},
                        .country = alliance.country,
                        .nViewValue = type == ALLIANCE_POWER_RANKINGS ? alliance.nFP : allianceKills(alliance),
                        .sBaseDes = taggedName(alliance.sShortName, alliance.strName),
                        .sBottomDes = alliance.strLeader});
    return topOf(std::move(rows), player.basic().nGangID);
}

/// A neighbour's figures follow his base's level, as his profile's do.
int commanderValue(int type, const RMap_Ship& base) {
    const int level = base.nLevel;
    switch (type) {
    case COMMANDER_POWER_RANKINGS:
        // The id adds at most 19,999, less than the 27,000 or more between neighbouring levels
        // from 1 up, so a higher level always has more power. Level 20 with id 45,678 gives
        // 3,600,000 + 5,678.
        return level * level * 9'000 + base.nID % 20'000;
    case COMMANDER_KILL_RANKINGS:
        // Here the id's share, up to 4,999, can outweigh a level: from 7 to 8 the step is only
        // 4,650. From level 8 up the higher level wins.
        return level * level * 310 + base.nID % 5'000;
    case COMMANDER_BASE_RANKINGS:
        return level;
    default:
        // The commander's level is taken as twice the base's, held between 1 and 60: base level 12
        // gives 24, and 35 gives 60.
        return std::clamp(level * 2, 1, 60);
    }
}

// The player's row uses the figures in his own data, where his neighbours' are computed by
// commanderValue. Both switches must handle the same types, or one board would mix two kinds of
// value.
int ownValue(int type, Player& player) {
    switch (type) {
    case COMMANDER_POWER_RANKINGS:
        return player.basic().nFP;
    case COMMANDER_KILL_RANKINGS:
        return player.basic().nKillEnemy;
    case COMMANDER_BASE_RANKINGS:
        return player.buildingLevel(kCommandCenter);
    default:
        return player.data().stLevelup.vItem.at(LEVEUP_TYPE_LEVEL).nLevel;
    }
}

RankInfo commanderBoard(Player& player, int type) {
    // The names are gathered once, so that the rows need only a lookup each instead of a new pass
    // over the alliances.
    std::map<int, std::string> allianceNames;
    for (const AlianceMainInfo& alliance : everyAllianceSummary(player))
        allianceNames.emplace(alliance._id, alliance.strName);
    // An id without a known alliance gives an empty line rather than an error.
    const auto allianceOf = [&](int gangID) {
        const auto found = allianceNames.find(gangID);
        return found == allianceNames.end() ? std::string() : found->second;
    };
    std::vector<RankInfoItem> rows;
    const PlayerBasicInfo& me = player.basic();
    // The player's own base is skipped because his row is added below from his own data; otherwise
    // he would be listed twice.
    visitKingdom(player, {.base = [&](const RMap_Ship& base) {
                     if (base.nID != me.pid)
                         rows.push_back({.id = base.nID,
                                         .stIcon = headOf(base.nID),
                                         .country = base.country,
                                         .nViewValue = commanderValue(type, base),
                                         .sBaseDes = base.sName,
                                         .sBottomDes = allianceOf(base.nGangID)});
                 }});
    rows.push_back({.id = me.pid,
                    .stIcon = me.stIcon,
                    .country = me.country,
                    .nViewValue = ownValue(type, player),
                    .sBaseDes = me.strName,
                    .sBottomDes = allianceOf(me.nGangID)});
    return topOf(std::move(rows), me.pid);
}

void board(Player& player, const CSGetRanksInfoReq& request) {
    const int type = request.nRankType;
    const bool isAlliances = type == ALLIANCE_POWER_RANKINGS || type == ALLIANCE_KILL_RANKINGS;
    // The commander types are checked as a range, so a new one must lie between these two
    // constants and get its case in commanderValue and ownValue. Without the check, an unknown
    // type would be answered with the level board.
    require(isAlliances || (type >= COMMANDER_POWER_RANKINGS && type <= COMMANDER_LEVEL_RANKINGS),
            ErrorCode::InvalidRequest);
    player.send(
        SCGetRanksInfoResp{.rankinfo = isAlliances ? allianceBoard(player, type) : commanderBoard(player, type)});
}

/// Every alliance whose statues have been saluted, by salutes in all.
void saluteRanking(Player& player, const CSMobaiPhbReq&) {
    std::vector<AlianceMainInfo> saluted = everyAllianceSummary(player);
    // Alliances without a salute are dropped, so the answer may be empty. Unlike the boards of
    // topOf, this list has no limit of rows.
    std::erase_if(saluted, [](const AlianceMainInfo& alliance) { return alliance.nMobaiSum <= 0; });
    std::ranges::sort(saluted, [](const AlianceMainInfo& a, const AlianceMainInfo& b) {
        return a.nMobaiSum != b.nMobaiSum ? a.nMobaiSum > b.nMobaiSum : a._id < b._id;
    });
    SCMobaiPhbResp answer;
    for (const AlianceMainInfo& alliance : saluted)
        answer.stPhb.vItems.push_back(
            {.nGangID = alliance._id, .nMobaiToday = alliance.nMobaiToday, .nMobaiSum = alliance.nMobaiSum});
    player.send(std::move(answer));
}

// Each handler is registered without naming a request, so the type of its second parameter decides
// which request it answers.
void rankings(Features& features) {
    features.onRequest(warRanking);
    features.onRequest(pastKings);
    features.onRequest(board);
    features.onRequest(saluteRanking);
}
REGISTER_FEATURE(rankings);

} // namespace

// Finds the statue's holder among the kingdom's landmarks, raises both counters in that alliance's
// summary and hands it to keepAlliance. Both refusals come before the first change.
void creditSalute(Player& player, int statueId) {
    // Zero stands both for a statue that isn't found and for one that nobody holds; the check
    // below refuses the two alike.
    int owner = 0;
    visitKingdom(player, {.landmark = [&](const RMap_Obj& object) {
                     // Not every landmark carries salute data, so its presence is tested before it
                     // is read.
                     if (object.mobai && object.nID == statueId)
                         owner = object.mobai->nGangID;
                 }});
    require(owner > 0, ErrorCode::NotPossibleNow);
    auto alliance = allianceSummary(player, owner);
    require(alliance.has_value(), ErrorCode::NotPossibleNow);
    // The addition is done in int, and the cast brings it back to the counter's 16 bits.
    alliance->nMobaiToday = static_cast<int16_t>(alliance->nMobaiToday + 1);
    alliance->nMobaiSum += 1;
    keepAlliance(player, *alliance);
    const auto id = static_cast<uint32_t>(owner);
    // The message carries the new totals, not the increase, each under the id of the alliance that
    // holds the statue.
    player.send(SCPlayerInfoChange{.vItems = {{GALIANCE_nMobaiToday, id, static_cast<uint32_t>(alliance->nMobaiToday)},
                                              {GALIANCE_nMobaiSum, id, static_cast<uint32_t>(alliance->nMobaiSum)}}});
}

} // namespace brim::server
