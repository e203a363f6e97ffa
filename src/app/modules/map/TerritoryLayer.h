#pragma once

#include "app/modules/map/MapComponent.h"
#include "app/routes/territory.h"
#include "app/rules/territory.h"
#include "platform/base/Geometry.h"

namespace brim {

class TileLayer;
class Node;

namespace worldMap {

/// The tint of an alliance's territory, which its castles and flags wear too.
Color allianceTint(int allianceId, int ownAllianceId);

/// The alliances' territory, drawn as tinted tiles on the map's second layer, and the test of a site for a castle or a
/// flag. The alliance manager keeps it told while the map shows the player's own kingdom.
class TerritoryLayer final : public MapComponent, public TerritoryObserver {
public:
    TerritoryLayer(WorldMap& map, TileLayer& tiles);

    void enter() override;
    void exit() override;
    void show() override;

    void WriteGangData(std::string_view overlay, size_t length) override;
    void setGangID(int gangID) override;
    void AddGangDataBaoLei(int gangID, int tile) override;
    void AddGangDataArrowTower(int gangID, int tile) override;
    void DelGangDataBaolei(int tile) override;
    void DelGangDataArrowTower(int tile) override;

    /// A site to judge: a castle (kind 1) at the anchor's id + 1, or a flag (kind 2) at its own.
    void try2Building(int tileId, int kind, int allianceId);
    bool CanBuild() const { return _candidateAllowed; }
    void setTileCanBuild(bool isAllowed);
    /// The area the candidate would claim, for the placement to fade and pulse.
    Node* getBuildSprite() const;
    void clear2Building();

    /// Tile id to the alliance whose territory it is.
    const rules::TileOwners& owners() const { return _owners; }
    /// The sides of tiles where a territory ends, each lit in its alliance's tint.
    size_t borderCount() const;

private:
    /// Feeds it in the player's own kingdom; elsewhere it shows nothing.
    void feedTerritoryLayer();
    void redraw();
    void drawBorders();

    TileLayer& _tiles;
    TileOwners _castles;
    TileOwners _flags;
    rules::TileOwners _owners;
    int _gangID = 0;
    bool _candidateAllowed = false;
    Handle<Node> _candidate;
    Handle<Node> _borders;
};

} // namespace worldMap
} // namespace brim
