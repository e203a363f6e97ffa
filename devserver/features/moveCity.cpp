// Moves of the base within the kingdom: by the relocation item or in credits, into the alliance's territory, or to the
// place its leader offers.

#include <set>

#include "app/rules/placement.h"
#include "app/rules/territory.h"
#include "app/util/parameters.h"
#include "app/util/tiles.h"
#include "devserver/core/Feature.h"
#include "devserver/features/alliance.h"
#include "devserver/features/garrisons.h"
#include "devserver/features/kingdom.h"
#include "devserver/features/kingdoms.h"
#include "protocol/ProtocolConst.h"
#include "protocol/map.h"
#include "protocol/territory.h"
#include "tables/items_Item.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// A move of the base within the kingdom, judged by the client's own rules: by the item or in credits, a teleport
/// into the alliance's territory, or the leader's offer of a place near him, which is free.
void moveBase(Player& player, const CSMoveCityReq& request) {
    if (request.nToSrvID != 0 && request.nToSrvID != homeKingdom(player))
        return moveAbroad(player, request);
    const int type = request.nType;
    require(type == MOVECITYTYPE_NORMAL || type == MOVECITYTYPE_AREA || type == MOVECITYTYPE_GANG,
            ErrorCode::NotPossibleNow);
    rules::Placement placement{.anchor = rules::baseAnchor(request.nPos), .isTerritoryMove = type == MOVECITYTYPE_AREA};
    std::set<int> territory;
    if (type == MOVECITYTYPE_AREA) {
        requireAlliance(player);
        for (const auto& [tile, owner] : allianceTerritory(player))
            if (owner == player.basic().nGangID)
                territory.insert(tile);
    }
    if (type == MOVECITYTYPE_GANG) {
        const int leader = player.account().notes["leaderPos"].asInt(0);
        require(player.basic().nGangID > 0 && leader > 0, ErrorCode::NotPossibleNow);
        placement.leaderPos = leader;
    }
    const std::set<int> occupied = takenTiles(player);
    const double reach = utils::getParaValue(rules::kLeaderReachParameter);
    const rules::Ground ground{.isOccupied = [&](int tileId) { return occupied.contains(tileId); },
                               .territory = &territory,
                               .leaderReach = reach};
    require(rules::isFootprintFree(placement, ground, true), ErrorCode::NotPossibleNow);
    if (placement.leaderPos)
        for (const Tile tile : rules::footprintTiles(placement.kind, placement.anchor))
            require(!rules::judgeTile(placement, tile, ground).looksTaken, ErrorCode::NotPossibleNow);

    if (type == MOVECITYTYPE_GANG) {
        player.account().notes.set("leaderPos", Json());
    } else if (type == MOVECITYTYPE_AREA) {
        if (player.countOf(rules::kTerritoryRelocationItem) > 0)
            player.pay(rules::kTerritoryRelocationItem, 1);
        else
            player.payCredits(required(table::items_Item::find(rules::kTerritoryRelocationItem)).item_baseprice());
    } else if (player.countOf(rules::kRelocationItem) > 0) {
        player.pay(rules::kRelocationItem, 1);
    } else {
        player.payCredits(utils::getParaValue(rules::kMovePriceParameter));
    }

    const int from = player.basic().nBasePos;
    player.basic().nBasePos = request.nPos;
    player.send(SCMoveCityResp{.nOK = 1, .nPos = request.nPos});
    player.send(SCRMapDelete{.vMon = {{.nDelID = from}}});
    RMap_LoadInfo arrival;
    arrival.vShip.push_back(ownBase(player));
    player.send(SCLoadRMapResp{.nDataType = 3, .stInfo = std::move(arrival), .stSrv = kingdomMark(player)});
}

/// The alliance's leader offers a place near his base, which stands west of the alliance's castle unless a tile is
/// named.
void offerLeadersPlace(Player& player, Arguments& args) {
    const std::optional<int> castle = castleOf(player, player.basic().nGangID);
    require(player.basic().nGangID > 0 && castle.has_value(), ErrorCode::NotPossibleNow);
    const Tile west{utils::getPos(*castle).x - 10, utils::getPos(*castle).y};
    const Tile leader = args.isEmpty() ? west : utils::getPos(tileNamed(args.word()));
    player.account().notes.set("leaderPos", leader.id());
    const Tile beside{leader.x - 3, leader.y};
    player.send(SCGangBossPosResp{.nPos = beside.id(), .nBossPos = leader.id()});
}

void moveCity(Features& features) {
    features.onRequest(moveBase);
    features.command("leader-offer [X,Y]", offerLeadersPlace);
}

REGISTER_FEATURE(moveCity);

} // namespace
} // namespace brim::server
