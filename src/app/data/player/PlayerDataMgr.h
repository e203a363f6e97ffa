#pragma once

#include <array>
#include <memory>
#include <set>

#include "app/data/countdown/Countdown.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "protocol/ProtocolConst.h"

namespace brim {

/// The questions that screens ask of the player's state again and again. It holds nothing: every answer is read from
/// the record and the managers at the moment of the call.
class PlayerDataMgr {
public:
    /// In the order in which screens show them.
    static constexpr std::array resType = {
        ProtocolConst::GAME_RESOURCE_TYPE_CRYSTAL, ProtocolConst::GAME_RESOURCE_TYPE_ELEC,
        ProtocolConst::GAME_RESOURCE_TYPE_GAS, ProtocolConst::GAME_RESOURCE_TYPE_ANTIMASTER};

    int getPID() const { return getBasicInfo().pid; }
    proto::PlayerBasicInfo& getBasicInfo() const { return record().stBasic; }
    double getCurTime() const { return gameTime(); }
    const proto::SIcon& getIconID() const { return getBasicInfo().stIcon; }
    bool isThirdPartyAccountBound() const;
    bool isTiLiFull() const;

    /// The amounts held, in the order of `resType`.
    std::array<int, 4> getResTotalNum() const;
    /// The resource types open at a level of the command centre; by default, at its present one.
    std::set<int> getResUnlockList(std::optional<int> level = {}) const;
    int getResUnlockNum() const { return static_cast<int>(getResUnlockList().size()); }
    int64_t getUpKeepNum() const;

    /// The highest level among the buildings of a type.
    int getBuildingLevelByType(int type) const;
    int getBuildingTypeByPos(int slot) const;
    /// The countdown of what a slot (not a type) produces, or null.
    std::shared_ptr<Countdown> getBuildingCDByType(int slot) const;
    const proto::CWallStatusInfo& getWallInfo() const { return record().stWallStatusInfo; }
    bool isHaveShield() const;
    bool isBaseCrashed() const { return record().stLInfo.nCrashed == 1; }
    bool isTelePortUnlock() const;
    /// Whether the account is still new enough to change kingdoms with an ordinary relocation item.
    bool isCanToolImmigrant() const;

    const proto::SWishingWellIInfo& getWishiingData() const { return record().stWishingWellIInfo; }
    /// Despite its name: true while a free wish is left.
    bool isWishingFreeUseUp() const { return getWishiingData().wishingWellUseInfo.nFreeWishNums != 0; }
    const proto::RescuemissionInfo& getRescueList() const { return record().stRescue; }
    bool isHaveRescueAward() const;
    /// 2 while a reward waits, else 1 while a mission runs, else 0.
    int getRescueState() const;
    double getDailyAwardRefreshLeftTime() const { return playerinfoMgr().dailyFlushTime(); }
    const std::vector<proto::SevenDayRewardItem>& getDaiyReward() const { return record().stSevenDR.vRewards; }
    bool isCanGetSevenDayReward() const;
    const proto::VIPScoreInfo& getVipData() const { return record().stVipInfo; }
    const proto::LevelupItem& getVipLevelData() const;

    /// An alliance id of 0 or less is none.
    bool isHaveUnion() const { return getBasicInfo().nGangID > 0; }
    /// The portrait of the alliance's leader.
    const proto::SIcon& getCommanderIconID() const { return record().stLInfo.stLeaderIcon; }
    int getContribution() const { return getBasicInfo().nGangHonor; }
    struct TaxInfo {
        /// Per mille.
        int nResTax;
        int nResGiveMax;
    };
    TaxInfo getTaxInfo() const { return {getBasicInfo().nResTax, getBasicInfo().nResGiveMax}; }
    /// The king, or the leader of the alliance that won the last throne war.
    bool isKingOrThroneWinner() const;

private:
    static proto::PlayerData& record() { return playerinfoMgr().playerData; }
};

inline const PlayerDataMgr& playerDataMgr() {
    static constexpr PlayerDataMgr facade;
    return facade;
}

} // namespace brim
