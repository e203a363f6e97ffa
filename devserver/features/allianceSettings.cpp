// An alliance's settings: its announcement, name, tag, badge, join conditions, rank titles and language. Each change
// asks for its right of the rights table, pays its price, and reaches every screen as the alliance's change items.

#include "devserver/features/allianceSettings.h"

#include "app/rules/allianceSettings.h"
#include "app/util/names.h"
#include "devserver/core/Feature.h"
#include "devserver/features/alliance.h"
#include "protocol/ProtocolConst.h"
#include "protocol/alliance.h"
#include "protocol/change.h"
#include "protocol/json.h"
#include "tables/alliance_badges_badges.h"
#include "tables/alliance_languages_alliancelanguage.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

// Handles requests to change an alliance's settings, all along one path. allianceFor checks the
// rank's right and hands out a copy of the summary, the handler checks the request's values, edits
// the copy and stores it with keepAlliance, and the client gets an answer followed by change items
// for what is new. Since the copy is edited after the checks, a refused request leaves the
// alliance as it was. Only modifyNotice charges credits; the price depends on the kind of change
// and on a count of tag changes kept in the account's notes.
constexpr size_t kLongestAnnouncement = 250;
constexpr size_t kRanks = 5;
// Counted in characters, not bytes, as is the length of the announcement.
constexpr size_t kLongestRankTitle = 6;
const std::string kTagChangesNote = "allianceTagChanges";

