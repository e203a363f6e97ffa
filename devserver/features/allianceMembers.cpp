// An alliance's members and what is done to them: promotions, demotions, posts, the leadership and removals, each
// checked against the rights and the ranks; the alliance's event log and its donation ranking. Any alliance's members
// are drawn alike for everyone; those of the player's own alliance are kept with his account once he has looked, so
// that what he does to them stays.

#include "devserver/features/allianceMembers.h"

#include <limits>
#include <random>

#include "app/rules/allianceMembers.h"
#include "app/rules/commander.h"
#include "app/util/tiles.h"
#include "devserver/core/Feature.h"
#include "devserver/core/days.h"
#include "devserver/features/alliance.h"
#include "devserver/features/base.h"
#include "devserver/features/kingdom.h"
#include "devserver/features/kingdomSeed.h"
#include "protocol/ProtocolConst.h"
#include "protocol/alliance.h"
#include "protocol/change.h"
#include "protocol/json.h"
#include "tables/player_protrait_potrait.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;
using kingdomMap::distance;
using rules::kLeaderRank;
using rules::kLowestRank;
using rules::kOfficerRank;
using rules::kPosts;

// Builds an alliance's members from its summary, the bases on the map and a generator seeded by
// its id, and applies the player's requests to those of his own. A change loads the summary and
// the roster as copies through own(), checks them, edits them, and stores them again with
// keepRoster and keepAlliance before the answer goes out. The roster leaves the player out: his
// rank and power live in his account, and allianceMembers puts him in front when a list is asked
// for. Posts are held by name in the summary, ranks by id in the roster, so a change that touches
// both has to store both.
constexpr int kFirstMember = 6'000'000;
/// Room for the members of one alliance among the drawn players' ids.
constexpr int kIdsPerAlliance = 200;
// drawnMembers uses a post's number as the index of its holder, so members without a post start
// here and leave the lower indexes to the officers.
constexpr int kFirstDrawnIndex = 10;
// Bounds the coordinates of drawn positions, which are packed as one coordinate times 10,000 plus
// the other, each from 1 to 999.
constexpr int kKingdomSide = 1000;
constexpr int kDay = 86'400;
// Used until the alliance-log command has stored another count for the alliance.
constexpr int kDrawnLogEntries = 60;

// Under each of these notes the values are keyed by the alliance's id as text, so what was kept
// for one alliance is not read for another.
const std::string kRostersNote = "allianceRosters";
const std::string kLogNote = "allianceLog";
const std::string kLogSizesNote = "allianceLogSizes";
const std::string kLogAnchorNote = "allianceLogAnchor";

// The kinds of the log's entries, rows of alliance_log_game_text.
constexpr int kJoinedKind = 1;
constexpr int kRankKind = 2;
constexpr int kAttackKind = 3;
constexpr int kAnnouncementKind = 4;

// The id can be turned back into its alliance: alliance 12 with index 10 gives 6,000,000 + 2,400 +
// 10 = 6,002,410, and findMember divides the 2,410 by 200 to get 12. An index must stay below
// kIdsPerAlliance, or the id would fall into the next alliance's range.
int drawnId(int gangID, int index) {
    return kFirstMember + gangID % 10'000 * kIdsPerAlliance + index;
}

// The portrait follows from the id alone, so a member looks the same in each list. With no
// portraits on offer the icon is 1, which also avoids a modulo by zero.
SIcon portraitOf(int pid) {
    const auto portraits = rules::offeredPortraits();
    const int icon = portraits.empty() ? 1 : portraits[static_cast<size_t>(pid) % portraits.size()]->id();
    return {.nType = ICON_TYPE_System, .nIconID = icon, .pid = pid};
}

/// Of the members below the officers: a few R4, more R3 and R2, most R1.
int drawnRank(int index) {
    // Of ten successive indexes one falls to the first case, two are R3, three R2 and four R1.
    // Indexes 10, 20 and 30 give officers, while 40 gives R3, so a large alliance does not gain
    // more of them.
    switch (index % 10) {
    case 0:
        return index < 40 ? kOfficerRank : 3;
    case 1:
    case 2:
        return 3;
    case 3:
    case 4:
    case 5:
        return 2;
    default:
        return kLowestRank;
    }
}

