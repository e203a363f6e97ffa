// The kingdom's alliances: finding, founding, joining and leaving one, and the players who may be invited; their boards
// are in allianceBoards.cpp and their store in allianceStore.cpp. The alliances themselves are drawn alike for
// everyone; what the player has done to them is kept in the account's notes, so that each account sees its own kingdom.

#include "devserver/features/alliance.h"
#include "devserver/features/allianceLife.h"
#include "devserver/features/allianceSettings.h"
#include "devserver/features/throne.h"

#include <random>

#include "app/rules/commander.h"
#include "app/rules/effects.h"
#include "app/util/parameters.h"
#include "devserver/core/Changes.h"
#include "devserver/core/Feature.h"
#include "devserver/features/kingdomSeed.h"
#include "devserver/features/territory.h"
#include "protocol/ProtocolConst.h"
#include "protocol/alliance.h"
#include "protocol/change.h"
#include "protocol/json.h"
#include "tables/alliance_languages_alliancelanguage.h"
#include "tables/alliance_rank_rights_rights.h"
#include "tables/nation_flags.h"
#include "tables/player_protrait_potrait.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;
using kingdomMap::kAlliances;

// Ids of the drawn alliances run from here without a gap, 2001 to 2400. They have to stay below
// kFirstFounded, or a newly founded alliance could get an id that a drawn one already has.
constexpr int kFirstDrawn = 2001;
constexpr int kDrawnCount = 400;
/// Drawn alliances whose statues have had salutes.
constexpr int kSaluted = 300;
// The lowest id that founding hands out. The counter in the account's notes moves up from here.
constexpr int kFirstFounded = 5001;
// Players without an alliance have the pids 3,000,001 to 3,000,300. invite and lonerById recognise
// them by this range alone, so it must not overlap the leaders' pids.
constexpr int kFirstLoner = 3'000'001;
constexpr int kLonerCount = 300;
constexpr int kFirstLeader = 4'000'001;
/// Each message of summaries stays well inside a frame.
constexpr size_t kSummariesPerMessage = 150;
constexpr int kRecommended = 20;
constexpr int kLeaderRank = 5;
// The lowest rank that may invite; ranks run from 1 to kLeaderRank.
constexpr int kInviterRank = 3;
constexpr int kCommandCenter = 6;
constexpr int kMaxAlliancePoints = 400'000;
constexpr int kFirstAllianceCredits = 200;
/// Moves the base next to the alliance's leader.
constexpr int kRelocationItem = 14003;

// The tag of alliances from madeForPlayer, and the fallback in ownAllianceTag when the player's
// alliance has no summary.
const std::string kOwnTag = "ORB";
// Key of the note that maps an alliance's id, as text, to its whole summary. An entry here takes
// precedence over the drawn alliance of the same id. These keys name stored data, so renaming one
// cuts accounts off from what they have saved under it.
const std::string kAlliancesNote = "alliances";
const std::string kPointsNote = "alliancePoints";
// Holds a plain number, the last id given out, unlike the two notes above, which are objects keyed
// by alliance id.
const std::string kLastFoundedNote = "lastFoundedAlliance";

// The drawn names are computed from positions in these two lists, so adding, removing or moving a
// word renames alliances that players have already seen.
constexpr const char* kAdjectives[] = {"Crimson", "Silent", "Solar",    "Frost",   "Ember", "Astral",
                                       "Azure",   "Golden", "Shadow",   "Radiant", "Storm", "Hollow",
                                       "Prime",   "Cobalt", "Obsidian", "Scarlet"};
constexpr const char* kNouns[] = {"Armada",   "Legion",  "Covenant", "Wardens", "Corsairs",  "Syndicate",
                                  "Dominion", "Order",   "Pact",     "Raiders", "Sentinels", "Concord",
                                  "Drift",    "Expanse", "Heralds",  "Comets"};
