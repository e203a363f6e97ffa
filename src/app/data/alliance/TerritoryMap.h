#pragma once

#include <set>

#include "app/net/Listening.h"
#include "app/routes/territory.h"
#include "protocol/territory.h"

namespace brim {

/// The tiles that the player's alliance holds.
struct TerritoryInfo {
    std::set<int> tiles;
    bool isBaseInside = false;
};

/// The castles and flags of all alliances in the kingdom, and the layer of the world map that draws them.
class TerritoryMap : public Listening<> {
public:
    TerritoryMap();

    const TileOwners& castles() const { return _gangBaolei; }
    const TileOwners& flags() const { return _gangArrowTower; }
    TileOwners myCastles() const;
    TileOwners myFlags() const;
    bool isHaveCastle() const { return !myCastles().empty(); }
    TerritoryInfo getTerrioyInfo() const;

    /// Writes everything to the layer, and keeps it up to date for as long as it lives.
    void getGangDataBoby(Handle<TerritoryObserver> layer);
    /// Takes every mark off the layer, before the map shows another kingdom.
    void clearMyGangTileData() const;
    /// Tells the layer which alliance is now the player's.
    void onMyAllianceChanged() const;

private:
    void onPush(const proto::SCPushGangMapObj& push);
    void onUpdate(const proto::SCUpdateGangMapObj& update);
    void writeOverlay() const;

    TileOwners _gangBaolei;
    TileOwners _gangArrowTower;
    bool _hasBeenPushed = false;
    Handle<TerritoryObserver> _gangMapLayer;
};

} // namespace brim