/// Every third online, the others last seen minutes to days ago.
int lastOnline(Player& player, int index) {
    // Zero stands for online. The modulo binds before the subtraction: index 50 gives 395,950 %
    // 345,600 = 50,350, so that member was last seen 50,470 seconds ago, about 14 hours.
    return index % 3 == 0 ? 0 : player.now() - 120 - index * 7'919 % (4 * kDay);
}

/// The least power of a member drawn for an alliance.
constexpr int64_t kLeastDrawnPower = 10'000;

/// Shares out the alliance's power among its members, in the measure of the powers they were drawn with, so that they
/// add up to it; `total` leaves out the player. Where it is too little, each keeps the least power.
void fitPowers(std::vector<GangMember>& members, int64_t total) {
    int64_t drawn = 0;
    for (const GangMember& member : members)
        drawn += member.nFP;
    // Without this the division by `drawn` could be by zero, and front() below would be called on
    // an empty list.
    if (members.empty() || drawn <= 0)
        return;
    const int64_t count = std::ssize(members);
    const bool isRoomy = total >= kLeastDrawnPower * count;
    int64_t given = 0;
    for (GangMember& member : members) {
        // The product is taken in 64 bits, as `total` is, and the division rounds down. With a
        // total of 100,000 and drawn powers of 1,000,000 and 2,000,000, the shares are 33,333 and
        // 66,666; the 1 left over makes the first 33,334.
        member.nFP = isRoomy ? static_cast<int>(total * member.nFP / drawn) : kLeastDrawnPower;
        given += member.nFP;
    }
    // The rounding's remainder goes to the first, the leader where he is drawn.
    if (isRoomy)
        members.front().nFP += static_cast<int>(total - given);
}

/// Without the player: as many as the summary counts besides him.
std::vector<GangMember> drawnMembers(Player& player, const AlianceMainInfo& alliance, bool isOwn) {
    const auto& basic = player.basic();
    // The summary counts the player in his own alliance, so one place is left for him. The lower
    // bound of zero matters because a negative count would become a huge size.
    const size_t total = static_cast<size_t>(std::max(0, alliance.nMemNum - (isOwn ? 1 : 0)));
    std::vector<GangMember> members;
    // Takes a member only while there is room and while neither his id nor his name is in use, by
    // another member or by the player. Both have to be unique: requests find members by id, and
    // posts find their holders by name. When the player leads the alliance, this is also what
    // keeps him out of the list.
    const auto add = [&](GangMember member) {
        const bool isTaken = std::ranges::any_of(members, [&](const GangMember& other) {
            return other.pid == member.pid || other.strName == member.strName;
        });
        if (members.size() < total && !isTaken && member.pid != basic.pid && member.strName != basic.strName) {
            member.stIcon = portraitOf(member.pid);
            members.push_back(std::move(member));
        }
    };
    // Seeding from the alliance's id makes each call repeat the same sequence. The arguments of
    // add() are drawn before it decides, so a refused member still uses up his numbers; adding,
    // dropping or reordering a draw changes those that come after it.
    std::mt19937 rng(static_cast<unsigned>(alliance._id) * 31 + 7);
    const auto somewhere = [&] {
        std::uniform_int_distribution<int> side(1, kKingdomSide - 1);
        return side(rng) * 10'000 + side(rng);
    };
    // These powers serve as weights, since fitPowers rescales them at the end. An R3 gets from
    // 750,000 to 1,149,999.
    const auto power = [&](int rank) { return 250'000 * rank + static_cast<int>(rng() % 400'000); };

    // The leader comes first because fitPowers gives the rounding remainder to the front of the
    // list. After him the order is one of precedence: once the count is reached, later candidates
    // are dropped.
    add({.pid = alliance.nLeardPid,
         .nPos = somewhere(),
         .nFP = power(kLeaderRank) * 2,
         .nR = kLeaderRank,
         .strName = alliance.strLeader});
    for (const auto& career : alliance.careerInfos.vCareers)
        if (!career.strName.empty())
            add({.pid = drawnId(alliance._id, career.nCareerType),
                 .nPos = somewhere(),
                 .nFP = power(kOfficerRank),
                 .nR = kOfficerRank,
                 .nOnlineTime = lastOnline(player, career.nCareerType),
                 .strName = career.strName});

    std::vector<RMap_Ship> bases;
    visitKingdom(player, {.base = [&](const RMap_Ship& base) {
                     if (base.nGangID == alliance._id)
                         bases.push_back(base);
                 }});
    // Nearest to the player's base first, so that when there are more bases than places, it is the
    // far ones that are left out.
    std::ranges::sort(bases, {}, [&](const RMap_Ship& base) { return distance(basic.nBasePos, base.nPos); });
    for (int index = 0; const RMap_Ship& base : bases) {
        // A member with a base keeps the base's id, by which memberLevel finds his real level. The
        // rank takes index + 1, because index 0 would make the nearest base an officer.
        add({.pid = base.nID,
             .nPos = base.nPos,
             .nFP = base.nLevel * 40'000,
             .nR = drawnRank(index + 1),
             .nOnlineTime = lastOnline(player, index),
             .strName = base.sName});
        ++index;
    }
    // Fills the places still open. A candidate refused for his name costs an index, and the loop
    // ends with the alliance's range of ids, so a very large alliance can come out shorter than
    // its count.
    for (int index = kFirstDrawnIndex; members.size() < total && index < kIdsPerAlliance; ++index) {
        const int rank = drawnRank(index);
        add({.pid = drawnId(alliance._id, index),
             .nPos = somewhere(),
             .nFP = power(rank),
             .nR = rank,
             .nOnlineTime = lastOnline(player, index),
             .strName = kingdomMap::neighbourName(rng)});
    }
    // The player's own power is part of the alliance's, so it is taken off before the rest is
    // shared among the others.
    fitPowers(members, alliance.nFP - (isOwn ? powerPartsOf(player).total() : 0));
    return members;
}

