#pragma once

#include <map>
#include <optional>

#include "app/data/player/OwnTroop.h"
#include "app/data/player/ResearchTree.h"
#include "app/data/player/WholeSecondsTimer.h"
#include "platform/base/Current.h"
#include "protocol/records/BookMarkItem.h"
#include "protocol/records/CommanderAttrs.h"
#include "protocol/records/PlayerData.h"

namespace brim {

/// A pack that the credits store has on sale.
struct StorePack {
    std::string sId;
    /// Seconds until the sale ends.
    double nLeftTime = 0;
    int nCanBuyCnt = 0;
};

/// The player's attributes from their last profile, and the statistics that have changed since.
struct FightState {
    proto::CommanderAttrs attrs;
    int nKillAlien = 0, nKillEnemy = 0, nFightWinNum = 0, nFightFailNum = 0, nAttackWinNum = 0, nAttackFailNum = 0;
    int nDefenseWinNum = 0, nChance = 0, nScoutTimes = 0, nAttackEnemyNum = 0, nLoseSoldierNum = 0;
    int nTreatSoldierNum = 0;
};

/// Counts by ship or trap type.
using CountsByType = std::map<int, int>;

struct ForceTotals {
    int64_t alive = 0;
    int64_t injured = 0;
    /// These three have no entry for a type of which there is none.
    CountsByType shipsAtHome, shipsInjured, shipsOut;
    CountsByType traps;
    int64_t trapCount = 0;
};

/// The player's record, its indexes and the game clock. Anyone reads it; app/sync keeps it equal to the server's.
/// Before the login everything is empty or zero.
class PlayerinfoMgr : public Current<PlayerinfoMgr> {
public:
    /// The lists that have an index below have moved into it, and are empty here.
    proto::PlayerData playerData;
    /// The server's time in Unix seconds; 0 until a heartbeat or the login has told it.
    double curTime = 0;
    /// The base's tile.
    int maincityPosx = 0;
    int maincityPosy = 0;
    /// The base's look, once the server has changed it.
    std::optional<int> nWaiguan;

    std::map<int, proto::ForceUnit> nForceData;
    std::map<int, proto::TrapItem> nTrapData;
    std::map<int, OwnTroop> nTroopdata;
    /// The level of each unit that has been researched.
    std::map<int, int> nTechData;
    ResearchTree research;
    std::map<int, proto::CityBuffItem> nCityBuff;
    std::map<int, proto::BatBuffItm> stBattleBuff;
    /// The mystery merchant's ordinary goods, by slot.
    std::map<int, proto::SMShopItem> nSmShopData;
    /// The credits store's packs and credit bundles, by product id.
    std::map<std::string, StorePack, std::less<>> pkgRmbList;
    std::map<std::string, proto::NewShopSellItem, std::less<>> itemRmbList;

    /// By tile id.
    std::map<int, proto::BookMarkItem> markBooks;
    /// By kingdom: 1 if the base may move there.
    std::map<int, int> serverStateList;
    /// By player id.
    std::map<int, int> otherPlayerPowerRank;
    std::optional<FightState> fightSate;

    /// Replaces the record and everything built from it, but for the research tree.
    void takeRecord(proto::PlayerData record);
    bool hasRecord() const { return _hasRecord; }
    /// Runs the troops, the countdowns, the sale and refresh times and the clock on.
    void update(Seconds dt);

    proto::PlayerBasicInfo& basic() { return playerData.stBasic; }
    const proto::PlayerBasicInfo& basic() const { return playerData.stBasic; }
    proto::PlayerLoginInfo& loginInfo() { return playerData.stLInfo; }
    const proto::PlayerLoginInfo& loginInfo() const { return playerData.stLInfo; }

    /// By GAME_RESOURCE_TYPE and LEVEUP_TYPE. An entry that the record lacks reads as zeros.
    const proto::ResItem& resource(int type) const;
    const proto::LevelupItem& getLevelInfo(int levelType) const;
    /// 0 for a unit that was never researched.
    int techLevel(int unit) const;
    void initTechData(int academyLevel) { research = ResearchTree::build(nTechData, academyLevel); }

    void setBasePos(int tileId);
    bool isKing() const { return loginInfo().nOfficer == 1; }
    /// 0 until the server has told it. It outlasts a soft restart, but not a change of account.
    int nStatPowerRank() const;
    void setPowerRank(int rank);
    /// Seconds until the wall may be repaired again; from 0 down it may.
    double getRepairLeftTime() const;
    double dailyFlushTime() const { return _dailyFlush.left(playerData.stDaily.nFlushTime); }
    double smShopFlushTime() const { return _smShopFlush.left(playerData.stSmShop.nFlushTime); }

    /// The product id of the recommended pack.
    const std::string& sTuijian() const { return playerData.stNewShop.sRecommended; }
    /// Chooses it again, and announces that.
    void getPkgRecommedId();

    /// Ships of a type, with those that are out with troops.
    int getForceCount(int shipType) const;
    /// Traps of a type, and of all types.
    int getMineCount(int trapType) const;
    int64_t getAllMineCount() const;
    /// The ships at home, for every type that the player has ever had.
    CountsByType getForceData() const;
    ForceTotals getForceTotalData() const;

    int getCurTroopNum() const { return static_cast<int>(nTroopdata.size()); }
    /// Whether another troop may set out.
    bool canChuZheng() const { return getCurTroopNum() < basic().nTroopOutNum; }
    OwnTroop* findTroop(int id);
    const OwnTroop* findTroopByPos(int tileId) const;
    /// The troop that marches to the tile or gathers on it.
    const OwnTroop* findForceGreed(int tileId) const;
    /// The id of the troop on this march line, or -1.
    int findTrapByLineID(int lineId) const;

private:
    void indexStorePacks(std::vector<proto::NewShopPackItem> packs);

    bool _hasRecord = false;
    WholeSecondsTimer _dailyFlush;
    WholeSecondsTimer _smShopFlush;
};

inline PlayerinfoMgr& playerinfoMgr() {
    return PlayerinfoMgr::current();
}

/// The server's time, in Unix seconds. Every end time in a record or message is shown against it.
inline double gameTime() {
    return playerinfoMgr().curTime;
}

} // namespace brim
