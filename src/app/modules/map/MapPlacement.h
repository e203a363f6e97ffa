#pragma once

#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "app/modules/map/MapComponent.h"
#include "app/rules/placement.h"
#include "platform/base/Clock.h"
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace brim {

class Armature;
class Button;
class Sprite;
class Node;

namespace worldMap {

/// Choosing the tile for the own base: a ghost of the base over the map, a marker under each tile of its footprint
/// that says whether the tile is free, and the buttons that travel with it. The camera hands it the drags.
class MapPlacement final : public MapComponent {
public:
    explicit MapPlacement(WorldMap& map);
    ~MapPlacement() override;

    void exit() override;
    void tick() override;

    /// Enters the placement with the footprint's anchor at this tile. The leader's offer, when one waits, belongs
    /// to this placement alone.
    void displayMoveMC(int tileId, bool isTerritoryMove);
    /// Enters the placing of an alliance building, a castle (102) or a flag (103), with its anchor at this tile. The
    /// territory that it would claim pulses under it, and the site is judged on every new tile.
    void displayAlicanceBuilding(int tileId, int buildType);
    /// Leaves the mode; also when nothing is shown.
    void hideMC();
    /// Moves the ghost by this many map points. False when its footprint would leave the map: nothing has moved.
    bool MoveMC(Vec2 offset);

    bool isShown() const { return _record.has_value(); }
    /// The ghost and its buttons, in map points.
    Rect bounds() const;
    /// Whether a touch at this screen point takes hold of the ghost.
    bool grabs(Vec2 screenPoint) const;
    Rect drawnOnScreen() const;
    /// Where the ghost stands on the screen.
    Vec2 ghostOnScreen() const;
    /// The placement on view, for the tools that watch it.
    const std::optional<rules::Placement>& record() const { return _record; }
    /// Whether no footprint tile is taken where the ghost stands.
    bool isFree() const { return _isFree; }
    /// The lowest opacity of the footprint's markers as they pulse.
    double faintestMarker() const;
    /// The payment state that the placement was entered with.
    rules::PaymentState paymentState() const { return _payment; }

private:
    /// The ghost's buttons stand above it, and keep their size on the screen whatever the zoom.
    static constexpr Vec2 kControlsOffset{0, 150};
    static constexpr std::string_view kOpenSound = "sound/map_placement_open.mp3";
    static constexpr std::string_view kConfirmSound = "sound/map_placement_confirm.mp3";

    rules::Wallet wallet() const;
    rules::Ground ground() const;
    /// Lays the markers under the footprint as the placement opens and answers whether all its tiles are free; the
    /// throne's square counts as taken.
    bool setMoveCityTile();
    /// Lays them again after a step to another tile.
    bool setMoveMCTile();
    bool testFootprint(bool atEntry);
    /// The footprint's marker of this index, taken from the pool and put on the layer.
    Sprite& getAliicanceBuildingTile(size_t index);
    /// Stores where the ghost stands and puts the ghost there, and an alliance building's ring on its anchor.
    void setBuildingMCP(Vec2 ghostPos, Tile anchor);
    /// Makes the own base's ghost in its look, and its buttons.
    void initMoveMC();
    /// Makes the alliance building's ghost, its buttons and its ring, once.
    void initAllianceBuilding();
    /// A castle's anchor, kept clear of the map's edge.
    static Tile initBuildingBaoLei(Tile anchor);
    /// A ghost is drawn brightening what lies under it.
    static void canMove_actor(Armature& ghost);
    /// 1 when the territory that the building would claim may not be built on, else 0.
    int canBuildAliiainceBuilding() const;
    /// The area that the building would claim breathes under it.
    void doAnimBuildArea();
    void actionMCUI(bool isFree);
    /// Slides the ghost's buttons from their place beside it just as far as keeps them wholly on the screen.
    void keepOnScreen(Node& controls) const;
    /// Glides the map as little as shows the ghost and its buttons between the bars.
    void reveal();
    void showPrice();
    void confirm();
    /// The site of an alliance building, judged only when its anchor moved to another tile.
    void actionMCBuilding(bool isFree);
    void confirmBuilding();
    void showBadge();
    static void sendMove(const rules::Placement& placement);
    /// The ghost stands where the base would be drawn on its anchor, and its anchor snaps to the tile under it.
    static Vec2 ghostAt(rules::PlacementKind kind, Tile anchor);
    static Tile anchorUnder(rules::PlacementKind kind, Vec2 ghost);

    Node& _layer;
    Ref<Armature> _ghost;
    Ref<Node> _controls;
    std::vector<Ref<Sprite>> _markers;
    std::optional<rules::Placement> _record;
    rules::PaymentState _payment = rules::kCannotPay;
    /// The ghost follows the finger freely; its anchor snaps to the tile under it.
    Vec2 _ghostPos;
    bool _isFree = false;
    /// The own alliance's tiles, for a territory teleport.
    std::set<int> _territory;

    // An alliance building's ghost and its buttons are made once, and shown for each placement.
    Ref<Armature> _building;
    Ref<Node> _buildingControls;
    Ref<Sprite> _ring;
    Ref<Node> _badge;
    int _badgeId = 0;
    int _buildType = 0;
    std::optional<Tile> _lastTested;
};

} // namespace worldMap
} // namespace brim