/// What the account keeps of its alliance's members once it has changed them, else those drawn for it.
std::vector<GangMember> keptRoster(Player& player, const AlianceMainInfo& alliance) {
    const Json& kept = allianceNote(player, kRostersNote)[std::to_string(alliance._id)];
    // Tests for an array and not for entries: a roster that was kept empty, after the last member
    // was removed, stays empty and is not drawn anew.
    if (!kept.isArray())
        return drawnMembers(player, alliance, true);
    std::vector<GangMember> members;
    for (const Json& member : kept.items())
        members.push_back(fromJson<GangMember>(member));
    return members;
}

// Replaces the whole kept roster of the alliance the player is in now. From then on keptRoster
// reads this list and no longer draws one, so a caller has to pass all the members, not just the
// changed ones.
void keepRoster(Player& player, const std::vector<GangMember>& members) {
    Json all = Json::array();
    for (const GangMember& member : members)
        all.push(toJson(member));
    allianceNote(player, kRostersNote).set(std::to_string(player.basic().nGangID), std::move(all));
}

// Finds the post by the holder's name, as the summary keeps no id for him. A vacant post has an
// empty name, so without the check for one an empty name would match the first vacant post.
int postHeldBy(const AlianceMainInfo& alliance, const std::string& name) {
    for (const auto& career : alliance.careerInfos.vCareers)
        if (!name.empty() && career.strName == name)
            return career.nCareerType;
    return GANG_CAREER_NULL;
}

// The player's own alliance, as he acts on it.

struct Own {
    // Both fields are working copies. A change to them is lost unless keepAlliance or keepRoster
    // follows.
    AlianceMainInfo alliance;
    std::vector<GangMember> members;

    // The reference points into `members` and does not outlive an insertion or removal there. The
    // roster leaves the player out, so a request that names his own id is refused like one for an
    // unknown id.
    GangMember& member(int pid) {
        const auto found = std::ranges::find(members, pid, &GangMember::pid);
        require(found != members.end(), ErrorCode::InvalidRequest);
        return *found;
    }
};

// The common start of the changes to an alliance: it refuses a player without one, or one whose
// alliance has no summary, before anything is altered.
Own own(Player& player) {
    const int gangID = player.basic().nGangID;
    require(gangID > 0, ErrorCode::NotPossibleNow);
    auto alliance = allianceSummary(player, gangID);
    require(alliance.has_value(), ErrorCode::NotPossibleNow);
    std::vector<GangMember> members = keptRoster(player, *alliance);
    return {std::move(*alliance), std::move(members)};
}

// The id says whose value changes: the alliance's for its own figures, a player's for the rank or
// the removal of a member.
void sendNumber(Player& player, int code, int id, int value) {
    player.send(SCPlayerInfoChange{.vItems = {{code, static_cast<uint32_t>(id), static_cast<uint32_t>(value)}}});
}

