// Repairing and dismissing ships. A request names no station, so all that are idle work on the one repair.

#include "app/config/buildingIds.h"
#include "app/rules/ships.h"
#include "devserver/core/Feature.h"
#include "protocol/city.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;
using rules::ShipRow;

// This key ties the countdown started in startRepair to finishRepair, which is registered under
// the same name.
constexpr const char* kRepair = "repair";

/// They count as damaged until the repair ends.
std::vector<RepairItem>& shipsUnderRepair(const Player& player) {
    return player.data().stRepairInfo.vShip;
}

// A type that is not on the repair list counts as 0.
int countUnderRepair(const Player& player, int type) {
    const RepairItem* ships = findBy(shipsUnderRepair(player), &RepairItem::nShipID, type);
    return ships ? ships->nCnt : 0;
}

// Ships under repair stay in nInjured until the repair ends, so they are subtracted here. With 50
// damaged and 20 of them under repair, 30 can still be repaired or dismissed.
int countAwaitingRepair(const Player& player, int type) {
    return player.force(type).nInjured - countUnderRepair(player, type);
}

// nAlive also counts the ships that are out with troops, so each troop's ships of this type come
// off. With 100 alive, 30 in one troop and 20 in another, 50 are at home.
int countAtHome(const Player& player, int type) {
    int count = player.force(type).nAlive;
    for (const auto& troop : player.data().stTroop.vTroop)
        for (const auto& [troopType, out] : troop.stFM.vTroop)
            count -= troopType == type ? out : 0;
    return count;
}

rules::Bill checkedBill(const Player& player, const std::vector<RepairItem>& ships) {
    require(!ships.empty());
    for (const auto& [type, count] : ships) {
        // Each type may be listed only once, because every entry is checked by itself against the
        // full number awaiting repair. With 30 waiting, two entries of 20 would each pass.
        require(ShipRow::find(type) && count > 0 && std::ranges::count(ships, type, &RepairItem::nShipID) == 1);
        require(count <= countAwaitingRepair(player, type), ErrorCode::NotEnoughShips);
    }
    return rules::repairBill(ships, player.basic());
}

void returnToService(Player& player, const std::vector<RepairItem>& ships) {
    for (const auto& [type, count] : ships) {
        ForceUnit& force = player.force(type);
        // The cap keeps nInjured from falling below zero and nAlive from gaining ships that were
        // not damaged.
        const int mended = std::min(count, force.nInjured);
        force.nInjured -= mended;
        force.nAlive += mended;
    }
}

void startRepair(Player& player, const CSRepairReq& request) {
    // The player has one repair list, so a new repair must wait until finishRepair has emptied it.
    require(shipsUnderRepair(player).empty(), ErrorCode::BuildingBusy);
    const rules::Bill bill = checkedBill(player, request.stInfo.vShip);
    player.pay(bill.cost());
    shipsUnderRepair(player) = request.stInfo.vShip;

    int countdown = 0;
    for (RepairBuItem& station : player.data().stBuInfo.stRepair.vItem) {
        BuildingItem& building = player.building(station.nPos);
        if (building.nLevel == 0 || building.nState != BUILIDSTATE_NULL)
            continue;
        // Only the first idle station starts the countdown. Those after it store the same id, so
        // the whole fleet is repaired in one stretch of time however many stations take part.
        if (countdown == 0)
            countdown =
                player.startCountdown(kRepair, static_cast<int64_t>(bill.seconds), CDFUN_TYPE_REPAIR, station.nPos);
        building.nState = BUILIDSTATE_REPAIR;
        station.nRepCDID = countdown;
    }
    require(countdown != 0, ErrorCode::BuildingBusy);
    player.send(SCRepairResp{.nOK = 1});
}

