/*
 * Takes over the login record, splits its lists into maps by id, and then moves the clock, troops
 * and timers on by each update's time step. Until takeRecord has run, update leaves the two
 * refresh timers alone. The lookups answer from the same state and give zeros for what is absent.
 * The power rank lives in the data binding store instead, outside the object.
 */
#include "app/data/player/PlayerinfoMgr.h"

#include "app/data/countdown/CdMgr.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/player.h"
#include "app/util/host.h"
#include "app/util/parameters.h"
#include "app/util/tiles.h"
#include "framework/DataBindingManager.h"
#include "tables/nation_flags.h"
#include "tables/productid_data.h"

namespace brim {
namespace {

constexpr int kWallRepairIntervalPara = 1;
constexpr std::string_view kFallbackCountry = "US";

// The player id is kept with the rank so that a rank stored for one account reads as 0 for
// another.
struct PowerRank {
    int pid = 0;
    int rank = 0;
};
BRIM_STORE_KEY(OwnPowerRank, PowerRank);

/// Empties the list into the index. Of two entries with one key, the later stays.
template <class Index, class Entry>
void moveInto(Index& index, std::vector<Entry>& list, auto key, auto convert) {
    index.clear();
    // The list is already empty when the loop starts, which runs over the exchanged copy. As
    // std::invoke takes both, convert may be a function or a member pointer.
    for (const Entry& entry : std::exchange(list, {}))
        index.insert_or_assign(entry.*key, std::invoke(convert, entry));
}

template <class Index, class Entry>
void moveInto(Index& index, std::vector<Entry>& list, auto key) {
    moveInto(index, list, key, std::identity());
}

template <class Entry>
const Entry& entryOrZeros(const std::vector<Entry>& list, int index) {
    // Static, so that the returned reference stays valid after the call.
    static const Entry zeros;
    return index >= 0 && index < std::ssize(list) ? list[index] : zeros;
}

} // namespace

void PlayerinfoMgr::takeRecord(proto::PlayerData record) {
    playerData = std::move(record);
    _hasRecord = true;
    curTime = basic().nTimeStamp;
    setBasePos(basic().nBasePos);
    if (!table::nation_flags::find(basic().country))
        basic().country = kFallbackCountry;

    nWaiguan.reset();
    fightSate.reset();
    markBooks.clear();
    otherPlayerPowerRank.clear();

    moveInto(nForceData, playerData.stForce.vForce, &proto::ForceUnit::nExlID);
    moveInto(nTrapData, playerData.stTrap.vTrap, &proto::TrapItem::nID);
    moveInto(nTroopdata, playerData.stTroop.vTroop, &proto::Troop::nID, &OwnTroop::from);
    // Only the levels are kept. The research tree isn't rebuilt here: initTechData must run
    // afterwards for it to match them.
    moveInto(nTechData, playerData.stTech.vTech, &proto::TechItem::nUnit, &proto::TechItem::nLevel);
    moveInto(nCityBuff, playerData.stCityBuf.vBuf, &proto::CityBuffItem::nID);
    moveInto(stBattleBuff, playerData.stBattleBuff.vItem, &proto::BatBuffItm::id);
    moveInto(nSmShopData, playerData.stSmShop.vItem, &proto::SMShopItem::nID);
    moveInto(itemRmbList, playerData.stNewShop.vSell, &proto::NewShopSellItem::sId);
    indexStorePacks(std::exchange(playerData.stNewShop.vPack, {}));
}

void PlayerinfoMgr::indexStorePacks(std::vector<proto::NewShopPackItem> packs) {
    pkgRmbList.clear();
    for (const auto& [id, leftTime, canBuyCount] : packs) {
        if (table::productid_data::find(id))
            pkgRmbList[id] = {.sId = id, .nLeftTime = static_cast<double>(leftTime), .nCanBuyCnt = canBuyCount};
        else
            UIMgr().pushView(route::ServerErrorView{fmt::format("not found pkgID = {} in excel", id)});
    }
}

void PlayerinfoMgr::update(Seconds dt) {
    for (auto& [id, troop] : nTroopdata)
        troop.advance(dt);
    if (CdMgr* countdowns = CdMgr::findCurrent())
        countdowns->update(dt);
    for (auto& [id, pack] : pkgRmbList)
        pack.nLeftTime = std::max(pack.nLeftTime - dt.count(), 0.0);
    // 0 means that the time is unknown; counting on from it would pass for a real time.
    if (curTime != 0)
        curTime += dt.count();
    if (_hasRecord) {
        // The record's fields hold whole seconds and the timers the fraction. From 10, a step of
        // 0.4 leaves 9.6 and the field at 10; another of 0.7 leaves 8.9 and the field at 9. The
        // shop's field stops at 0, while the daily one runs on below it.
        _smShopFlush.advance(playerData.stSmShop.nFlushTime, dt, 0);
        _dailyFlush.advance(playerData.stDaily.nFlushTime, dt, WholeSecondsTimer::kNoFloor);
    }
}

const proto::ResItem& PlayerinfoMgr::resource(int type) const {
    return entryOrZeros(playerData.stResouce.vRes, type);
}

const proto::LevelupItem& PlayerinfoMgr::getLevelInfo(int levelType) const {
    return entryOrZeros(playerData.stLevelup.vItem, levelType);
}

int PlayerinfoMgr::techLevel(int unit) const {
    const auto found = nTechData.find(unit);
    return found != nTechData.end() ? found->second : 0;
}

void PlayerinfoMgr::setBasePos(int tileId) {
    basic().nBasePos = tileId;
    const Tile tile = utils::getPos(tileId);
    maincityPosx = tile.x;
    maincityPosy = tile.y;
}

int PlayerinfoMgr::nStatPowerRank() const {
    const PowerRank* known = dataBinding().find(OwnPowerRank);
    return known && known->pid == basic().pid ? known->rank : 0;
}

void PlayerinfoMgr::setPowerRank(int rank) {
    dataBinding().set(OwnPowerRank, {.pid = basic().pid, .rank = rank});
}

double PlayerinfoMgr::getRepairLeftTime() const {
    // With an interval of 30, a repair 12 seconds ago gives 18 and one 40 seconds ago gives -10.
    const double sinceLastRepair = curTime - playerData.stWallStatusInfo.nPreRepairTimes;
    return utils::getParaValue(kWallRepairIntervalPara) - sinceLastRepair;
}

// The lowest Prio wins, and the strict comparison keeps the first id in map order on a tie. If no
// pack has a product row, the former recommendation stays.
void PlayerinfoMgr::getPkgRecommedId() {
    const table::productid_data* best = nullptr;
    for (const auto& [id, pack] : pkgRmbList) {
        const auto* product = table::productid_data::find(id);
        if (!product) {
            utils::reportException(fmt::format("not have excelID = {}  {}", id, sTuijian()));
        } else if (!best || product->Prio() < best->Prio()) {
            best = product;
            playerData.stNewShop.sRecommended = id;
        }
    }
    eventMgr().sendMessage(event::RMBSHOP_TUIJIANID);
}

} // namespace brim