// Counts the bytes that begin a UTF-8 character by skipping the continuation bytes, whose top two
// bits are 10. An accented letter stored as two bytes thus counts once, and players who write in
// other scripts get the same length as the rest.
size_t characters(std::string_view text) {
    return static_cast<size_t>(
        std::ranges::count_if(text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

/// The player's alliance, once the rank has shown that it holds the right.
AlianceMainInfo allianceFor(Player& player, std::string_view right) {
    // The returned summary is a copy, so a handler has to pass it to keepAlliance for its changes
    // to last.
    const auto& basic = player.basic();
    require(basic.nGangID > 0 && rules::rankHolds(basic.nGangRLevel, right), ErrorCode::NotPossibleNow);
    auto alliance = allianceSummary(player, basic.nGangID);
    require(alliance.has_value(), ErrorCode::NotPossibleNow);
    return *alliance;
}

void sendText(Player& player, const AlianceMainInfo& alliance, int code, const std::string& text) {
    player.send(SCPlayerInfoChange{.vStrs = {{.nId = alliance._id, .nType = code, .sChangeTo = text}}});
}

// Puts several values into one message, so the client receives changes that belong together at the
// same time.
void sendNumbers(Player& player, const AlianceMainInfo& alliance, std::initializer_list<std::pair<int, int>> changes) {
    SCPlayerInfoChange message;
    for (const auto& [code, value] : changes)
        message.vItems.push_back({code, static_cast<uint32_t>(alliance._id), static_cast<uint32_t>(value)});
    player.send(std::move(message));
}

// The alliance itself is passed over, so its own current tag does not count as taken. The
// comparison is exact.
bool isTagTaken(Player& player, const AlianceMainInfo& alliance, std::string_view tag) {
    return std::ranges::any_of(everyAllianceSummary(player), [&](const AlianceMainInfo& other) {
        return other._id != alliance._id && other.sShortName == tag;
    });
}

/// Changes what the kind names, and answers with the request's values before the change items.
void modifyNotice(Player& player, const CSGangMgrModifyNoticeReq& request) {
    // The kind decides which right is needed, so it is looked up first; a kind without a right is
    // refused before the alliance is even loaded.
    const char* right = rules::noticeRight(request.nType);
    require(right != nullptr, ErrorCode::InvalidRequest);
    AlianceMainInfo alliance = allianceFor(player, right);
    const std::string& text = request.sNotice;
    // This first switch does nothing but check and the second one changes. The payment stands
    // between them, so that a bad or taken value costs nothing.
    switch (request.nType) {
    case GangMgrModifyNotice_TYPE_Announcement:
        require(characters(text) <= kLongestAnnouncement, ErrorCode::InvalidRequest);
        break;
    case GangMgrModifyNotice_TYPE_GName:
        require(utils::checkName(text) == utils::NameCheck::Valid, ErrorCode::InvalidRequest);
        require(!isAllianceNameTaken(player, text), ErrorCode::NotPossibleNow);
        break;
    case GangMgrModifyNotice_TYPE_GNickname:
        require(rules::isAllianceTag(text), ErrorCode::InvalidRequest);
        require(!isTagTaken(player, alliance, text), ErrorCode::NotPossibleNow);
        break;
    case GangMgrModifyNotice_TYPE_Emblem:
        require(table::alliance_badges_badges::find(request.nValue) != nullptr, ErrorCode::InvalidRequest);
        break;
    }
    // Read once, before anything changes: the price is worked out from the changes made so far,
    // and the new count below is this one plus one.
    const int tagChangesSoFar = tagChangesOf(player, alliance._id);
    player.payCredits(rules::noticePrice(request.nType, tagChangesSoFar));

    player.send(SCGangMgrModifyNoticeResp{.sNotice = text, .nValue = request.nValue, .nType = request.nType});
    switch (request.nType) {
    case GangMgrModifyNotice_TYPE_Announcement:
        alliance.strDeclare = text;
        sendText(player, alliance, GALIANCE_DECLARE_CHANGE, text);
        break;
    case GangMgrModifyNotice_TYPE_GName:
        alliance.strName = text;
        sendText(player, alliance, GALIANCE_GANG_NAME_CHANGE, text);
        break;
    case GangMgrModifyNotice_TYPE_GNickname:
        alliance.sShortName = text;
        // Raises the count from which the next price is worked out. The first change is priced
        // with 0 and leaves 1 behind, with which the second is priced.
        allianceNote(player, kTagChangesNote).set(std::to_string(alliance._id), tagChangesSoFar + 1);
        sendText(player, alliance, GALIANCE_SHORT_NAME_CHANGE, text);
        break;
    case GangMgrModifyNotice_TYPE_Emblem:
        alliance.nIcon = request.nValue;
        sendNumbers(player, alliance, {{GALIANCE_ICON_CHANGE, request.nValue}});
        break;
    }
    keepAlliance(player, alliance);
}

void modifyJoinConditions(Player& player, const CSModifyGangJoinConReq& request) {
    AlianceMainInfo alliance = allianceFor(player, "changeopenrecruitment");
    require(request.nType == rules::kJoinConditionsKind &&
                (request.bTurnOnJoinCond == 0 || request.bTurnOnJoinCond == 1),
            ErrorCode::InvalidRequest);
    // A value that clamping would alter lies outside its range. Such a request is refused, not
    // quietly corrected, so the player never gets conditions other than those he asked for.
    require(rules::clamped(request.nCommandLevel, rules::kJoinLevels) == request.nCommandLevel &&
                rules::clamped(request.nFp, rules::kJoinPowers) == request.nFp,
            ErrorCode::InvalidRequest);
    // Level and switch are stored in narrower types than they arrive in, which is why the checks
    // on their values come first.
    alliance.nJoinLevel = static_cast<int16_t>(request.nCommandLevel);
    alliance.nJoinFP = request.nFp;
    alliance.bTurnOnJoinCond = static_cast<int8_t>(request.bTurnOnJoinCond);
    keepAlliance(player, alliance);
    player.send(SCModifyGangJoinConResp{.nFp = request.nFp,
                                        .nCommandLevel = request.nCommandLevel,
                                        .bTurnOnJoinCond = request.bTurnOnJoinCond,
                                        .nType = request.nType});
    sendNumbers(player, alliance,
                {{GALIANCE_JION_COND_OPEN_CHANGE, request.bTurnOnJoinCond},
                 {GALIANCE_JOIN_NEED_FP_CHANGE, request.nFp},
                 {GALIANCE_JOIN_NEED_LEVEL_CHANGE, request.nCommandLevel}});
}

void modifyRankTitles(Player& player, const CSModifyRNameReq& request) {
    AlianceMainInfo alliance = allianceFor(player, "changeranktitle");
    const auto& titles = request.grnames.vRame;
    // The titles come as a full set and are matched by position, the first belonging to R1. A
    // shorter list would make the loop below read past its end.
    require(titles.size() == kRanks, ErrorCode::InvalidRequest);
    require(std::ranges::all_of(
                titles, [](const GangRItemName& title) { return characters(title.strName) <= kLongestRankTitle; }),
            ErrorCode::InvalidRequest);
    // In the order of the ranks, since the loop uses one index for the titles and for their codes.
    constexpr std::array kCodes = {GALIANCE_RNAME_1_CHANGE, GALIANCE_RNAME_2_CHANGE, GALIANCE_RNAME_3_CHANGE,
                                   GALIANCE_RNAME_4_CHANGE, GALIANCE_RNAME_5_CHANGE};
    // The stored list may hold fewer titles than there are ranks; the loop indexes all five, so it
    // is brought to that size first.
    alliance.stGangName.vRame.resize(kRanks);
    player.send(SCModifyRNameResp{.grnames = request.grnames});
    for (size_t rank = 0; rank < kRanks; ++rank) {
        // The answer repeats all the titles, but change items go out just for those that differ
        // from the stored ones.
        if (alliance.stGangName.vRame[rank].strName == titles[rank].strName)
            continue;
        alliance.stGangName.vRame[rank].strName = titles[rank].strName;
        sendText(player, alliance, kCodes[rank], titles[rank].strName);
    }
    keepAlliance(player, alliance);
}

void setLanguage(Player& player, const CSSetGangLagReq& request) {
    AlianceMainInfo alliance = allianceFor(player, "alliancelanguage");
    const auto languages = table::alliance_languages_alliancelanguage::rows();
    // The language must be the id of a row of the language table; other text is refused before the
    // summary is touched.
    require(std::ranges::any_of(languages, [&](const auto& row) { return row.id() == request.sLanguage; }),
            ErrorCode::InvalidRequest);
    alliance.sLanguage = request.sLanguage;
    keepAlliance(player, alliance);
    player.send(SCSetGangLagResp{.nOK = 1});
    sendText(player, alliance, GALIANCE_LANGUAGE_CHANGE, request.sLanguage);
}

void allianceSettings(Features& features) {
    features.onRequest(modifyNotice);
    features.onRequest(modifyJoinConditions);
    features.onRequest(modifyRankTitles);
    features.onRequest(setLanguage);
    // Sets the count directly, so that a later price can be tried without making the changes that
    // lead up to it.
    features.command("alliance-tag-changes N", [](Player& player, Arguments& args) {
        requireAlliance(player);
        allianceNote(player, kTagChangesNote).set(std::to_string(player.basic().nGangID), args.integer());
    });
}
REGISTER_FEATURE(allianceSettings);

} // namespace

int tagChangesOf(Player& player, int gangID) {
    return player.account().notes[kTagChangesNote][std::to_string(gangID)].asInt();
}

} // namespace brim::server
