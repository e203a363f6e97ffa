/*
 * Checks and prices the changes that an alliance's settings can make. The functions that take a
 * notice type each map it to one thing: the right it asks for, its price, or the toast that
 * confirms it. A new type needs a case in each of them, or it falls to null or 0.
 */
#include "app/rules/allianceSettings.h"

#include <algorithm>

#include "app/config/tables/Row.h"
#include "app/util/parameters.h"
#include "protocol/ProtocolConst.h"
#include "tables/alliance_rank_rights_rights.h"

namespace brim::rules {
namespace {

using namespace ProtocolConst;

constexpr size_t kTagLength = 3;
constexpr int kNamePricePara = 59;
constexpr int kBadgePricePara = 60;
constexpr int kTagPricePara = 61;

// Compares plain ranges, so the result does not hang on the locale, and each byte of a multi-byte
// character fails.
bool isLetterOrDigit(char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

} // namespace

int64_t clamped(int64_t value, Bounds bounds) {
    // With kJoinLevels, 0 becomes 1 and 45 becomes 30.
    return std::clamp(value, bounds.least, bounds.most);
}

bool isAllianceTag(std::string_view tag) {
    return tag.size() == kTagLength && std::ranges::all_of(tag, isLetterOrDigit);
}

bool isTagChangePriced(int changesSoFar) {
    return changesSoFar >= 1;
}

const char* noticeRight(int noticeType) {
    switch (noticeType) {
    case GangMgrModifyNotice_TYPE_Announcement:
        return "editannouncement";
    case GangMgrModifyNotice_TYPE_GName:
        return "changename";
    case GangMgrModifyNotice_TYPE_GNickname:
        return "changenickname";
    case GangMgrModifyNotice_TYPE_Emblem:
        return "changebanner";
    default:
        return nullptr;
    }
}

int64_t noticePrice(int noticeType, int tagChangesSoFar) {
    switch (noticeType) {
    case GangMgrModifyNotice_TYPE_GName:
        return utils::getParaValue(kNamePricePara);
    case GangMgrModifyNotice_TYPE_GNickname:
        // Prices are read from the parameter table on each call; only the tag's depends on earlier
        // changes.
        return isTagChangePriced(tagChangesSoFar) ? utils::getParaValue(kTagPricePara) : 0;
    case GangMgrModifyNotice_TYPE_Emblem:
        return utils::getParaValue(kBadgePricePara);
    default:
        return 0;
    }
}

const char* settingSavedKey(int noticeType) {
    switch (noticeType) {
    case GangMgrModifyNotice_TYPE_Announcement:
        return "unionResultText5";
    case GangMgrModifyNotice_TYPE_GName:
        return "unionResultText3";
    case GangMgrModifyNotice_TYPE_GNickname:
        return "unionResultText4";
    default:
        // An emblem change ends here too, so the caller must expect null for a valid type.
        return nullptr;
    }
}

bool rankHolds(int rank, std::string_view right) {
    const auto* rights = table::alliance_rank_rights_rights::find(rank);
    // A missing row for the rank means no right.
    return rights && getCellValue(*rights, right).integer() == 1;
}

} // namespace brim::rules
