// The super mines in an alliance's territory: their detail, with the alliances that own them, the tax, what is left
// and who gathers there, and what the territory's list is told of them.

#include "devserver/features/superMines.h"

#include <algorithm>
#include <random>

#include "app/rules/territory.h"
#include "app/util/tiles.h"
#include "devserver/core/Feature.h"
#include "devserver/features/alliance.h"
#include "devserver/features/kingdom.h"
#include "devserver/features/kingdomSeed.h"
#include "devserver/features/marches.h"
#include "devserver/features/production.h"
#include "protocol/ProtocolConst.h"
#include "protocol/change.h"
#include "protocol/map.h"
#include "protocol/territory.h"
#include "tables/map_resource_data.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// The tax of every super mine, in ten-thousandths.
constexpr int kSuperMineTax = 1250;

/// The super mines afresh, as the territory screen asks when it opens.
void refreshMines(Player& player, const CSFlsEliteMineReq&) {
    requireAlliance(player);
    for (const EliteMineItem& mine : superMinesOf(player))
        tellSuperMine(player, mine.nPos);
}

/// The alliances whose territory covers one of the mine's nine tiles, in the order of its tiles.
std::vector<int> mineOwners(Player& player, int pos) {
    const rules::TileOwners territory = allianceTerritory(player);
    std::vector<int> owners;
    const Tile centre = utils::getPos(pos);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const auto owner = territory.find(Tile{centre.x + dx, centre.y + dy}.id());
            if (owner != territory.end() && std::ranges::find(owners, owner->second) == owners.end())
                owners.push_back(owner->second);
        }
    return owners;
}

int64_t powerOf(const Formation& fleet) {
    int64_t power = 0;
    for (const FMItem& item : fleet.vTroop)
        power += powerOfShips(item.nExlID, item.nCount);
    return power;
}

/// Someone else who gathers there: a commander of the kingdom, named and equipped by his id alone.
MinerItem otherMiner(int pid) {
    std::mt19937 rng(static_cast<uint32_t>(pid));
    return {.pid = pid,
            .strName = kingdomMap::neighbourName(rng),
            .nFP = kingdomMap::between(rng, 300'000, 4'000'000),
            .nWeight = kingdomMap::between(rng, 20'000, 180'000),
            .stIcon = {.nType = ICON_TYPE_System, .nIconID = 1 + pid % 10, .pid = pid}};
}

void tellMineDetail(Player& player, const CSEliteMineDetailReq& request) {
    const RMap_Res* point = pointAt(player, request.nPos);
    require(point && point->nID > ELITEMINEEXCLEMINID, ErrorCode::InvalidRequest);
    const auto& row = required(table::map_resource_data::find(point->nID));
    const PlayerBasicInfo& basic = player.basic();
    const int type = std::clamp(row.mapres_type(), 0, 3);
    // The speeds with what items add, and what they add.
    const int baseSpeed[] = {basic.nMineSpeed_AM, basic.nMineSpeed_Crystal, basic.nMineSpeed_Elec,
                             basic.nMineSpeed_Gas};
    const int bonusSpeed[] = {basic.nMineSpeed_Item_AM, basic.nMineSpeed_Item_Crystal, basic.nMineSpeed_Item_Elec,
                              basic.nMineSpeed_Item_Gas};
    const int now = player.now();
    EliteMineDetail detail{.nReserve = std::max(0, row.mapres_capacity() - gatheredFrom(player, request.nPos)),
                           .nBaseSpeed = std::max(0, baseSpeed[type] - bonusSpeed[type]),
                           .nGangID = point->nGangID,
                           .nTax = kSuperMineTax,
                           .nState = point->nState,
                           .nReloadTime = point->nReloadTime,
                           .nCurTime = now};
    for (const int owner : mineOwners(player, request.nPos))
        detail.stOwner.vOwner.push_back({.nGangID = owner});

    const std::optional<RMap_ResDetail> own = ownGathering(player, request.nPos);
    if (own) {
        // What the fleet still takes, at its pace, until it is full or the mine is empty.
        const int64_t load = int64_t{own->nResBegin} + own->nResMined - own->nAllLeft;
        const int64_t toTake = load - own->nResMined;
        detail.nReserve = own->nResBegin;
        if (toTake > 0 && own->nTimeLeft > 0)
            detail.nFinTime = now + static_cast<int>((int64_t{detail.nReserve} * own->nTimeLeft + toTake - 1) / toTake);
        detail.stSelfInfo = {.nGot = own->nResMined, .nBonusSpeed = bonusSpeed[type], .nFinTime = now + own->nTimeLeft};
        const auto& troops = player.data().stTroop.vTroop;
        const auto troop = std::ranges::find_if(troops, [&](const Troop& troop) {
            return troop.nTargetPos == request.nPos && troop.nState == TROOP_STATE_MINE;
        });
        detail.stMiner.vOwner.push_back({.pid = basic.pid,
                                         .strName = basic.strName,
                                         .nFP = troop != troops.end() ? static_cast<int>(powerOf(troop->stFM)) : 0,
                                         .nWeight = static_cast<int>(load),
                                         .stIcon = basic.stIcon});
    }
    if (point->eliteInfo)
        for (const int pid : point->eliteInfo->vPid)
            if (pid != basic.pid)
                detail.stMiner.vOwner.push_back(otherMiner(pid));
    player.send(SCEliteMineDetailResp{.stInfo = std::move(detail)});
}

void superMines(Features& features) {
    features.onRequest(refreshMines);
    features.onRequest(tellMineDetail);
}

REGISTER_FEATURE(superMines);

} // namespace

void tellSuperMine(Player& player, int tileId) {
    const std::vector<EliteMineItem> mines = superMinesOf(player);
    const auto mine = std::ranges::find(mines, tileId, &EliteMineItem::nPos);
    if (mine == mines.end())
        return;
    player.send(SCAddGangBdMine{.stAdd = *mine});
    // The change items, which the territory's list follows.
    player.send(SCPlayerInfoChange{
        .vItems = {{GB_GangMine_nState, static_cast<uint32_t>(tileId), static_cast<uint32_t>(mine->nState)},
                   {GB_GangMine_PlayerCnt, static_cast<uint32_t>(tileId), static_cast<uint32_t>(mine->nPlayerCnt)},
                   {GB_GangMine_CurRes, static_cast<uint32_t>(tileId), static_cast<uint32_t>(mine->nCurRes)}}});
}

} // namespace brim::server