void finishRepair(Player& player, const Countdown&) {
    // The exchange empties the list and hands its former content to returnToService, so the same
    // ships cannot be returned twice and a new repair may start.
    returnToService(player, std::exchange(shipsUnderRepair(player), {}));
    for (RepairBuItem& station : player.data().stBuInfo.stRepair.vItem) {
        // A station without a repair countdown keeps its state, which may belong to other work.
        if (station.nRepCDID != 0)
            player.building(station.nPos).nState = BUILIDSTATE_NULL;
        player.removeCountdown(station.nRepCDID);
    }
}

// Needs a built station but not an idle one, and leaves the repair list alone. A running repair
// goes on, and its ships cannot be bought here because checkedBill counts only those still
// waiting.
void repairAtOnce(Player& player, const CSRepairDirectReq& request) {
    require(player.buildingLevel(buildingType::kRepairStation) > 0, ErrorCode::RequirementsNotMet);
    const rules::Bill bill = checkedBill(player, request.stInfo.vShip);
    player.payWithCredits(bill.cost(), bill.price(Resources::of(player.data().stResouce)));
    returnToService(player, request.stInfo.vShip);
    player.send(SCRepairDirectResp{.nOK = 1});
}

void tellCountUnderRepair(Player& player, const CSGetRepairShipNumReq& request) {
    player.send(SCGetRepairShipNumResp{.nNum = countUnderRepair(player, request.nShipID)});
}

void dismiss(Player& player, const CSAbandonShipReq& request) {
    const int type = request.nExlID;
    // Checks only the upper limit. A negative count would pass it and add ships, so the check for
    // a positive count has to come before any call.
    const auto take = [&](int& owned, int available) {
        require(request.nCnt <= available, ErrorCode::NotEnoughShips);
        owned -= request.nCnt;
    };
    const ShipRow& ship = required(ShipRow::find(type));
    require(request.nCnt > 0 &&
            (request.bDmgShip == rules::kDismissDamaged || request.bDmgShip == rules::kDismissSound));
    // Damaged ships are limited to those not under repair, or finishRepair would find fewer than
    // it was given. Sound ships are limited to those at home: with 100 alive and 40 out, at most
    // 60 can go.
    if (request.bDmgShip == rules::kDismissDamaged)
        take(player.force(type).nInjured, countAwaitingRepair(player, type));
    else if (rules::isTrap(ship))
        take(player.trap(type).nCnt, player.trap(type).nCnt);
    else
        take(player.force(type).nAlive, countAtHome(player, type));
    player.send(SCAbandonShipResp{.nOK = 1});
}

void fleet(Features& features) {
    features.onRequest(startRepair);
    features.onCountdownEnd(kRepair, finishRepair);
    features.onRequest(repairAtOnce);
    features.onRequest(tellCountUnderRepair);
    features.onRequest(dismiss);

    features.command("repair TYPE COUNT", [](Player& player, Arguments& args) {
        // Values in braces are evaluated from left to right, so TYPE is read before COUNT.
        startRepair(player, {.stInfo = {.vShip = {{args.integer(), args.integer()}}}});
    });
    // A fleet that gathers far off: its ships are still the player's, but out of the base. The client learns of it at
    // its next login.
    features.command("march TYPE COUNT", [](Player& player, Arguments& args) {
        const int type = args.integer(), count = args.integer();
        require(ShipRow::find(type) && count > 0 && count <= countAtHome(player, type), ErrorCode::NotEnoughShips);
        std::vector<Troop>& troops = player.data().stTroop.vTroop;
        // One above the highest id in use, so it cannot match a troop that is still listed.
        const int id = troops.empty() ? 1 : std::ranges::max(troops, {}, &Troop::nID).nID + 1;
        // nAlive stays as it is. The new troop alone makes countAtHome lower, and subtracting the
        // ships there too would count them out twice.
        troops.push_back({.nID = id, .nState = TROOP_STATE_MINE, .stFM = {.vTroop = {{type, count}}}});
    });
}

REGISTER_FEATURE(fleet);

} // namespace
} // namespace brim::server