void sendText(Player& player, int code, int id, const std::string& value) {
    player.send(SCPlayerInfoChange{.vStrs = {{.nId = id, .nType = code, .sChangeTo = value}}});
}

/// Puts a holder into a post, or vacates it, and tells the client of the post.
void setPost(Player& player, AlianceMainInfo& alliance, int post, const std::string& holder) {
    auto& careers = alliance.careerInfos.vCareers;
    auto found = std::ranges::find(careers, post, &AlianceCareerItemInfo::nCareerType);
    if (found == careers.end()) {
        careers.push_back({.nCareerType = post});
        // Taken afresh, because push_back may move the elements and leave the earlier iterator
        // invalid.
        found = careers.end() - 1;
    }
    found->strName = holder;
    // The codes of the posts follow one another, so post 1 uses the first code itself and post 3
    // the one two above it.
    sendText(player, GALIANCE_CAREER_1_CHANGE + post - 1, alliance._id, holder);
}

// Clears the posts in the summary at hand and tells the client, but stores nothing; the callers do
// that with keepAlliance once their other changes are made.
void vacatePostsOf(Player& player, AlianceMainInfo& alliance, const std::string& name) {
    for (int post = 1; post <= kPosts; ++post)
        if (postHeldBy(alliance, name) == post)
            setPost(player, alliance, post, "");
}

// Like the posts, the count changes just in the summary passed in until the caller keeps it.
void setMemberCount(Player& player, AlianceMainInfo& alliance, int count) {
    alliance.nMemNum = static_cast<int16_t>(count);
    sendNumber(player, GALIANCE_CURRENT_MEMBER_CHANGE, alliance._id, count);
}

// Stores a key with its values instead of a finished sentence, and bJson marks the text as such.
// The names in the values are copies, so an entry still reads the same after the member has gone.
void log(Player& player, int kind, std::string_view key, Json values) {
    const GangOptItem entry{.text = Json::object({{"key", key}, {"values", std::move(values)}}).dump(),
                            .nType = kind,
                            .nTime = player.now(),
                            .bJson = 1};
    Json& logs = allianceNote(player, kLogNote);
    const std::string id = std::to_string(player.basic().nGangID);
    // The first entry finds no array yet and starts one. Entries are appended, which leaves the
    // stored list oldest first; logPage relies on that when it reverses it.
    Json kept = logs[id].isArray() ? logs[id] : Json::array();
    kept.push(toJson(entry));
    logs.set(id, std::move(kept));
}

void changeRank(Player& player, const CSGangRankOperReq& request) {
    Own alliance = own(player);
    GangMember& member = alliance.member(request.pid);
    const int actor = player.basic().nGangRLevel;
    require(rules::mayChangeRank(actor, member.nR, request.nR), ErrorCode::NotPossibleNow);
    // Compared before the rank is overwritten. From R2 to R3 this is true; one line later it would
    // compare 3 with 3 and log a demotion.
    const bool isPromotion = request.nR > member.nR;
    member.nR = request.nR;
    keepRoster(player, alliance.members);
    log(player, kRankKind, isPromotion ? "alliance_log_promote" : "alliance_log_demote",
        Json::array({player.basic().strName, member.strName, request.nR}));
    player.send(SCGangRankOperResp{.pid = member.pid, .nRChangeTo = request.nR});
}