/// Names in the alliance's own script, for some that declare these languages.
constexpr std::pair<const char*, const char*> kNativeNames[] = {
    {"ar", "فرسان_النجوم"}, {"ar", "درع_المجرة"}, {"th", "กองเรือดาว"}, {"th", "อัศวินจักรวาล"}, {"cn", "星河舰队"},
    {"cn", "银河守望"},     {"tw", "星際聯盟"},   {"ja", "銀河艦隊"},  {"ko", "은하함대"},   {"ru", "Звёздный_Легион"},
};
// The last one is empty on purpose of variety: a drawn alliance whose index leaves 4 when divided
// by 5 has no declaration.
constexpr const char* kSlogans[] = {
    "Active every day. Rallies at 20:00, help requests answered within the hour.",
    "Friendly alliance for builders and gatherers. No power requirement, just be kind.",
    "We hold the north ridge. Fighters wanted for the throne war.",
    "Daily donations to technology, weekly store restocks.",
    "",
};
// Within the six characters that the settings take for a title.
constexpr const char* kRankTitles[] = {"Cadet", "Pilot", "Major", "Warden", "Leader"};
constexpr const char* kOfficers[] = {"Juno Ashby", "Rhee Calder", "Noor Vance", "Sela Whit"};
// Paired by index arithmetic in drawnAlliances, which takes each list's own length, so the two may
// differ in size.
constexpr int kJoinLevels[] = {6, 12, 15, 18, 25};
constexpr int kJoinPowers[] = {50'000, 200'000, 800'000, 2'000'000, 6'000'000};

// Wraps the index round the rows. The rows must not be empty, since the remainder by zero is
// undefined; callers test for that first and use a default.
template <class Row>
const Row& cycled(std::span<const Row> rows, size_t index) {
    return rows[index % rows.size()];
}

// The titles go in from rank 1 to rank 5, so the position in the list is the rank minus one.
GangRNames rankTitles() {
    GangRNames titles;
    for (const char* title : kRankTitles)
        titles.vRame.push_back({title});
    return titles;
}

// Posts are numbered from 1 and the names from 0, hence the shift. The loop's 4 has to match the
// number of names in kOfficers.
AlianceCareerInfo officers() {
    AlianceCareerInfo posts;
    for (int post = 1; post <= 4; ++post)
        posts.vCareers.push_back({.nCareerType = post, .strName = kOfficers[post - 1]});
    return posts;
}

/// The four posts, none of them held yet.
AlianceCareerInfo vacantPosts() {
    // The four entries are there even without holders, so code that looks for a post by its type
    // finds it.
    AlianceCareerInfo posts;
    for (int post = 1; post <= 4; ++post)
        posts.vCareers.push_back({.nCareerType = post});
    return posts;
}

/// The six of the map, and the drawn ones behind them, before anything the player has done.
const std::vector<AlianceMainInfo>& drawnAlliances() {
    // Built at the first call and then shared by every account, so it must stay unchanged. What a
    // player alters is saved as a copy in the notes by keep.
    static const std::vector<AlianceMainInfo> all = [] {
        std::vector<AlianceMainInfo> alliances;
        const auto languages = table::alliance_languages_alliancelanguage::rows();
        const auto flags = table::nation_flags::rows();
        // Read with the same index as kAlliances, so a further alliance on the map needs a further
        // pair here.
        constexpr std::pair<const char*, const char*> kSeededPlaces[] = {{"en", "US"}, {"de", "DE"}, {"ar", "SA"},
                                                                         {"th", "TH"}, {"cn", "CN"}, {"ru", "RU"}};
        for (size_t i = 0; i < kAlliances.size(); ++i) {
            const auto& seed = kAlliances[i];
            // With six alliances the members go from 40 to 75 of 100, so each has room. The index
            // is unsigned: a tenth entry would make 48 - 9 * 6 wrap round instead of going
            // negative.
            alliances.push_back({._id = seed.id,
                                 .nMemMax = 100,
                                 .nMemNum = static_cast<int16_t>(40 + i * 7),
                                 .nFP = static_cast<int>(9'000'000 - i * 900'000),
                                 .sLanguage = kSeededPlaces[i].first,
                                 .country = kSeededPlaces[i].second,
                                 .stGangName = rankTitles(),
                                 .nIcon = kingdomMap::allianceBadge(i),
                                 .strName = seed.name,
                                 .sShortName = seed.tag,
                                 .strDeclare = kSlogans[i % std::size(kSlogans)],
                                 .strLeader = seed.leader,
                                 .nLeardPid = kFirstLeader + static_cast<int>(i),
                                 .nMobaiToday = static_cast<int16_t>(48 - i * 6),
                                 .nMobaiSum = 6400 - static_cast<int>(i) * 700,
                                 .careerInfos = officers(),
                                 .nTileNum = static_cast<int16_t>(144 + i * 25)});
        }
        // The fixed seed gives the same leaders at each start of the server. The names are drawn
        // in index order from this one generator, so an extra draw in the loop would change the
        // leaders of the alliances after it.
        std::mt19937 rng(1107);
        // Counts how often a native name was considered, so that it is given out once. The first
        // alliance with "ar" takes the first Arabic name; for the second that count is no longer
        // 0, so it takes the other; the third gets an English name.
        std::map<std::string, int> nativeUsed;
        for (int i = 0; i < kDrawnCount; ++i) {
            const std::string language(languages.empty() ? "en" : cycled(languages, static_cast<size_t>(i)).id());
            std::string name;
            for (const auto& [code, native] : kNativeNames)
                if (code == language && name.empty() && nativeUsed[native]++ == 0)
                    name = native;
            if (name.empty()) {
                // There are 16 * 16 = 256 pairs of words, so the round is 0 up to index 255 and 1
                // from there on.
                const size_t round = static_cast<size_t>(i) / (std::size(kAdjectives) * std::size(kNouns));
                // Adding i / 16 shifts the nouns by one after each pass through the adjectives;
                // without it, an adjective would meet the same noun each time. Index 17 gives
                // adjective 1 and noun (1 + 17) % 16 = 2, Silent_Covenant.
                name = fmt::format("{}_{}", kAdjectives[i % std::size(kAdjectives)],
                                   kNouns[(i / std::size(kAdjectives) + i) % std::size(kNouns)]);
                // The second round repeats the pairs of the first, and the number keeps the names
                // apart: index 273 is again adjective 1 and noun 290 % 16 = 2, so it becomes
                // Silent_Covenant_2.
                if (round > 0)
                    name += fmt::format("_{}", round + 1);
            }
            // The tag is made from the English words even when the name is a native one, so it
            // stays in Latin letters: Silent and Covenant give SIC.
            const std::string adjective = kAdjectives[i % std::size(kAdjectives)];
            const std::string noun = kNouns[(i / std::size(kAdjectives) + i) % std::size(kNouns)];
            // Room for 50 to 100 members, by the index.
            const int most = 50 + i % 6 * 10;
            // One in five is full, which gives the search something to leave out and join
            // something to refuse. The others stay below their limit: index 7 has room for 60 and
            // holds 7 * 37 % 60 = 19. The lower bound of 1 avoids an alliance without members.
            const int held = i % 5 == 0 ? most : std::max(1, i * 37 % most);
            // The step of 7 spreads neighbouring indices over the table. Some alliances then lose
            // their country and some get ZZ, so that clients meet such values too; index 34 is
            // cleared (34 % 29 = 5) and index 7 becomes ZZ.
            std::string country(flags.empty() ? "" : cycled(flags, static_cast<size_t>(i) * 7).id());
            if (i % 29 == 5)
                country.clear();
            else if (i % 31 == 7)
                country = "ZZ";
            // Power falls by 17,000 an index, but the added part reaches up to 49,999, so the
            // order by power is not quite the order of ids. The last one, index 399, still has
            // 1,226,681. The sum of salutes drops by at least 2 from one index to the next (2000,
            // 1992, 1984, 1981), so the saluted ones have no ties among themselves.
            AlianceMainInfo alliance{._id = kFirstDrawn + i,
                                     .nMemMax = static_cast<int16_t>(most),
                                     .nMemNum = static_cast<int16_t>(held),
                                     .nFP = 8'000'000 - i * 17'000 + i * 7919 % 50'000,
                                     .sLanguage = language,
                                     .country = country,
                                     .stGangName = rankTitles(),
                                     .nIcon = kingdomMap::allianceBadge(static_cast<size_t>(i)),
                                     .strName = name,
                                     .sShortName = fmt::format("{}{}", adjective.substr(0, 2), noun.substr(0, 1)),
                                     .strDeclare = kSlogans[i % std::size(kSlogans)],
                                     .strLeader = kingdomMap::neighbourName(rng),
                                     .nLeardPid = kFirstLeader + 10 + i,
                                     // The statues' salutes of the first three hundred.
                                     .nMobaiToday = static_cast<int16_t>(i < kSaluted ? (kSaluted - i) % 17 : 0),
                                     .nMobaiSum = i < kSaluted ? 2000 - i * 6 - i * 7 % 5 : 0,
                                     .careerInfos = officers(),
                                     .nTileNum = static_cast<int16_t>(i * 13 % 300)};
            // The detour through unsigned char is required: toupper is undefined for a negative
            // char.
            for (char& letter : alliance.sShortName)
                letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
            // Some keep conditions; some have them stored but switched off.
            if (i % 4 == 1 || i % 4 == 3) {
                // Dividing by 4 first lets indices 5 and 7 share their conditions, level 12 and
                // power 200,000, switched on for 5 and off for 7. The i / 20 shifts the powers
                // against the levels after each full pass, so that a level meets different powers:
                // index 21 has level 6 with 200,000, index 1 has level 6 with 50,000.
                alliance.nJoinLevel = static_cast<int16_t>(kJoinLevels[i / 4 % std::size(kJoinLevels)]);
                alliance.nJoinFP = kJoinPowers[(i / 4 + i / 20) % std::size(kJoinPowers)];
                alliance.bTurnOnJoinCond = i % 4 == 1 ? 1 : 0;
            }
            alliances.push_back(std::move(alliance));
        }
        return alliances;
    }();
    return all;
}

// Looks among the shared alliances only, so founded ones and the player's changes are not found
// here; allianceSummary covers those. The pointer stays valid, because the list is not altered
// once built. Null for an unknown id.
const AlianceMainInfo* drawnAlliance(int gangID) {
    const auto& all = drawnAlliances();
    const auto found = std::ranges::find(all, gangID, &AlianceMainInfo::_id);
    return found == all.end() ? nullptr : &*found;
}

// Saves the whole summary, not a difference. From then on this account sees its copy instead of
// the drawn alliance. Nothing is sent to the client.
void keep(Player& player, const AlianceMainInfo& alliance) {
    allianceNote(player, kAlliancesNote).set(std::to_string(alliance._id), toJson(alliance));
}

// Drawn alliances that the player has changed are skipped and come in from the notes instead, so
// that none appears twice. The kept ones, with those founded or made for the player, therefore
// stand at the end of the list.
std::vector<AlianceMainInfo> everyAlliance(Player& player) {
    const Json& kept = allianceNote(player, kAlliancesNote);
    std::vector<AlianceMainInfo> all;
    for (const AlianceMainInfo& alliance : drawnAlliances())
        if (!kept.contains(std::to_string(alliance._id)))
            all.push_back(alliance);
    for (const auto& [id, alliance] : kept.members())
        all.push_back(fromJson<AlianceMainInfo>(alliance));
    return all;
}

// Case does not count, so silent_covenant is taken when Silent_Covenant exists. The player's own
// alliance is among those compared.
bool isNameTaken(Player& player, std::string_view name) {
    const auto lower = [](std::string_view text) {
        std::string folded(text);
        for (char& letter : folded)
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        return folded;
    };
    return std::ranges::any_of(everyAlliance(player),
                               [&](const AlianceMainInfo& alliance) { return lower(alliance.strName) == lower(name); });
}

GangSearchItem searchItemOf(const AlianceMainInfo& alliance) {
    return {._id = alliance._id,
            .strName = alliance.strName,
            .strDeclare = alliance.strDeclare,
            .strLeader = alliance.strLeader,
            .nMemNum = alliance.nMemNum,
            .nMemMax = alliance.nMemMax,
            .nFP = alliance.nFP,
            .nIcon = alliance.nIcon,
            .nLeardPid = alliance.nLeardPid,
            .stGangName = alliance.stGangName};
}

/// The player's summary, as the leader's record would show him.
void sendSummary(Player& player, const AlianceMainInfo& alliance) {
    player.send(SCGAlianInfoResp{.galianceInfo = {.vAliances = {alliance}}});
}

// Reads the alliance and the rank from the record, so they must be written before the call. After
// leaving, both go out as 0.
void sendMembership(Player& player) {
    const auto& basic = player.basic();
    player.send(SCPlayerInfoChange{
        .vItems = {{GANGID_CHANGE, static_cast<uint32_t>(basic.pid), static_cast<uint32_t>(basic.nGangID)},
                   {GANG_RLEVEL, static_cast<uint32_t>(basic.pid), static_cast<uint32_t>(basic.nGangRLevel)}}});
}

// Unlike the membership items, this one carries the alliance's id where those have the player's
// pid.
void sendMemberCount(Player& player, const AlianceMainInfo& alliance) {
    player.send(SCPlayerInfoChange{.vItems = {{GALIANCE_CURRENT_MEMBER_CHANGE, static_cast<uint32_t>(alliance._id),
                                               static_cast<uint32_t>(alliance.nMemNum)}}});
}

/// Takes the player into the alliance's summary, and hands it the leadership at rank 5.
AlianceMainInfo withPlayer(Player& player, AlianceMainInfo alliance, int rank) {
    // Works on a copy and saves nothing; the caller passes the result to settle.
    const auto& basic = player.basic();
    // Compares with the record as it was before the move, so this has to run before settle.
    // Otherwise the player would already look like a member and would not be counted.
    const bool wasMember = basic.nGangID == alliance._id;
    if (!wasMember)
        alliance.nMemNum = static_cast<int16_t>(alliance.nMemNum + 1);
    if (rank == kLeaderRank) {
        alliance.strLeader = basic.strName;
        // The player led this alliance and now takes a lower rank, so the leadership goes back to
        // the drawn leader, or to Oren Vale where the id is not a drawn one.
        alliance.nLeardPid = basic.pid;
    } else if (alliance.nLeardPid == basic.pid) {
        const AlianceMainInfo* drawn = drawnAlliance(alliance._id);
        alliance.strLeader = drawn ? drawn->strLeader : "Oren Vale";
        alliance.nLeardPid = drawn ? drawn->nLeardPid : kFirstLeader + 9;
    }
    return alliance;
}

// Writes the player's side and the alliance's side together, so that record and notes agree. It
// sends nothing; callers follow with sendSummary and sendMembership. Setting nJoinedGang here uses
// up the first-join gift, so join has to test it earlier.
void settle(Player& player, const AlianceMainInfo& alliance, int rank) {
    auto& basic = player.basic();
    basic.nGangID = alliance._id;
    basic.nGangRLevel = rank;
    basic.nJoinedGang = 1;
    keep(player, alliance);
}

// A summary for an id that neither the notes nor the drawn list has, as enterAlliance accepts any
// positive id. The 6 members do not include the player: withPlayer makes them 7.
AlianceMainInfo madeForPlayer(Player& player, int gangID) {
    const auto& basic = player.basic();
    return {._id = gangID,
            .nMemMax = 60,
            .nMemNum = 6,
            .nFP = 2'400'000,
            .sLanguage = "en",
            .country = basic.country,
            .stGangName = rankTitles(),
            .nIcon = 2,
            .strName = fmt::format("Orbital_Watch_{}", gangID),
            .sShortName = kOwnTag,
            .strDeclare = kSlogans[0],
            .strLeader = "Oren Vale",
            .nLeardPid = kFirstLeader + 9,
            .careerInfos = officers()};
}

// Does not ask whether the rank may leave; quit does that before calling. Without an alliance it
// does nothing, so it can be called twice.
void leaveAlliance(Player& player) {
    auto& basic = player.basic();
    if (basic.nGangID <= 0)
        return;
    // An id without a summary skips the alliance's side, and the player's record is still cleared
    // below.
    if (auto alliance = allianceSummary(player, basic.nGangID)) {
        alliance->nMemNum = static_cast<int16_t>(std::max(0, alliance->nMemNum - 1));
        if (alliance->nLeardPid == basic.pid)
            alliance->strLeader =
                alliance->careerInfos.vCareers.empty() ? "" : alliance->careerInfos.vCareers[0].strName;
        keep(player, *alliance);
        sendMemberCount(player, *alliance);
    }
    // The lookup above needs the old id, so it is cleared after that, and before sendMembership,
    // which reports what the record holds.
    basic.nGangID = 0;
    basic.nGangRLevel = 0;
    sendMembership(player);
    // No request of the old alliance's is left to help, so the base offers no help to give.
    if (basic.nNeedGangHelp != 0) {
        basic.nNeedGangHelp = 0;
        player.send(SCPlayerInfoChange{.vOnlines = {{CHANGE_nNeedGangHelp, 0}}});
    }
}

// Who may be invited: players of the kingdom without an alliance.

PlayerSearchInfo loner(int index) {
    // Seeded from the index, so the same index gives the same person at each call and nobody has
    // to be stored. That lets the search, the list and lonerById agree.
    std::mt19937 rng(static_cast<unsigned>(index) * 7 + 3);
    const auto languages = table::alliance_languages_alliancelanguage::rows();
    const auto portraits = rules::offeredPortraits();
    std::string name = kingdomMap::neighbourName(rng);
    // The drawn names may repeat; the number makes each one unique.
    name += fmt::format("_{}", index + 1);
    // Power falls with the index without ties, because the step of 9,000 exceeds the added part of
    // at most 6,999: 2,740,000 for index 0, 2,731,613 for index 1 and 50,287 for the last. One in
    // three has an online time of 0.
    return {
        .pid = kFirstLoner + index,
        .nFP = 40'000 + (kLonerCount - index) * 9'000 + index * 613 % 7'000,
        .stIcon = {.nType = ICON_TYPE_System,
                   .nIconID = portraits.empty() ? 1 : portraits[static_cast<size_t>(index) % portraits.size()]->id(),
                   .pid = kFirstLoner + index},
        .nOnlineTime = index % 3 == 0 ? 0 : index * 60,
        .strName = name,
        .language = std::string(languages.empty() ? "en" : cycled(languages, static_cast<size_t>(index) * 5).id())};
}

void recommendPlayers(Player& player, const CSRecommendPlayerToGangReq& request) {
    requireAlliance(player);
    // Positions count from 1; 0 is the first too.
    const int from = std::max(request.nBeginPs, 1) - 1;
    SCRecommendPlayerToGangResp answer;
    // At most 50 an answer, and a negative count gives none. Starting at 291 with a count of 20
    // gives indices 290 to 299, ten players. The test against kLonerCount stands first, so a huge
    // start ends the loop before the sum can overflow.
    for (int index = from; index < kLonerCount && index < from + std::clamp(request.nCnt, 0, 50); ++index)
        answer.list.vResult.push_back(loner(index));
    player.send(std::move(answer));
}

/// By name, up to the count; the default list (type 1) is the throne's candidates.
void searchPlayers(Player& player, const CSSearchPlayerReq& request) {
    constexpr int kDefaultList = 1;
    if (request.nSearchType == kDefaultList)
        return player.send(SCSearchPlayerResp{.list = {.vResult = throneCandidates(player)}});
    SCSearchPlayerResp answer;
    const auto lower = [](std::string text) {
        for (char& letter : text)
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        return text;
    };
    // Matches any part of the name without regard to case. An empty text is found in every name,
    // so it returns the first players up to the count.
    const std::string wanted = lower(request.strName);
    const int most = std::clamp(request.nSearchCnt, 0, 50);
    for (int index = 0; index < kLonerCount && std::ssize(answer.list.vResult) < most; ++index)
        if (PlayerSearchInfo one = loner(index); lower(one.strName).find(wanted) != std::string::npos)
            answer.list.vResult.push_back(std::move(one));
    player.send(std::move(answer));
}

// Confirms the invitation and records nothing: the invited player does not join.
void invite(Player& player, const CSGangInvitedToToinReq& request) {
    require(player.basic().nGangID > 0 && player.basic().nGangRLevel >= kInviterRank, ErrorCode::NotPossibleNow);
    // Only generated players without an alliance can be invited; other pids are refused.
    require(request.nPid >= kFirstLoner && request.nPid < kFirstLoner + kLonerCount, ErrorCode::InvalidRequest);
    player.send(SCGangInvitedToToinResp{.nOk = 1});
}

// Finding, founding, joining and leaving.

void recommendAlliances(Player& player, const CSRecommendGangReq&) {
    std::vector<AlianceMainInfo> open;
    // The list is a fresh copy made for this loop, so its entries can be moved out without
    // touching the shared alliances.
    for (AlianceMainInfo& alliance : everyAlliance(player))
        if (alliance.nMemNum < alliance.nMemMax)
            open.push_back(std::move(alliance));
    // Full alliances are gone before the sort and the cut, so they take none of the 20 places. The
    // stable sort leaves equal powers in list order.
    std::ranges::stable_sort(open, std::greater(), &AlianceMainInfo::nFP);
    SCRecommendGangResp answer;
    for (size_t i = 0; i < open.size() && i < kRecommended; ++i)
        answer.list.vResult.push_back(searchItemOf(open[i]));
    player.send(std::move(answer));
}

// Type 0 asks about a name, any other type about a tag. Tags are compared exactly, so there case
// does count. The answer is 1 for free and 2 for taken.
void checkName(Player& player, const CSGangCheckDunNameReq& request) {
    const bool isTaken = request.nType == 0 ? isNameTaken(player, request.strName)
                                            : std::ranges::any_of(everyAlliance(player), [&](const auto& alliance) {
                                                  return alliance.sShortName == request.strName;
                                              });
    player.send(SCGangCheckDunNameResp{.nType = request.nType, .nOK = isTaken ? 2 : 1});
}

void found(Player& player, const CSCreateGangReq& request) {
    auto& basic = player.basic();
    require(basic.nGangID <= 0 && !request.sName.empty(), ErrorCode::NotPossibleNow);
    // Checked before the payment, so that a taken name costs nothing.
    if (isNameTaken(player, request.sName))
        return player.send(SCCreateGangResp{.nOK = 2});
    // Founding costs credits only below the command centre level in parameter 63; from that level
    // on it is free. The payment precedes the first write to the notes.
    if (player.buildingLevel(kCommandCenter) < utils::getParaValue(63))
        player.payCredits(utils::getParaValue(64));

    Json& notes = player.account().notes;
    // One above the last id given out, and at least kFirstFounded: 5001 for an account's first
    // alliance, 5002 for the next. The counter is not lowered when an alliance is disbanded, so a
    // founded id does not come back.
    const int id = std::max(notes[kLastFoundedNote].asInt(kFirstFounded - 1), kFirstFounded - 1) + 1;
    notes.set(kLastFoundedNote, id);
    // The first three letters or digits of the name in capitals: "Star Fox" gives STA, "A-1" gives
    // A1. A name without any leaves the tag empty.
    std::string tag;
    for (const char letter : request.sName)
        if (std::isalnum(static_cast<unsigned char>(letter)) && tag.size() < 3)
            tag += static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const AlianceMainInfo alliance{._id = id,
                                   .nMemMax = 50,
                                   .nMemNum = 1,
                                   .nFP = basic.nFP,
                                   .sLanguage = "en",
                                   .country = basic.country,
                                   .stGangName = rankTitles(),
                                   .nIcon = 1,
                                   .strName = request.sName,
                                   .sShortName = tag,
                                   .strDeclare = request.strDeclare,
                                   .strLeader = basic.strName,
                                   .nLeardPid = basic.pid,
                                   .careerInfos = vacantPosts()};
    // The summary above already counts the founder and names him as leader, so withPlayer is not
    // used; it would count him a second time.
    settle(player, alliance, kLeaderRank);
    // The answer and the summary come before the change of alliance, which takes the client there.
    player.send(SCCreateGangResp{.nOK = 1});
    sendSummary(player, alliance);
    sendMembership(player);
    tellTerritory(player);
}

void join(Player& player, const CSJoinGangReq& request) {
    auto& basic = player.basic();
    require(basic.nGangID <= 0, ErrorCode::NotPossibleNow);
    // Takes the player's own copy if there is one, so changed conditions and member counts apply.
    const auto alliance = allianceSummary(player, request.nGangID);
    require(alliance.has_value(), ErrorCode::InvalidRequest);
    // Level and power count only while the conditions are switched on. As drawn, alliance 2006
    // asks for level 12 and power 200,000, while 2008 has the same values stored but off and takes
    // everyone.
    require(alliance->bTurnOnJoinCond != 1 ||
                (player.buildingLevel(kCommandCenter) >= alliance->nJoinLevel && basic.nFP >= alliance->nJoinFP),
            ErrorCode::RequirementsNotMet);
    require(alliance->nMemNum < alliance->nMemMax, ErrorCode::NotPossibleNow);

    // Needs the record from before settle, to see that the player is new and add him to the count.
    const AlianceMainInfo joined = withPlayer(player, *alliance, 1);
    // Has to come before settle, which sets nJoinedGang. Founding sets it as well, so founders get
    // no gift when they join another alliance later.
    if (basic.nJoinedGang == 0) {
        // The gift for a first alliance, which the search shows.
        player.grant(rewardId::kCredits, kFirstAllianceCredits);
        player.grant(kRelocationItem, 1);
    }
    settle(player, joined, 1);
    // Stays set until the client resets it through clearJustJoined.
    basic.nJustInGang = 1;
    player.send(SCJoinGangResp{.stLeaderIcon = {.nType = ICON_TYPE_System, .nIconID = 3, .pid = joined.nLeardPid}});
    sendSummary(player, joined);
    sendMembership(player);
    tellTerritory(player);
}

/// A leader alone disbands the alliance: the kingdom forgets it.
void disband(Player& player, int gangID) {
    // leaveAlliance has just saved the emptied summary under this id, so the erasing must follow
    // it, or the entry would be written again.
    allianceNote(player, kAlliancesNote).erase(std::to_string(gangID));
    player.send(SCPlayerInfoChange{.vItems = {{GALIANCE_MEMEBER_DEL_CHANGE, static_cast<uint32_t>(gangID), 0}}});
}

void quit(Player& player, const CSQuitGangReq&) {
    const auto& basic = player.basic();
    // Copied, because leaveAlliance sets the record's id to 0 and disband needs the old one.
    const int gangID = basic.nGangID;
    require(gangID > 0, ErrorCode::NotPossibleNow);
    const auto alliance = allianceSummary(player, gangID);
    // Worked out before leaving, which clears the rank and lowers the count. A last leader may go
    // whatever the rights table says for his rank.
    const bool isLeaderAlone = basic.nGangRLevel == kLeaderRank && alliance && alliance->nMemNum <= 1;
    const auto* rights = table::alliance_rank_rights_rights::find(basic.nGangRLevel);
    // A rank without a row in the table is free to leave.
    require(isLeaderAlone || !rights || rights->leavealliance() == 1, ErrorCode::NotPossibleNow);
    leaveAlliance(player);
    if (isLeaderAlone)
        disband(player, gangID);
    player.send(SCQuitGangResp{.nOK = 1});
}

void clearJustJoined(Player& player, const CSSetJustInGangReq& request) {
    player.basic().nJustInGang = static_cast<int8_t>(request.nJustInGang);
    player.send(SCSetJustInGangResp{.nOK = 1});
}

void details(Player& player, const CSGetGangInfoReq& request) {
    // Only the player's own alliance is answered. The test for a positive id stops a request for 0
    // from matching a player who has none.
    require(request.nGangID > 0 && request.nGangID == player.basic().nGangID, ErrorCode::NotPossibleNow);
    GangGroupInfo info{._id = request.nGangID,
                       .nGangPoint = allianceNote(player, kPointsNote)[std::to_string(request.nGangID)].asInt()};
    fillAllianceDetails(player, info);
    info.nModifyShotNameNum = tagChangesOf(player, request.nGangID);
    player.send(SCGetGangInfoResp{.info = std::move(info)});
}

// The login, the record's changes and the commands.

void greet(Player& player) {
    if (player.basic().nGangID <= 0)
        return;
    // The members' open requests for help.
    sendHelpList(player);
}

// Covers the fields that handlers and commands set without a message of their own. The alliance id
// and the rank are left to sendMembership, because founding and joining need them after the
// summary.
void trackAlliance(Changes& changes) {
    const auto& before = changes.before.user.stData.stBasic;
    const auto& after = changes.after.user.stData.stBasic;
    changes.online(GANG_Honor, both(before, after, &PlayerBasicInfo::nGangHonor));
    changes.online(JOINE_STATUS_CHANGED, {before.nJoinedGang, after.nJoinedGang});
    changes.online(PlayInfoChange_nJustInGang, {before.nJustInGang, after.nJustInGang});
}

/// `max` leads an alliance with room, every rank and post held, and points for a castle, which it has not placed.
void leadAnAlliance(Player& player, const Preset& preset) {
    if (preset.name != "max")
        return;
    const auto& basic = player.basic();
    const AlianceMainInfo alliance{._id = kMaxAlliance,
                                   .nMemMax = 100,
                                   .nMemNum = 38,
                                   .nFP = 12'500'000,
                                   .sLanguage = "en",
                                   .country = basic.country,
                                   .stGangName = rankTitles(),
                                   .nIcon = 7,
                                   .strName = "Brimwold_Admiralty",
                                   .sShortName = "ADM",
                                   .strDeclare = "The admiralty of the kingdom. Rallies daily, the store is stocked.",
                                   .strLeader = basic.strName,
                                   .nLeardPid = basic.pid,
                                   .careerInfos = officers()};
    // The summary names the player as leader and its 38 members include him, so it is settled as
    // it stands.
    settle(player, alliance, kLeaderRank);
    // Written straight to the note; setAlliancePoints would also send a change to the client.
    allianceNote(player, kPointsNote).set(std::to_string(kMaxAlliance), kMaxAlliancePoints);
}

// Each handler's second parameter determines the request it answers, so the registrations need no
// message ids.
void alliances(Features& features) {
    features.onRequest(recommendAlliances);
    features.onRequest(checkName);
    features.onRequest(found);
    features.onRequest(join);
    features.onRequest(quit);
    features.onRequest(clearJustJoined);
    features.onRequest(details);
    features.onRequest(recommendPlayers);
    features.onRequest(searchPlayers);
    features.onRequest(invite);
    features.onLogin(greet);
    features.onNewAccount(leadAnAlliance);
    features.track(trackAlliance);

    // Leaves without the check of rights that quit makes, and without disbanding an alliance that
    // becomes empty.
    features.command("alliance-leave", [](Player& player, Arguments&) { leaveAlliance(player); });
    features.command("alliance-conditions ID LEVEL POWER", [](Player& player, Arguments& args) {
        // Arguments are consumed in the order of the calls, so ID, LEVEL and POWER must be read in
        // separate statements in this order.
        auto alliance = allianceSummary(player, args.integer());
        require(alliance.has_value(), ErrorCode::InvalidRequest);
        alliance->nJoinLevel = static_cast<int16_t>(args.integer());
        alliance->nJoinFP = args.integer();
        alliance->bTurnOnJoinCond = 1;
        keep(player, *alliance);
        sendSummary(player, *alliance);
    });
    features.command("alliance-points N", [](Player& player, Arguments& args) {
        // The points are stored under the player's alliance id, so without an alliance there is
        // nowhere to put them.
        requireAlliance(player);
        setAlliancePoints(player, args.integer());
    });
    features.command("alliance-honor N",
                     [](Player& player, Arguments& args) { player.basic().nGangHonor = args.integer(); });
}
REGISTER_FEATURE(alliances);

} // namespace

// Creates the note as an empty object when it is missing, so callers can read and set entries
// without checking, and even a mere read may add the note to the account.
Json& allianceNote(Player& player, const std::string& key) {
    Json& notes = player.account().notes;
    if (!notes[key].isObject())
        notes.set(key, Json::object());
    // Indexing yields a const reference. Casting it away is allowed, since the notes themselves
    // are not const, and lets callers change the entry in place.
    return const_cast<Json&>(notes[key]);
}

// The reverse of the pids that loner gives: 3,000,005 is index 4, whose name ends in _5. A pid
// outside the range gives none.
std::optional<PlayerSearchInfo> lonerById(int pid) {
    if (pid < kFirstLoner || pid >= kFirstLoner + kLonerCount)
        return std::nullopt;
    return loner(pid - kFirstLoner);
}

// The notes come first, so that the player's changes win over the drawn alliance. The result is a
// copy: changes to it last only if they are passed to keepAlliance.
std::optional<AlianceMainInfo> allianceSummary(Player& player, int gangID) {
    const Json& kept = allianceNote(player, kAlliancesNote)[std::to_string(gangID)];
    if (kept.isObject())
        return fromJson<AlianceMainInfo>(kept);
    if (const AlianceMainInfo* drawn = drawnAlliance(gangID))
        return *drawn;
    return std::nullopt;
}

std::vector<AlianceMainInfo> everyAllianceSummary(Player& player) {
    return everyAlliance(player);
}

bool isAllianceNameTaken(Player& player, std::string_view name) {
    return isNameTaken(player, name);
}

// Replaces the stored summary as a whole, so start from the result of allianceSummary, or the
// other fields are lost. The client is not told.
void keepAlliance(Player& player, const AlianceMainInfo& alliance) {
    keep(player, alliance);
}

int alliancePoints(Player& player) {
    return allianceNote(player, kPointsNote)[std::to_string(player.basic().nGangID)].asInt();
}

// Call it for a player who has an alliance; it does not check, and the points are filed under the
// current alliance id.
void setAlliancePoints(Player& player, int value) {
    const int gangID = player.basic().nGangID;
    allianceNote(player, kPointsNote).set(std::to_string(gangID), value);
    player.send(SCPlayerInfoChange{
        .vItems = {{GANGTECH_GangPoint, static_cast<uint32_t>(gangID), static_cast<uint32_t>(value)}}});
}

void requireAlliance(const Player& player) {
    require(player.basic().nGangID > 0, ErrorCode::NotPossibleNow);
}

// Empty without an alliance; kOwnTag if the record names one that has no summary.
std::string ownAllianceTag(Player& player) {
    if (player.basic().nGangID <= 0)
        return {};
    const auto alliance = allianceSummary(player, player.basic().nGangID);
    return alliance ? alliance->sShortName : kOwnTag;
}

void sendAllianceSummaries(Player& player) {
    const std::vector<AlianceMainInfo> all = everyAlliance(player);
    // A new account sees 406 alliances, so they go out as 150, 150 and 106.
    for (size_t from = 0; from < all.size(); from += kSummariesPerMessage) {
        SCGAlianInfoResp message;
        const size_t to = std::min(all.size(), from + kSummariesPerMessage);
        message.galianceInfo.vAliances.assign(all.begin() + static_cast<ptrdiff_t>(from),
                                              all.begin() + static_cast<ptrdiff_t>(to));
        player.send(std::move(message));
    }
}

// Puts the player straight into any alliance at any rank. Join conditions, free places and the
// first-join gift are the business of join and are passed over here.
void enterAlliance(Player& player, int gangID, int rank) {
    require(gangID > 0 && rank >= 1 && rank <= kLeaderRank, ErrorCode::InvalidRequest);
    // The same id does not count as leaving, so this can also change the rank alone: entering 2001
    // at rank 5 and then at rank 2 raises the member count once and returns the leadership to the
    // drawn leader.
    if (player.basic().nGangID > 0 && player.basic().nGangID != gangID)
        leaveAlliance(player);
    const auto known = allianceSummary(player, gangID);
    const AlianceMainInfo alliance = withPlayer(player, known ? *known : madeForPlayer(player, gangID), rank);
    // Comes after withPlayer, which needs the old membership, and before the messages, which read
    // the new one.
    settle(player, alliance, rank);
    sendSummary(player, alliance);
    sendMembership(player);
    tellTerritory(player);
}

} // namespace brim::server
