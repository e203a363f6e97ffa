/*
 * Keeps two tables from tile id to owning alliance, one for castles and one for flags, and mirrors
 * them to a map layer when one is attached. A push merges many alliances into the tables and
 * rewrites the whole layer, while an update changes one entry and forwards just that change. The
 * layer may arrive before or after the first push, because both paths end in `writeOverlay`. The
 * queries about the player's own land filter the tables by the current alliance id at each call,
 * so they need no reset when the player changes alliance.
 */
#include "app/data/alliance/TerritoryMap.h"

#include "app/data/alliance/AllianceOverlay.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/util/tiles.h"
#include "protocol/ProtocolConst.h"

namespace brim {

using namespace ProtocolConst;

namespace {

/// The offsets that a building reaches, along both axes.
struct Reach {
    int from;
    int to;
};

// Both ends count, so a castle covers 12 by 12 tiles, a flag 5 by 5 and the player's base 2 by 2.
constexpr Reach kCastleReach{-6, 5};
constexpr Reach kFlagReach{-2, 2};
constexpr Reach kBaseFootprint{-1, 0};
constexpr int kNoCastle = -1;

/// Not clipped at the edges of the map.
std::set<int> squareAround(int tileId, Reach reach) {
    std::set<int> tiles;
    // The 64-bit offsets keep the sum below from overflowing an int before it is cast back.
    for (int64_t dx = reach.from; dx <= reach.to; ++dx)
        for (int64_t dy = reach.from; dy <= reach.to; ++dy)
            tiles.insert(static_cast<int>(tileId + dx * Tile::kIdsPerX + dy));
    return tiles;
}

// Works on a copy, so the erasure leaves the caller's table whole.
TileOwners mine(TileOwners buildings) {
    const int gangID = playerinfoMgr().basic().nGangID;
    std::erase_if(buildings, [&](const auto& building) { return building.second != gangID; });
    return buildings;
}

} // namespace

TerritoryMap::TerritoryMap() {
    listen<proto::SCPushGangMapObj>([this](const auto& push) { onPush(push); });
    listen<proto::SCUpdateGangMapObj>([this](const auto& update) { onUpdate(update); });
}

void TerritoryMap::onPush(const proto::SCPushGangMapObj& push) {
    // Entries are added or overwritten, and those that the push does not mention stay.
    for (const auto& alliance : push.stInfo.vGang) {
        if (alliance.nCastlePos != kNoCastle)
            _gangBaolei[alliance.nCastlePos] = alliance.nGangID;
        for (const int tile : alliance.vFlagPos)
            _gangArrowTower[tile] = alliance.nGangID;
    }
    // A later push may bring castles and flags that the layer has not seen yet.
    _hasBeenPushed = true;
    writeOverlay();
}

void TerritoryMap::onUpdate(const proto::SCUpdateGangMapObj& update) {
    const bool isCastle = update.nType == RMAP_ITEM_TYPE_Castle;
    if (!isCastle && update.nType != RMAP_ITEM_TYPE_Flag)
        return;

    // The table changes even without a layer. One that is attached later receives the full state.
    TileOwners& buildings = isCastle ? _gangBaolei : _gangArrowTower;
    TerritoryObserver* layer = _gangMapLayer.get();
    if (update.nOper == DATA_OPER_ADD) {
        buildings[update.nPos] = update.nGangID;
        if (layer && isCastle)
            layer->AddGangDataBaoLei(update.nGangID, update.nPos);
        else if (layer)
            layer->AddGangDataArrowTower(update.nGangID, update.nPos);
    } else if (update.nOper == DATA_OPER_DEL) {
        buildings.erase(update.nPos);
        if (layer && isCastle)
            layer->DelGangDataBaolei(update.nPos);
        else if (layer)
            layer->DelGangDataArrowTower(update.nPos);
    }
}

void TerritoryMap::getGangDataBoby(Handle<TerritoryObserver> layer) {
    _gangMapLayer = std::move(layer);
    // Before the first push nothing is written, not even the alliance id; `onPush` then makes up
    // for it.
    if (_hasBeenPushed)
        writeOverlay();
}

void TerritoryMap::writeOverlay() const {
    if (_gangMapLayer) {
        const std::string overlay = allianceOverlay::encode(_gangBaolei, _gangArrowTower);
        _gangMapLayer->WriteGangData(overlay, overlay.size());
    }
    onMyAllianceChanged();
}

void TerritoryMap::onMyAllianceChanged() const {
    if (_gangMapLayer)
        _gangMapLayer->setGangID(playerinfoMgr().basic().nGangID);
}

void TerritoryMap::clearMyGangTileData() const {
    if (!_gangMapLayer)
        return;
    // Only the layer loses its marks. Both tables keep their entries.
    for (const auto& [tile, gangID] : _gangBaolei)
        _gangMapLayer->DelGangDataBaolei(tile);
    for (const auto& [tile, gangID] : _gangArrowTower)
        _gangMapLayer->DelGangDataArrowTower(tile);
}

TileOwners TerritoryMap::myCastles() const {
    return mine(_gangBaolei);
}

TileOwners TerritoryMap::myFlags() const {
    return mine(_gangArrowTower);
}

TerritoryInfo TerritoryMap::getTerrioyInfo() const {
    TerritoryInfo info;
    // If there are several castles, the one with the lowest tile id counts.
    if (const TileOwners castles = myCastles(); !castles.empty())
        info.tiles = squareAround(castles.begin()->first, kCastleReach);
    for (const auto& [tile, gangID] : myFlags())
        info.tiles.merge(squareAround(tile, kFlagReach));
    // `includes` needs sorted ranges, which sets provide. All four tiles of the base must be held,
    // so one tile outside gives false.
    info.isBaseInside =
        std::ranges::includes(info.tiles, squareAround(playerinfoMgr().basic().nBasePos, kBaseFootprint));
    return info;
}

} // namespace brim