/// The appointee leaves any post that he held and becomes an officer; whoever held the post goes back to R1.
void appoint(Player& player, const CSSetGangCareerReq& request) {
    Own alliance = own(player);
    require(rules::mayAppoint(player.basic().nGangRLevel), ErrorCode::NotPossibleNow);
    require(request.nCareerType >= 1 && request.nCareerType <= kPosts, ErrorCode::InvalidRequest);
    GangMember& appointee = alliance.member(request.pid);
    // Refuses the post that he already holds. It also guarantees that the previous holder below is
    // someone else, who can be demoted without touching the appointee.
    require(postHeldBy(alliance.alliance, appointee.strName) != request.nCareerType, ErrorCode::NotPossibleNow);
    const auto& careers = alliance.alliance.careerInfos.vCareers;
    const auto held = std::ranges::find(careers, request.nCareerType, &AlianceCareerItemInfo::nCareerType);
    // A copy of the name, since setPost below writes over the post's holder. It is empty when the
    // post is vacant or not yet listed, and then nobody is demoted.
    const std::string previous = held == careers.end() ? std::string() : held->strName;
    for (GangMember& member : alliance.members)
        if (!previous.empty() && member.strName == previous) {
            member.nR = kLowestRank;
            member.nCareer = GANG_CAREER_NULL;
        }
    // Has to come before setPost: the other way round, the search by name would find the new post
    // too and clear it at once.
    vacatePostsOf(player, alliance.alliance, appointee.strName);
    setPost(player, alliance.alliance, request.nCareerType, appointee.strName);
    appointee.nR = kOfficerRank;
    appointee.nCareer = request.nCareerType;
    // Ranks are in the roster and the holders of posts in the summary, so an appointment needs
    // both calls.
    keepRoster(player, alliance.members);
    keepAlliance(player, alliance.alliance);
    log(player, kRankKind, "alliance_log_post" + std::to_string(request.nCareerType),
        Json::array({player.basic().strName, appointee.strName}));
    player.send(SCSetGangCareerResp{.pid = appointee.pid, .nCareerType = request.nCareerType});
}

void kick(Player& player, const CSGangMgrKickingReq& request) {
    Own alliance = own(player);
    // A copy, not a reference: the element is erased two lines on, while the name and id are still
    // needed for the posts, the log and the answer.
    const GangMember member = alliance.member(request.nPid);
    require(rules::mayKick(player.basic().nGangRLevel, member.nR), ErrorCode::NotPossibleNow);
    std::erase_if(alliance.members, [&](const GangMember& one) { return one.pid == member.pid; });
    vacatePostsOf(player, alliance.alliance, member.strName);
    setMemberCount(player, alliance.alliance, alliance.alliance.nMemNum - 1);
    keepRoster(player, alliance.members);
    keepAlliance(player, alliance.alliance);
    log(player, kJoinedKind, "alliance_log_kick", Json::array({player.basic().strName, member.strName}));
    player.send(SCGangMgrKickingResp{.nOk = 1, .nPid = member.pid});
}

/// The new leader gives up any post; the old one becomes R1.
void transfer(Player& player, const CSGangMgrTtransferReq& request) {
    Own alliance = own(player);
    // A reference, because the player's own rank is written further down.
    auto& basic = player.basic();
    require(rules::mayTransfer(basic.nGangRLevel), ErrorCode::NotPossibleNow);
    GangMember& leader = alliance.member(request.nPid);
    leader.nR = kLeaderRank;
    leader.nCareer = GANG_CAREER_NULL;
    vacatePostsOf(player, alliance.alliance, leader.strName);
    alliance.alliance.nLeardPid = leader.pid;
    alliance.alliance.strLeader = leader.strName;
    sendNumber(player, GALIANCE_nLeardPid, alliance.alliance._id, leader.pid);
    sendText(player, GALIANCE_LEADER_NAME_CHANGE, alliance.alliance._id, leader.strName);
    // The old leader is the player himself, who is not in the roster, so his rank is set in his
    // account and sent under his own id.
    basic.nGangRLevel = kLowestRank;
    sendNumber(player, GANG_RLEVEL, basic.pid, kLowestRank);
    keepRoster(player, alliance.members);
    keepAlliance(player, alliance.alliance);
    log(player, kRankKind, "alliance_log_leader", Json::array({basic.strName, leader.strName}));
    player.send(SCGangMgrTtransferResp{.nOk = 1, .nPid = leader.pid});
}

// The log: what the player's account has done, newest first, over entries drawn for the alliance before it.

