/*
 * Answers questions about the player by combining the login record, its indexes, the building,
 * countdown and alliance managers and table parameters. Nothing is cached, so an answer is as
 * fresh as the managers it reads. Unlock checks compare the command centre's highest level with a
 * parameter row, and reward checks look for an entry in a given state.
 */
#include "app/data/player/PlayerDataMgr.h"

#include <algorithm>

#include "app/config/buildingIds.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/countdown/CdMgr.h"
#include "app/rules/immigration.h"
#include "app/util/parameters.h"
#include "tables/building_data_building_order.h"
#include "tables/ship_ship.h"

namespace brim {
namespace {

constexpr int kShieldBuff = 1;
constexpr int kRescueRunning = 1;
constexpr int kRescueRewardWaiting = 2;
constexpr int kRewardClaimable = 1;
constexpr int kUpkeepScale = 1000;

// Rows of para_client_client.
/// The first of four, in the order of `resType`.
constexpr int kResourceUnlockLevelPara = 4;
constexpr int kTeleportUnlockLevelPara = 72;
constexpr int kFullEnergyPara = 78;

int commandCenterLevel() {
    return buildingMgr().getBuildingMaxLevelPos(buildingType::kCommandCenter);
}

template <class Entry>
bool hasState(const std::vector<Entry>& entries, int state) {
    return std::ranges::count(entries, state, &Entry::nState) > 0;
}

} // namespace

bool PlayerDataMgr::isThirdPartyAccountBound() const {
    return getBasicInfo().thirdPartyAccountType != ProtocolConst::THIRD_PARTY_ACCOUNT_TYPE_NULL;
}

bool PlayerDataMgr::isTiLiFull() const {
    return getBasicInfo().nTili >= utils::getParaValue(kFullEnergyPara);
}

std::array<int, 4> PlayerDataMgr::getResTotalNum() const {
    std::array<int, 4> amounts;
    // resource() gives zeros for a type the record lacks, so each slot of the array gets a value.
    std::ranges::transform(resType, amounts.begin(), [](int type) { return playerinfoMgr().resource(type).nValue; });
    return amounts;
}

std::set<int> PlayerDataMgr::getResUnlockList(std::optional<int> level) const {
    const int reached = level ? *level : commandCenterLevel();
    std::set<int> unlocked;
    // Parameter rows 4 to 7 run parallel to resType: at i = 2 the level for gas is read from row
    // 6. Reordering resType would pair resources with the wrong levels.
    for (int i = 0; i < std::ssize(resType); ++i)
        if (reached >= utils::getParaValue(kResourceUnlockLevelPara + i))
            unlocked.insert(resType[i]);
    return unlocked;
}

int64_t PlayerDataMgr::getUpKeepNum() const {
    int64_t upkeep = 0;
    // The thousandths are summed over all types before the one division, which cuts the fraction:
    // two types with one ship at 500 each give 1, where dividing per type would give 0. Types
    // without a table row add nothing.
    for (const auto& [type, force] : playerinfoMgr().nForceData)
        if (const auto* ship = table::ship_ship::find(type))
            upkeep += int64_t(force.nAlive) * ship->upkeep();
    return upkeep / kUpkeepScale;
}

int PlayerDataMgr::getBuildingLevelByType(int type) const {
    return buildingMgr().getBuildingMaxLevelPos(type);
}

std::shared_ptr<Countdown> PlayerDataMgr::getBuildingCDByType(int slot) const {
    const auto* production = buildingMgr().getProBuildingData(slot);
    return production ? cdMgr().find(production->nPdCDID) : nullptr;
}

int PlayerDataMgr::getBuildingTypeByPos(int slot) const {
    const auto* row = table::building_data_building_order::find(slot);
    return row ? row->building_type() : table::kEmpty;
}

bool PlayerDataMgr::isHaveShield() const {
    const auto& buffs = playerinfoMgr().nCityBuff;
    const auto shield = buffs.find(kShieldBuff);
    // The buff's entry alone isn't enough: its countdown must still be found.
    return shield != buffs.end() && cdMgr().find(shield->second.nCdID);
}

bool PlayerDataMgr::isTelePortUnlock() const {
    return commandCenterLevel() >= utils::getParaValue(kTeleportUnlockLevelPara);
}

bool PlayerDataMgr::isCanToolImmigrant() const {
    // The account's age goes in as whole seconds, its fraction cut off.
    return rules::canToolMove(commandCenterLevel(), static_cast<int64_t>(gameTime() - record().stLInfo.nCreateTimes),
                              utils::getParaValue(rules::kToolMoveLevelParameter),
                              utils::getParaValue(rules::kToolMoveMinutesParameter));
}

bool PlayerDataMgr::isHaveRescueAward() const {
    return hasState(getRescueList().vRescure, kRescueRewardWaiting);
}

int PlayerDataMgr::getRescueState() const {
    // The waiting reward is tested first, so it wins when another mission is still running.
    if (isHaveRescueAward())
        return kRescueRewardWaiting;
    return hasState(getRescueList().vRescure, kRescueRunning) ? kRescueRunning : 0;
}

bool PlayerDataMgr::isCanGetSevenDayReward() const {
    return hasState(getDaiyReward(), kRewardClaimable);
}

const proto::LevelupItem& PlayerDataMgr::getVipLevelData() const {
    return playerinfoMgr().getLevelInfo(ProtocolConst::LEVEUP_TYPE_VIP);
}

bool PlayerDataMgr::isKingOrThroneWinner() const {
    if (playerinfoMgr().isKing())
        return true;
    const int winner = record().stLInfo.nThroneWarWinGangID;
    const auto* alliance = unionMgr().getUnionBasicData(winner);
    // The winner > 0 test keeps an id of 0 on both sides, no winner and no alliance, from counting
    // as a match. The leader is recognised by name, and while unionMgr has no data for the winner
    // the answer is false.
    return winner > 0 && winner == getBasicInfo().nGangID && alliance && alliance->strLeader == getBasicInfo().strName;
}

} // namespace brim
