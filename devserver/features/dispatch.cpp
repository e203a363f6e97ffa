// The fleet dispatch: the forecast of how far a target lies, and a fleet sent out to it.

#include "app/rules/fleetSelection.h"
#include "app/rules/monsters.h"
#include "app/util/tiles.h"
#include "devserver/core/Feature.h"
#include "devserver/features/battles.h"
#include "devserver/features/daily.h"
#include "devserver/features/garrisons.h"
#include "devserver/features/kingdom.h"
#include "devserver/features/marches.h"
#include "protocol/ProtocolConst.h"
#include "protocol/march.h"
#include "tables/map_monster_map_monster.h"
#include "tables/map_resource_data.h"
#include "tables/ship_ship.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// What an attack on an alien costs, and the most ship types it takes.
constexpr int kAlienEnergy = 5;
constexpr int kAlienShipTypes = 6;
constexpr int kWormhole = 5;

void forecast(Player& player, const CSForecastMoveNeedTimeReq& request) {
    player.send(
        SCForecastMoveNeedTimeResp{.nOK = 1, .nDistance = rules::marchDistance(request.nBeginPos, request.nEndPos)});
}

int atHome(const Player& player, int type) {
    int count = player.force(type).nAlive;
    for (const Troop& troop : player.data().stTroop.vTroop)
        for (const auto& [troopType, out] : troop.stFM.vTroop)
            count -= troopType == type ? out : 0;
    return count;
}

rules::DispatchKind kindOf(int outType) {
    switch (outType) {
    case TroopOutType_Res:
        return rules::DispatchKind::gather;
    case TroopOutType_Mon:
        return rules::DispatchKind::other;
    case TroopOutType_GiveTroop:
        return rules::DispatchKind::mass;
    default:
        return rules::DispatchKind::battle;
    }
}

/// Whether the target suits what the fleet goes out for. An alien costs its energy here.
MarchKind checkedTarget(Player& player, const CSTroopGoOutReq& request) {
    const PlayerBasicInfo& basic = player.basic();
    const int target = request.nTargetPos;
    switch (request.nType) {
    case TroopOutType_Res: {
        // A free point, or one of the player's own; a wormhole for a difficulty.
        const RMap_Res* point = pointAt(player, target);
        require(point != nullptr, ErrorCode::NotPossibleNow);
        const auto& row = required(table::map_resource_data::find(point->nID));
        if (row.mapres_type() == kWormhole)
            require(request.nYijiTimeType >= 1 && request.nYijiTimeType <= 4, ErrorCode::NotPossibleNow);
        else
            require(point->sName.empty() || point->sName == basic.strName, ErrorCode::NotPossibleNow);
        return MarchKind::Gather;
    }
    case TroopOutType_Mon: {
        const RMap_Monster* alien = alienAt(player, target);
        require(alien != nullptr && !isHeadingFor(player, target), ErrorCode::NotPossibleNow);
        const auto& row = required(table::map_monster_map_monster::find(std::max(1, alien->nID)));
        int energy = kAlienEnergy;
        if (row.map_monster_type() == rules::kEventMonsterType) {
            // Only an alliance's members hunt event monsters, whatever their level, for the attack's own energy, with
            // a fleet of any make-up, as the dispatch to them is a battle's.
            require(basic.nGangID > 0, ErrorCode::NotPossibleNow);
            const rules::EventMonsterCost cost = rules::eventMonsterCost(row.map_monsterlv());
            energy = request.n5Tili == 1 ? cost.boosted : cost.normal;
        } else {
            require(request.stFM.vTroop.size() <= kAlienShipTypes, ErrorCode::NotPossibleNow);
            require(row.map_monsterlv() <= basic.nMaxLevelMonsterKilled + 1, ErrorCode::LevelTooLow);
        }
        require(basic.nTili >= energy, ErrorCode::NotEnoughEnergy);
        player.basic().nTili -= energy;
        return MarchKind::Fight;
    }
    case TroopOutType_Player: {
        const int kind = objectKindAt(player, target);
        require(kind != 0 && kind != RMAP_ITEM_TYPE_Resource && target != basic.nBasePos, ErrorCode::NotPossibleNow);
        return MarchKind::Fight;
    }
    case TroopOutType_GiveTroop: {
        // An ally's base, or the alliance's own castle or flag, or a throne or turret that it holds.
        const RMap_Ship* base = baseAt(player, target);
        const bool isAllyBase = base != nullptr && basic.nGangID > 0 && base->nGangID == basic.nGangID;
        require(isAllyBase || isGarrisonSite(player, target), ErrorCode::NotPossibleNow);
        return MarchKind::Reinforce;
    }
    default:
        failWith("no such kind of march: {}", request.nType);
    }
}

