/*
 * Orders an alliance's members, decides what one may do to another, and turns log entries into
 * text. memberActions() chooses what a card offers, while the may...() checks decide on a request
 * by themselves, so the two can differ and a rule changed in one does not change the other. Rights
 * come from the rights table, one row for each rank.
 */
#include "app/rules/allianceMembers.h"

#include <algorithm>

#include "app/config/text.h"
#include "app/util/times.h"
#include "platform/base/Json.h"
#include "protocol/records/GangMember.h"
#include "protocol/records/GangOptItem.h"
#include "tables/alliance_rank_rights_rights.h"

namespace brim::rules {
namespace {

constexpr int kHeld = 1;
constexpr int kPlainEntry = 0;

const table::alliance_rank_rights_rights* rightsOf(int rank) {
    return table::alliance_rank_rights_rights::find(rank);
}

int groupOf(int rank) {
    return rank >= kLowestRank && rank <= kLeaderRank ? rank : kLowestRank;
}

} // namespace

bool hasAllianceRight(int rank, std::string_view column) {
    const auto* rights = rightsOf(rank);
    // A rank without a row holds nothing, and a cell counts as held only at exactly 1.
    return rights && getCellValue(*rights, column).integer() == kHeld;
}

std::vector<std::vector<proto::GangMember>> membersByRank(std::vector<proto::GangMember> members, bool showsOnline) {
    std::ranges::stable_sort(members, [showsOnline](const proto::GangMember& a, const proto::GangMember& b) {
        // An online time of 0 means online now. Power decides only between two members who are
        // both online or both offline.
        if (showsOnline && (a.nOnlineTime == 0) != (b.nOnlineTime == 0))
            return a.nOnlineTime == 0;
        return a.nFP > b.nFP;
    });
    std::vector<std::vector<proto::GangMember>> groups(kLeaderRank);
    // R5 goes to index 0 and R1 to index 4. Empty ranks keep their empty group, so the index
    // always tells the rank.
    for (proto::GangMember& member : members)
        groups[static_cast<size_t>(kLeaderRank - groupOf(member.nR))].push_back(std::move(member));
    return groups;
}

MemberActions memberActions(const MemberCard& card) {
    const int m = card.myRank, r = card.memberRank;
    const bool isOwn = !card.isOtherAlliance;
    const bool mayAct = isOwn && !card.isSelf;
    // An R4 may promote an R2 to R3, but not an R3 to the R4 that it holds itself.
    return {
        .transfer = mayAct && m == kLeaderRank,
        .promote = mayAct && r <= m - 2,
        .demote = mayAct && r > kLowestRank && r < m,
        .kick = mayAct && hasAllianceRight(m, "kickout"),
        .appoint = mayAct && hasAllianceRight(m, "changebanner"),
        .mail = !card.isSelf,
        .trade = mayAct && card.hasTradeCenter,
        .teleport = isOwn,
    };
}

bool mayChangeRank(int actorRank, int memberRank, int newRank) {
    // Both the old and the new rank must lie below the actor's, so nobody can touch an equal or
    // raise someone to their own rank.
    if (memberRank < kLowestRank || newRank < kLowestRank || memberRank >= actorRank || newRank >= actorRank)
        return false;
    if (newRank == memberRank + 1)
        return hasAllianceRight(actorRank, "promotemember");
    if (newRank == memberRank - 1)
        return hasAllianceRight(actorRank, "demotemember");
    return false;
}

bool mayKick(int actorRank, int memberRank) {
    return hasAllianceRight(actorRank, "kickout") && memberRank < actorRank;
}

bool mayAppoint(int actorRank) {
    return hasAllianceRight(actorRank, "changebanner");
}

bool mayTransfer(int actorRank) {
    return hasAllianceRight(actorRank, "transfercommandership");
}

std::string allianceLogText(const proto::GangOptItem& entry) {
    if (entry.bJson == kPlainEntry)
        return entry.text;
    const std::optional<Json> decoded = Json::parse(entry.text);
    // Each failure on the way falls back to the raw entry, so a log line is never lost.
    if (!decoded || !decoded->isObject() || !(*decoded)["key"].isString())
        return entry.text;
    const std::string key = (*decoded)["key"].asString();
    if (!hasText(key))
        return entry.text;
    // The values as texts, which any hole takes.
    std::vector<std::string> words;
    for (const Json& value : (*decoded)["values"].items())
        words.push_back(value.asString());
    // Holes without a value stay empty.
    if (words.empty())
        words.emplace_back();
    std::vector<TextValue> values(words.begin(), words.end());
    return formatText(getText(key), values);
}

std::string allianceLogTime(double stamp) {
    const auto time = utils::localTime(stamp);
    return time ? time->dateText() + " " + time->timeText() : std::string();
}

} // namespace brim::rules