GangOptItem drawnEntry(int index, int anchor) {
    constexpr const char* kNames[] = {"Juno Ashby", "Oren Vale",   "Mira Sollen", "Dax Hollin",
                                      "Lyra42",     "Tamsin Hale", "Rhee Calder", "Jory Anselm"};
    const auto name = [&](int shift) { return kNames[(index + shift) % std::size(kNames)]; };
    // Times fall with the index, so the drawn entries are newest first. Index 5 lies 27,000 +
    // 1,685 = 28,685 seconds before the anchor and index 6 lies 32,400 + 222 = 32,622. The varying
    // part stays below 1,800, too little to swap two neighbours.
    const int time = anchor - index * 5'400 - index * 337 % 1'800;
    const auto json = [&](int kind, std::string_view key, Json values) {
        return GangOptItem{.text = Json::object({{"key", key}, {"values", std::move(values)}}).dump(),
                           .nType = kind,
                           .nTime = time,
                           .bJson = 1};
    };
    switch (index % 7) {
    case 0:
        return json(kJoinedKind, "alliance_log_join", Json::array({name(0)}));
    case 1:
        return json(kAttackKind, "alliance_log_attack", Json::array({name(1), "Vask Morrow"}));
    case 2:
        // The two names are three apart in a list of eight, so nobody promotes himself. The rank
        // is 2 for an even index and 3 for an odd one: entry 2 names R2, entry 9 names R3.
        return json(kRankKind, "alliance_log_promote", Json::array({name(2), name(5), 2 + index % 2}));
    case 3:
        return json(kAnnouncementKind, "alliance_log_announce", Json::array({name(3)}));
    case 4:
        return json(kJoinedKind, "alliance_log_leave", Json::array({name(4)}));
    case 5:
        // The one kind of drawn entry that is a plain sentence, hence without bJson.
        return {.text = "Donations to technology rose by 15% this week.", .nType = kAnnouncementKind, .nTime = time};
    default:
        return json(kAttackKind, "alliance_log_defend", Json::array({name(6), "Corvan Drey"}));
    }
}

void logPage(Player& player, const CSGetGangOptLogReq& request) {
    const int gangID = player.basic().nGangID;
    require(gangID > 0 && request.nGangId == gangID, ErrorCode::NotPossibleNow);
    // Each note is read before the next is made, which may move it.
    const std::string key = std::to_string(gangID);
    // The time of the first look is stored and used from then on. If the drawn entries were
    // counted back from the present, their times would shift with each request, and between the
    // pages of one reading.
    Json& anchors = allianceNote(player, kLogAnchorNote);
    if (!anchors.contains(key))
        anchors.set(key, player.now());
    const int anchor = anchors[key].asInt();
    const Json& sizes = allianceNote(player, kLogSizesNote);
    const int drawn = sizes.contains(key) ? sizes[key].asInt() : kDrawnLogEntries;

    std::vector<GangOptItem> entries;
    for (const Json& entry : allianceNote(player, kLogNote)[key].items())
        entries.push_back(fromJson<GangOptItem>(entry));
    // The kept entries are stored oldest first and the drawn ones are made newest first, so the
    // reversal has to happen before the drawn ones are appended.
    std::ranges::reverse(entries);
    for (int index = 0; index < drawn; ++index)
        entries.push_back(drawnEntry(index, anchor));

    SCGetGangOptLogResp answer;
    // A negative skip counts as zero, and a page holds at most 50 entries. With 63 entries, a skip
    // of 20 and a count of 80, the page covers indexes 20 to 62, which is 43 entries; a skip
    // beyond the end gives an empty page.
    const int from = std::max(request.nSkip, 0);
    for (int index = from; index < std::ssize(entries) && index < from + std::clamp(request.nCnt, 0, 50); ++index)
        answer.log.vInfo.push_back(entries[static_cast<size_t>(index)]);
    // Oldest first within the page, as the server stores them: the client orders them.
    std::ranges::reverse(answer.log.vInfo);
    player.send(std::move(answer));
}

// The ranking: what each member has donated and earned, drawn from his id and the period, the player's honor his own.

