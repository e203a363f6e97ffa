// Building ships and traps, and collecting what a building has made.

#include "devserver/features/production.h"
#include "devserver/features/daily.h"

#include "app/rules/buildings.h"
#include "app/rules/ships.h"
#include "app/rules/unlocks.h"
#include "devserver/core/Feature.h"
#include "devserver/features/activities.h"
#include "protocol/city.h"
#include "tables/ship_ship.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;
using rules::ShipRow;

// Takes batches of ships and traps from order to delivery. An order is checked against the
// unlocks, the line's limit and the room for traps, then either paid with credits and delivered at
// once, or paid from the stock and tied to a countdown. In the second case the building stays in
// its producing state until a collect request finds the countdown ended, delivers the batch and
// frees the building. Slots registered through onCollect go to their own handler before any of
// this.
constexpr const char* kBatch = "batch";

// A static inside a function is built on first use, so a registration made during start-up finds
// the map ready whatever the order of initialization. The map is shared by all players.
std::map<int, void (*)(Player&)>& collectors() {
    static std::map<int, void (*)(Player&)> bySlot;
    return bySlot;
}

// Refuses a slot without a production line or whose building makes no ships. The reference leads
// into the player's own data, so what produce and collect write to it stays, although the player
// is passed as const.
ProductBuItem& lineAt(const Player& player, int slot) {
    ProductBuItem& line = required(findBy(player.data().stBuInfo.stProd.vItem, &ProductBuItem::nPos, slot));
    require(buildingType::buildsShips(rules::SlotRow::get(slot).building_type()));
    return line;
}

// Sums the traps of all kinds, since the capacity is one figure for them together.
int trapRoom(const Player& player) {
    int64_t owned = 0;
    for (const TrapItem& traps : player.data().stTrap.vTrap)
        owned += traps.nCnt;
    return rules::trapRoom(player.basic().nTrapCapicy, owned);
}

// The building must be of the type that unlocks the ship, not just of a sufficient level. The
// first check also makes sure the entry exists before the second reads its level.
void requireUnlocked(const Player& player, int slot, const ShipRow& ship) {
    const auto unlocks = rules::shipUnlocks();
    const auto unlock = unlocks.find(ship.id());
    require(unlock != unlocks.end() && unlock->second.unLockType == rules::SlotRow::get(slot).building_type());
    require(player.building(slot).nLevel >= unlock->second.unLockLevel, ErrorCode::LevelTooLow);
}

/// Answers the power gained.
int deliver(Player& player, const ShipRow& ship, int count) {
    const bool isTrap = rules::isTrap(ship);
    (isTrap ? player.trap(ship.id()).nCnt : player.force(ship.id()).nAlive) += count;
    const int power = static_cast<int>(powerOfShips(ship.id(), count));
    if (isTrap)
        countDailyBatch(player, dailyKind::kTraps, -1, count);
    // The rule's number is the base plus the ship's tier, so the numbers after each base must stay
    // free for the tiers. These points go by count, the contest points below by power.
    earnActivityPoints(player, (isTrap ? pointRule::kTrapOfTier : pointRule::kShipOfTier) + ship.ship_tier(), count);
    earnActivityPoints(player, isTrap ? pointRule::kContestTrapPower : pointRule::kContestShipPower, power);
    return power;
}

// All checks come before the payment, so a refused order costs nothing and leaves the building as
// it was.
void produce(Player& player, const CSBdProduceReq& request) {
    ProductBuItem& line = lineAt(player, request.nPos);
    const ShipRow& ship = required(ShipRow::find(request.nForceType));
    const int count = request.nProdValue;
    requireUnlocked(player, line.nPos, ship);
    require(count > 0 && count <= line.nPdMax);
    require(!rules::isTrap(ship) || count <= trapRoom(player), ErrorCode::NotPossibleNow);
    BuildingItem& building = player.building(line.nPos);
    require(building.nState == BUILIDSTATE_NULL, ErrorCode::BuildingBusy);

    const rules::Bill bill = rules::batchBill(ship, count, line);
    if (request.bRMB) {
        // The credit price is worked out from the bill and the stock the player holds. The units
        // arrive at once, so the line and the building's state are left untouched.
        player.payWithCredits(bill.cost(), bill.price(Resources::of(player.data().stResouce)));
        deliver(player, ship, count);
    } else {
        player.pay(bill.cost());
        building.nState = BUILIDSTATE_PROD;
        line.nPdExlID = ship.id();
        line.nPdNum = count;
        // The line keeps the countdown's id; collect has no other way to tell whether the batch is
        // done.
        line.nPdCDID = player.startCountdown(kBatch, static_cast<int64_t>(bill.seconds), CDFUN_TYPE_TRAIN, line.nPos);
    }
    player.send(SCBdProduceResp{.nOK = 1});
}

void collect(Player& player, const CSBdRejoinReq& request) {
    // Must come first: lineAt refuses a building that makes no ships, and those are the ones with
    // a handler here.
    if (collectors().contains(request.nPos))
        return collectors().at(request.nPos)(player);

    ProductBuItem& line = lineAt(player, request.nPos);
    const Countdown* work = player.findCountdown(line.nPdCDID);
    require(work && work->hasEnded, ErrorCode::NotPossibleNow);
    const int power = deliver(player, ShipRow::get(line.nPdExlID), line.nPdNum);
    // Reads type and count from the line, so it has to go out before the line is cleared below.
    player.send(
        SCBdRejoinResp{.nPos = line.nPos, .nForceType = line.nPdExlID, .nProdValue = line.nPdNum, .nFPAdd = power});
    player.removeCountdown(line.nPdCDID);
    line.nPdExlID = line.nPdNum = 0;
    player.building(line.nPos).nState = BUILIDSTATE_NULL;
}

void production(Features& features) {
    features.onRequest(produce);
    features.onRequest(collect);
    // A finished batch keeps its building and its countdown until it is collected.
    features.onCountdownEnd(kBatch, [](Player&, const Countdown&) {});

    // Values in a braced initializer are evaluated from left to right, so the three arguments are
    // read as slot, type and count.
    features.command("produce SLOT TYPE COUNT", [](Player& player, Arguments& args) {
        produce(player, {.nPos = args.integer(), .nForceType = args.integer(), .nProdValue = args.integer()});
    });
}

REGISTER_FEATURE(production);

} // namespace

// One handler per slot: a second registration for the same slot replaces the first.
void onCollect(int slot, void (*collect)(Player&)) {
    collectors()[slot] = collect;
}

// Multiplies before dividing, and drops the rest: 3 ships at 1,500 give 4,500 / 1000 = 4, where
// dividing first would give 3.
int64_t powerOfShips(int shipId, int64_t count) {
    const auto* row = table::ship_ship::find(shipId);
    return row ? count * row->Pow() / 1000 : 0;
}

} // namespace brim::server
