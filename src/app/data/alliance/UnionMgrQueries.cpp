// What screens ask of the alliance manager: lists, rights and badge counts.
#include "app/data/alliance/UnionMgr.h"

#include "app/config/buildingIds.h"
#include "app/config/text.h"
#include "app/data/battle/BattleDataMgr.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/alliance.h"
#include "app/util/numbers.h"
#include "platform/base/containers.h"
#include "tables/alliance_rank_rights_rights.h"

namespace brim {

namespace {

/// The command centre's level from which alliance buildings and the throne may be attacked.
constexpr int kSiegeLevel = 10;

int myGangID() {
    return playerinfoMgr().basic().nGangID;
}

// Names the first obstacle only: a player without an alliance and with a low level sees just the
// first toast. Level 9 is refused and level 10 passes.
bool maySiege(std::string_view noAllianceKey, std::string_view lowLevelKey) {
    if (!playerDataMgr().isHaveUnion())
        UIMgr().toast(getText(noAllianceKey));
    else if (buildingMgr().getBuildingMaxLevelPos(buildingType::kCommandCenter) < kSiegeLevel)
        UIMgr().toast(getText(lowLevelKey));
    else
        return true;
    return false;
}

} // namespace

const UnionMgr::Summary* UnionMgr::getUnionBasicData(int gangID) const {
    return findValue(_containers, gangID);
}

// Null without an alliance, but also while the alliance's summary has not arrived, so callers must
// check even for members.
const UnionMgr::Summary* UnionMgr::getMyUnionData() const {
    return getUnionBasicData(myGangID());
}

UnionMgr::Summaries UnionMgr::getRecommndUnionList(int skip, int count) const {
    // Full alliances are left out before paging, so `skip` counts only those with room.
    Summaries open = valuesOf(_containers, [](const Summary& summary) { return summary.nMemNum < summary.nMemMax; });
    std::ranges::stable_sort(open, std::greater(), &Summary::nFP);
    // Clamping keeps both ends inside the list. With 12 open alliances, a skip of 10 and a count
    // of 5 give places 10 to 12, hence two rows; a skip of 20 gives none. The 64-bit sum cannot
    // overflow, and a negative count is taken as 0.
    const auto at = [&](int64_t index) { return open.begin() + std::clamp<int64_t>(index, 0, std::ssize(open)); };
    return {at(skip), at(int64_t{skip} + std::max(count, 0))};
}

UnionMgr::Summaries UnionMgr::searchUnion(std::string_view partOfName) const {
    // Matches upper and lower case exactly and looks at the name, not the tag. An empty text
    // matches every alliance.
    return valuesOf(_containers,
                    [&](const Summary& summary) { return summary.strName.find(partOfName) != std::string::npos; });
}

TerritoryRank UnionMgr::getTerritoryRank() const {
    Summaries largestFirst = valuesOf(_containers);
    std::ranges::stable_sort(largestFirst, std::greater(), &Summary::nTileNum);

    // The index stays -1 if the player's alliance is not on the board.
    TerritoryRank rank{.board = {.nMyRankIndex = -1}};
    // Equal alliances do not share a place: 30, 20 and 20 tiles give places 1, 2 and 3.
    for (int place = 1; const Summary* alliance : largestFirst) {
        rank.board.vItem.push_back({
            .id = place,
            .stIcon = {.nIconID = alliance->nIcon},
            .country = alliance->country,
            .nViewValue = alliance->nTileNum,
            .sBaseDes = fmt::format("[{}]{}", alliance->sShortName, alliance->strName),
            .sBottomDes = alliance->strLeader,
        });
        // Kept in step with `vItem`, so the alliance at place 3 is `gangIDs[2]`.
        rank.gangIDs.push_back(alliance->_id);
        if (alliance->_id == myGangID())
            rank.board.nMyRankIndex = place;
        ++place;
    }
    return rank;
}

int UnionMgr::getMyNR() const {
    return playerinfoMgr().basic().nGangRLevel;
}

bool UnionMgr::hasRights(std::string_view column) const {
    const auto* rights = table::alliance_rank_rights_rights::find(getMyNR());
    // A rank without a row in the table has no rights at all.
    return rights && getCellValue(*rights, column).integer() == 1;
}

bool UnionMgr::isCanKickOut(int pid) const {
    return hasRights("kickout") && pid != playerinfoMgr().basic().pid;
}

bool UnionMgr::isCommander() const {
    const Summary* mine = getMyUnionData();
    // Leadership is decided by the player id in the summary, not by rank, so it is false until the
    // summary is there.
    return playerDataMgr().isHaveUnion() && mine && mine->nLeardPid == playerinfoMgr().basic().pid;
}

bool UnionMgr::isCanAttackTerritory() const {
    return maySiege("alliancebuilding_cannotattack1", "alliancebuilding_cannotattack2");
}

bool UnionMgr::isCanAttackThrone() const {
    return maySiege("thronebuilding_cannotattack1", "thronebuilding_cannotattack2");
}

int UnionMgr::getBattleNoticeNum() const {
    return countValues(battleDataMgr().battles(), [](const Battle& battle) { return !battle.checked; });
}

void UnionMgr::checkBattleNotice() const {
    battleDataMgr().checkAll();
}

int UnionMgr::getTotalNoticeNum() const {
    // Unseen battles count only for members. The help count and the alarms are added in either
    // case.
    const int64_t battles = playerDataMgr().isHaveUnion() ? getBattleNoticeNum() : 0;
    return static_cast<int>(battles + playerinfoMgr().basic().nNeedGangHelp + getUnionFlagBurnNum());
}

bool UnionMgr::joinIfAllowed(int gangID) const {
    const Summary* alliance = getUnionBasicData(gangID);
    if (!alliance)
        return false;
    const auto& basic = playerinfoMgr().basic();
    // The limits apply only when the switch is on, and meeting them exactly is enough. If power
    // 50,000 is needed, 49,999 is refused and 50,000 passes.
    if (alliance->bTurnOnJoinCond == 1 &&
        (alliance->nJoinLevel > playerDataMgr().getBuildingLevelByType(buildingType::kCommandCenter) ||
         alliance->nJoinFP > basic.nFP)) {
        UIMgr().toast(getText("joinUnionConditionTips", utils::thousands(alliance->nJoinFP), alliance->nJoinLevel));
        return false;
    }
    joinUnion(gangID);
    // Means that the request went out, not that the player has joined.
    return true;
}

void UnionMgr::getMyUnion() const {
    if (playerDataMgr().isHaveUnion())
        UIMgr().pushView(route::UnionLayer{});
    else
        UIMgr().pushView(route::SearchUnionLayer{});
}

} // namespace brim