void ranking(Player& player, const CSGetGangPointAndHonorRankReq& request) {
    const auto& basic = player.basic();
    require(basic.nGangID > 0, ErrorCode::NotPossibleNow);
    const int period = request.nRankType;
    require(period == EVERYDAY_GANGAPOIT_HONOR_RANKINGS || period == SEVENDAYS_GANGAPOIT_HONOR_RANKINGS ||
                period == HISTORY_GANGAPOIT_HONOR_RANKINGS,
            ErrorCode::InvalidRequest);
    // The whole history is reckoned as 90 days of donations.
    const int days = period == EVERYDAY_GANGAPOIT_HONOR_RANKINGS    ? 1
                     : period == SEVENDAYS_GANGAPOIT_HONOR_RANKINGS ? 7
                                                                    : 90;
    SCGetGangPointAndHonorRankResp answer{.nNextRefreshTime = static_cast<int>(nextMidnight(player))};
    for (const GangMember& member : allianceMembers(player, basic.nGangID)) {
        // The figures follow from the id and the period, so the ranking is the same each time it
        // is opened.
        const int seed = member.pid % 9'973;
        // Some donate only now and then.
        const int donatingDays = days == 1 ? seed % 3 == 0 : std::max(1, days * (seed % 5 + 1) / 5);
        // For seed 7 over seven days, 7 * 3 / 5 gives 4 donating days, each worth 259 + 100 = 359
        // points, so 1,436 points and 359 honor. Over one day 7 is not divisible by 3, which gives
        // no points.
        const int points = donatingDays * (seed * 37 % 900 + 100);
        int honor = points / 4;
        // For the player the history shows the honor he really has, and the shorter periods never
        // show more than that.
        if (member.pid == basic.pid)
            honor = period == HISTORY_GANGAPOIT_HONOR_RANKINGS ? basic.nGangHonor : std::min(honor, basic.nGangHonor);
        // Members without points are left out of the list, the player included.
        if (points > 0)
            answer.vRankDisplayArray.push_back({.nPid = member.pid,
                                                .strName = member.strName,
                                                .stIcon = member.stIcon,
                                                .nGangPoint = points,
                                                .nHonor = honor});
    }
    // Stable, so members with equal points keep the order of the member list.
    std::ranges::stable_sort(answer.vRankDisplayArray, std::greater(), &MemberPointAndHonorDisplay::nGangPoint);
    player.send(std::move(answer));
}

void addMember(Player& player, Arguments& args) {
    Own alliance = own(player);
    const std::string name = args.word();
    // The upper bound is the officers' rank, so this command cannot make a second leader. Without
    // a rank the member is R1.
    const int rank = std::clamp(args.isEmpty() ? kLowestRank : args.integer(), kLowestRank, kOfficerRank);
    const bool isOffline = args.take("offline");
    const int lastSeen = isOffline ? player.now() - 3 * 3600 : 0;
    // One of that name already there takes the rank and the state.
    if (const auto found = std::ranges::find(alliance.members, name, &GangMember::strName);
        found != alliance.members.end()) {
        found->nR = rank;
        found->nOnlineTime = lastSeen;
        return keepRoster(player, alliance.members);
    }
    // Looks for the first index whose id is free, since the drawn members use the same range. An
    // id can come back into use after its member has left.
    int index = kFirstDrawnIndex;
    while (std::ranges::any_of(alliance.members,
                               [&](const GangMember& one) { return one.pid == drawnId(alliance.alliance._id, index); }))
        ++index;
    const int pid = drawnId(alliance.alliance._id, index);
    // In the packed form of positions, 30,000 is three steps in the first coordinate and the index
    // is added to the second, which puts the newcomers near the player's base and apart from each
    // other.
    alliance.members.push_back({.pid = pid,
                                .nPos = player.basic().nBasePos + 30'000 + index,
                                .nFP = 1'000'000 + index * 1'000,
                                .stIcon = portraitOf(pid),
                                .nR = rank,
                                .nOnlineTime = lastSeen,
                                .strName = name});
    setMemberCount(player, alliance.alliance, alliance.alliance.nMemNum + 1);
    keepRoster(player, alliance.members);
    keepAlliance(player, alliance.alliance);
    log(player, kJoinedKind, "alliance_log_join", Json::array({name}));
}

/// A member leaves of his own accord, as the other members hear of it.
void memberLeaves(Player& player, Arguments& args) {
    Own alliance = own(player);
    const std::string name = args.word();
    const auto found = std::ranges::find(alliance.members, name, &GangMember::strName);
    require(found != alliance.members.end(), ErrorCode::InvalidRequest);
    // Copied before the erase, which invalidates `found`; the name and id are used afterwards.
    const GangMember leaver = *found;
    alliance.members.erase(found);
    vacatePostsOf(player, alliance.alliance, leaver.strName);
    setMemberCount(player, alliance.alliance, alliance.alliance.nMemNum - 1);
    // A kick tells the client through its answer who has gone. Here there is no request to answer,
    // so the removal is sent as a change item.
    sendNumber(player, CHANG_GANG_MEM_DEL, leaver.pid, 0);
    keepRoster(player, alliance.members);
    keepAlliance(player, alliance.alliance);
    log(player, kJoinedKind, "alliance_log_leave", Json::array({leaver.strName}));
}