/// A fleet goes out from the base: a free slot, ships at home and within the fleet's limit, and a target fit for it.
/// It takes as long as the dispatch showed: the forecast's distance at the speed of its slowest ship.
void goOut(Player& player, const CSTroopGoOutReq& request) {
    const PlayerBasicInfo& basic = player.basic();
    std::vector<Troop>& troops = player.data().stTroop.vTroop;
    require(static_cast<int>(troops.size()) < basic.nTroopOutNum, ErrorCode::NotPossibleNow);
    require(utils::getPos(request.nTargetPos).isOnMap(), ErrorCode::NotPossibleNow);
    const auto& ships = request.stFM.vTroop;
    require(!ships.empty(), ErrorCode::NotPossibleNow);
    int total = 0, slowest = 0;
    for (const auto& [type, count] : ships) {
        const auto* ship = table::ship_ship::find(type);
        require(ship && ship->Job() >= 1 && ship->Job() <= 4 && count > 0 &&
                    std::ranges::count(ships, type, &FMItem::nExlID) == 1,
                ErrorCode::InvalidRequest);
        require(count <= atHome(player, type), ErrorCode::NotEnoughShips);
        total += count;
        slowest = slowest == 0 ? ship->MoveSpeed() : std::min(slowest, ship->MoveSpeed());
    }
    require(total <= basic.nFMUnitLimit, ErrorCode::NotEnoughShips);
    if (request.nType == TroopOutType_GiveTroop)
        require(total <= reinforcementRoomAt(player, request.nTargetPos).value_or(total), ErrorCode::NotPossibleNow);
    const MarchKind kind = checkedTarget(player, request);

    const int distance = rules::marchDistance(basic.nBasePos, request.nTargetPos);
    const double seconds = rules::travelSeconds(distance, slowest, kindOf(request.nType)).value_or(1);
    const int id = newTroopId(player);
    Troop troop{.nID = id,
                .nState = TROOP_STATE_MOVE,
                .nAllTime = std::max(1, static_cast<int>(std::lround(seconds))),
                .nMoveSpeed = slowest,
                .nTargetPos = request.nTargetPos,
                .stFM = request.stFM};
    const RMap_Ship* base = baseAt(player, request.nTargetPos);
    troop.nLineID = startMarch(player, {.from = basic.nBasePos,
                                        .to = request.nTargetPos,
                                        .kind = kind,
                                        .fleetDigits = fleetIconDigits(request.stFM),
                                        .name = basic.strName,
                                        .allianceFrom = basic.nGangID,
                                        .allianceTo = base ? base->nGangID : 0,
                                        .fromKind = RMAP_ITEM_TYPE_Ship,
                                        .toKind = objectKindAt(player, request.nTargetPos),
                                        .seconds = troop.nAllTime,
                                        .troopId = id,
                                        .difficulty = request.nYijiTimeType,
                                        .isBoosted = request.n5Tili == 1});
    troops.push_back(troop);
    if (kind == MarchKind::Reinforce)
        countDaily(player, dailyKind::kReinforcement);
    player.send(SCTroopGoOutResp{.nOK = 1});
    player.send(SCPushAddTroop{.stTroop = troop});
}

void dispatch(Features& features) {
    features.onRequest(forecast);
    features.onRequest(goOut);
}
REGISTER_FEATURE(dispatch);

} // namespace
} // namespace brim::server