/// The power of the player's own alliance is its members', his own among them: it follows his power and what becomes of
/// the members.
void followAlliancePower(Player& player) {
    const int gangID = player.basic().nGangID;
    if (gangID <= 0)
        return;
    auto alliance = allianceSummary(player, gangID);
    if (!alliance)
        return;
    // Summed in 64 bits and then capped at the largest int, the type of the stored power, so a
    // very strong alliance stops at that value instead of wrapping round.
    int64_t power = powerPartsOf(player).total();
    for (const GangMember& member : keptRoster(player, *alliance))
        power += member.nFP;
    const int total = static_cast<int>(std::min<int64_t>(power, std::numeric_limits<int>::max()));
    // Stops here when nothing has changed; otherwise each run would store the summary and send the
    // client the same power again.
    if (total == alliance->nFP)
        return;
    alliance->nFP = total;
    keepAlliance(player, *alliance);
    sendNumber(player, GALIANCE_POWER_CHANGE, gangID, total);
}

void allianceMembersFeature(Features& features) {
    features.derive(followAlliancePower);
    features.onRequest(changeRank);
    features.onRequest(appoint);
    features.onRequest(kick);
    features.onRequest(transfer);
    features.onRequest(logPage);
    features.onRequest(ranking);
    features.command("alliance-member NAME [RANK] [offline]", addMember);
    features.command("alliance-member-leaves NAME", memberLeaves);
    // A negative count is stored as zero, which leaves just the entries that the player's own
    // account has logged.
    features.command("alliance-log COUNT", [](Player& player, Arguments& args) {
        requireAlliance(player);
        allianceNote(player, kLogSizesNote).set(std::to_string(player.basic().nGangID), std::max(0, args.integer()));
    });
}
REGISTER_FEATURE(allianceMembersFeature);

} // namespace

std::vector<GangMember> allianceMembers(Player& player, int gangID) {
    const auto alliance = allianceSummary(player, gangID);
    if (!alliance)
        return {};
    const auto& basic = player.basic();
    // Another alliance is drawn at full count, with no place left for the player, and nothing of
    // it is stored.
    if (basic.nGangID != gangID)
        return drawnMembers(player, *alliance, false);

    std::vector<GangMember> members{{.pid = basic.pid,
                                     .nPos = basic.nBasePos,
                                     .nFP = basic.nFP,
                                     .stIcon = basic.stIcon,
                                     .nR = basic.nGangRLevel,
                                     .strName = basic.strName}};
    for (GangMember& member : keptRoster(player, *alliance)) {
        // A player who has come to lead it leaves no other leader.
        if (member.nR == kLeaderRank && alliance->nLeardPid == basic.pid)
            member.nR = kOfficerRank;
        members.push_back(std::move(member));
    }
    // The posts in the summary decide: whatever career the roster has kept is overwritten here, so
    // list and summary cannot disagree about a post.
    for (GangMember& member : members)
        member.nCareer = postHeldBy(*alliance, member.strName);
    return members;
}

std::optional<FoundMember> findMember(Player& player, int pid) {
    // Reverses drawnId: 6,002,410 less 6,000,000, divided by 200, is 12. Smaller ids cannot have
    // been drawn and give 0, which the loop skips.
    const int drawnBy = pid >= kFirstMember ? (pid - kFirstMember) / kIdsPerAlliance : 0;
    // The player's own alliance is searched first, and also for ids outside the drawn range, as
    // its members may have come from bases on the map.
    for (const int gangID : {player.basic().nGangID, drawnBy}) {
        if (gangID == 0)
            continue;
        const auto members = allianceMembers(player, gangID);
        if (const auto found = std::ranges::find(members, pid, &GangMember::pid); found != members.end())
            return FoundMember{.gangID = gangID, .member = *found};
    }
    return std::nullopt;
}

// Without a base on the map the level follows from the id and lies between 10 and 25: for
// 6,002,410 the remainder by 16 is 10, which gives level 20 each time.
int memberLevel(Player& player, int pid) {
    constexpr int kLowest = 10, kSpread = 16;
    int level = kLowest + pid % kSpread;
    visitKingdom(player, {.base = [&](const RMap_Ship& base) {
                     if (base.nID == pid)
                         level = base.nLevel;
                 }});
    return level;
}

} // namespace brim::server
