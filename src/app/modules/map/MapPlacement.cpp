/*
 * Turns a drag in map points into a tile anchor and a verdict on the ground beneath it. MoveMC
 * works out the anchor under the shifted ghost, refuses it when the footprint leaves the map, and
 * otherwise puts the ghost there; only a new tile makes testFootprint lay the markers again and
 * hand its answer to the buttons. The constructor lends these operations to the map as callbacks
 * that hold this object, and the destructor takes them back. The shared state is _record:
 * testFootprint and setBuildingMCP read it unchecked, so they may run only while it is filled, and
 * hideMC empties it.
 */
#include "app/modules/map/MapPlacement.h"

#include "app/config/mapConfig.h"
#include "app/modules/map/Drawers.h"
#include "app/modules/map/WorldMap.h"
#include "app/modules/map/geometry.h"
#include "app/ui/ShaderMgr.h"
#include "app/util/parameters.h"
#include "platform/action/actions.h"
#include "platform/animation/Armature.h"
#include "platform/animation/Timeline.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"

// The ghost of a placement, its markers and its buttons, as they follow the finger over the map.
namespace brim::worldMap {
namespace {

constexpr std::string_view kFreeLook = "wm_movebj01.png";
constexpr std::string_view kTakenLook = "wm_movebj02.png";
constexpr Seconds kPulse = 1s;
// Both marker animations run under this one tag, so starting either first stops the one that ran
// before.
constexpr int kPulseTag = 8110;
/// The least room that the ghost's buttons keep from the screen's edges.
constexpr double kScreenMargin = 8;
constexpr int kMarkerZ = -1;
constexpr Size kFlagGrip{256, 128};

/// A marker at rest fades away and back.
ActionPtr pulse() {
    return act::forever(act::sequence(act::fadeTo(kPulse, 0), act::fadeTo(kPulse, kOpaque)));
}

/// A marker stays solid while the ghost moves, and pulses once it rests.
void holdThenPulse(Sprite& marker) {
    marker.stopAction(kPulseTag);
    // The animation just stopped may have left the marker half faded, so its opacity is set back
    // by hand.
    marker.setOpacity(kOpaque);
    marker.runAction(act::sequence(act::delay(mapConfig::cityBG_anim_apear_delay), pulse()), kPulseTag);
}

/// A building's markers come up out of nothing as its placement opens.
void riseAndPulse(Sprite& marker) {
    marker.stopAction(kPulseTag);
    marker.setOpacity(0);
    // The order is the reverse of pulse(), because the marker starts from nothing: one second up,
    // one second down.
    marker.runAction(act::forever(act::sequence(act::fadeTo(kPulse, kOpaque), act::fadeTo(kPulse, 0))), kPulseTag);
}

/// Where the own base stands on the screen, while it is drawn: the box of the ring round it, as wide as the base.
std::optional<Rect> homeOnScreen(const WorldMap& map) {
    // The first visible ring is the answer, and the cast relies on each entry in this collection
    // being a BaseEntry.
    for (const auto& [key, drawn] : map.objects.bases.drawn) {
        const Node* ring = static_cast<const BaseEntry&>(*drawn).myBaseBottom.get();
        if (ring && ring->isVisible())
            return ring->worldBox();
    }
    return std::nullopt;
}

} // namespace

MapPlacement::MapPlacement(WorldMap& map) : MapComponent(map), _layer(map.objects.layers.placement) {
    map.placement = {
        .isShown = [this] { return isShown(); },
        .grabs = [this](Vec2 screenPoint) { return grabs(screenPoint); },
        .drawn = [this] { return drawnOnScreen(); },
        .move = [this](Vec2 offset) { return MoveMC(offset); },
        .hide = [this] { hideMC(); },
        .bounds = [this] { return bounds(); },
        .tile = [this]() -> std::optional<Tile> {
            if (!_record)
                return std::nullopt;
            // The tile given out is the one that the server would be told, which serverPos derives
            // from the kind and the anchor; it need not be the anchor itself.
            return utils::getPos(rules::serverPos(_record->kind, _record->anchor));
        },
    };
}

MapPlacement::~MapPlacement() {
    map.placement = {};
}

void MapPlacement::exit() {
    hideMC();
}

void MapPlacement::tick() {
    // Scaling by the inverse of the zoom cancels it out: at a zoom of 0.5 the buttons are scaled
    // by 2. The floor of 0.01 keeps a zoom of zero from dividing by zero.
    const double scale = 1 / std::max(map.camera.scale(), 0.01);
    if (_controls && isShown()) {
        _controls->setScale(scale);
        keepOnScreen(*_controls);
    }
    if (_buildingControls && isShown()) {
        _buildingControls->setScale(scale);
        keepOnScreen(*_buildingControls);
    }
}

void MapPlacement::keepOnScreen(Node& controls) const {
    // Each call starts again from the resting place. Otherwise the shifts of earlier ticks would
    // add up, and the buttons would not return once there is room. The box has to be read after
    // this.
    controls.setPosition(kControlsOffset);
    const Rect box = controls.worldBox();
    const Size screen = screenSize();
    // Gives the shift that brings a span inside its limits, or 0 when it fits. With limits of 8
    // and 992, a span from -20 to 100 moves by 28, and one from 900 to 1000 by -8. A span too long
    // for its limits is aligned to the lower one if it starts below it.
    const auto push = [](double low, double high, double lowest, double highest) {
        if (low < lowest)
            return lowest - low;
        return std::min(0.0, highest - high);
    };
    // Up and down they keep between the HUD's bars, the base's and the coordinates' above and the tools' below, where
    // they can be tapped.
    const Rect room = map.camera.roomForMenus();
    Vec2 shift{push(box.x, box.right(), kScreenMargin, screen.width - kScreenMargin),
               push(box.y, box.top(), room.y, room.top())};
    // They also slide off the base that moves, which stands beside its ghost, and out from under the HUD's columns
    // beside the map, the offers and the fleets, towards the nearer side that keeps them on the screen. The columns
    // come last: a button under them could not be tapped.
    std::vector<Rect> avoided;
    if (&controls == _controls.get())
        if (const std::optional<Rect> home = homeOnScreen(map))
            avoided.push_back(*home);
    const std::vector<Rect> hud = map.camera.coveredByHud();
    avoided.insert(avoided.end(), hud.begin(), hud.end());
    // Every rectangle is tested against the box as shifted so far, and earlier ones are not tested
    // again, so the last in the list has the final word. Suppose a column covers 0 to 100 and the
    // buttons 60 to 160: going left takes -160 and leaves the screen, so they go 40 to the right.
    for (const Rect& covered : avoided) {
        const Rect moved(box.x + shift.x, box.y + shift.y, box.width, box.height);
        if (!moved.intersects(covered))
            continue;
        const double leftwards = covered.x - moved.right();
        const double rightwards = covered.right() - moved.x;
        const bool fitsLeft = moved.x + leftwards >= kScreenMargin;
        const bool fitsRight = moved.right() + rightwards <= screen.width - kScreenMargin;
        // The shorter way wins, and a tie goes left. When neither side fits, the buttons stay
        // where they are and overlap.
        if (fitsLeft && (!fitsRight || -leftwards <= rightwards))
            shift.x += leftwards;
        else if (fitsRight)
            shift.x += rightwards;
    }
    if (shift != Vec2())
        controls.setWorldPosition(controls.worldPosition() + shift);
}

// A flag stands on the centre of its anchor tile. Base and castle are placed from the tile one
// further in y, plus the offset of their picture. anchorUnder undoes the same steps, so a change
// to one has to be made in the other.
Vec2 MapPlacement::ghostAt(rules::PlacementKind kind, Tile anchor) {
    if (kind == rules::PlacementKind::Flag)
        return tileCentre(anchor);
    const Tile stored{anchor.x, anchor.y + 1};
    return tileToPosition(stored) + mapConfig::resMainCityPngPos;
}

Tile MapPlacement::anchorUnder(rules::PlacementKind kind, Vec2 ghost) {
    if (kind == rules::PlacementKind::Flag)
        return tileUnder(ghost);
    // Half a tile is added in both directions before the lookup, after the picture's offset is
    // taken off.
    const Tile stored = tileUnder(ghost - mapConfig::resMainCityPngPos + Vec2(kTileWidth / 2, kTileHeight / 2));
    return {stored.x, stored.y - 1};
}

// The result points at _territory and its lambda holds this object, so it must not be kept longer
// than the placement lives.
rules::Ground MapPlacement::ground() const {
    return {.isOccupied = [this](int tileId) { return map.objects.grid.find(tileId) != nullptr; },
            .territory = &_territory,
            .leaderReach = static_cast<double>(utils::getParaValue(rules::kLeaderReachParameter))};
}

// The pool grows until it reaches the index and does not shrink here, so a smaller footprint later
// reuses the first markers. A new marker has no parent yet, and the same check that puts it on the
// layer also restores one that was taken off.
Sprite& MapPlacement::getAliicanceBuildingTile(size_t index) {
    while (_markers.size() <= index)
        _markers.push_back(make<Sprite>(kFreeLook));
    if (_markers[index]->parent() != &_layer)
        _layer.addChild(_markers[index], kMarkerZ);
    return *_markers[index];
}

bool MapPlacement::setMoveCityTile() {
    return testFootprint(true);
}

bool MapPlacement::setMoveMCTile() {
    return testFootprint(false);
}

bool MapPlacement::testFootprint(bool atEntry) {
    const rules::Placement& placement = *_record;
    const std::vector<Tile> tiles = rules::footprintTiles(placement.kind, placement.anchor);
    const rules::Ground rules = ground();
    bool isFree = true;
    // The loop goes on after a taken tile, because each marker needs its own look and position
    // even when the answer is already settled.
    for (size_t i = 0; i < tiles.size(); ++i) {
        Sprite& marker = getAliicanceBuildingTile(i);
        marker.setVisible(true);
        marker.setPosition(tileCentre(tiles[i]));
        const rules::TileVerdict verdict = rules::judgeTile(placement, tiles[i], rules);
        const bool isTaken = verdict.isTaken || (atEntry && rules::isThroneSquare(tiles[i]));
        // A tile can look taken without counting as taken: looksTaken changes only the picture,
        // while isTaken also makes the whole footprint unfree.
        marker.setFrame(verdict.looksTaken || isTaken ? kTakenLook : kFreeLook);
        isFree = isFree && !isTaken;
        if (atEntry && placement.kind != rules::PlacementKind::Base)
            riseAndPulse(marker);
        else
            holdThenPulse(marker);
    }
    _isFree = isFree;
    return isFree;
}

namespace {

/// The rectangle round the ghost that a finger takes hold of: the base's and the castle's, or the smaller flag's.
Rect gripAround(Vec2 ghost, rules::PlacementKind kind) {
    const Size grip = kind == rules::PlacementKind::Flag
                          ? kFlagGrip
                          : Size(mapConfig::city_camera_col_rect_width, mapConfig::city_camera_col_rect_height);
    return {ghost.x - grip.width / 2, ghost.y - grip.height / 2, grip.width, grip.height};
}

} // namespace

// Hidden markers are left out, and with none visible the answer is full opacity.
double MapPlacement::faintestMarker() const {
    double faintest = kOpaque;
    for (const Ref<Sprite>& marker : _markers)
        if (marker->isVisible())
            faintest = std::min(faintest, marker->opacity());
    return faintest;
}

Vec2 MapPlacement::ghostOnScreen() const {
    return _layer.toWorld(_ghostPos);
}

void MapPlacement::reveal() {
    // The camera wants a rectangle on the screen, so two opposite corners are converted and the
    // size is taken from their difference, which carries the zoom with it.
    const Rect box = bounds();
    const View view = map.camera.view();
    const Vec2 low = view.toScreen({box.x, box.y});
    const Vec2 high = view.toScreen({box.right(), box.top()});
    map.camera.scrollForMenu(Rect(low.x, low.y, high.x - low.x, high.y - low.y), map.camera.roomForMenus(),
                             map.camera.coveredByHud());
}

bool MapPlacement::grabs(Vec2 screenPoint) const {
    if (!_record)
        return false;
    // The touch is brought into the layer's coordinates, where the grip has a fixed size, rather
    // than the grip onto the screen.
    return gripAround(_ghostPos, _record->kind).contains(_layer.toLocal(screenPoint));
}

Rect MapPlacement::drawnOnScreen() const {
    std::optional<Rect> ground;
    if (_record)
        for (const Ref<Sprite>& marker : _markers)
            if (marker->isVisible())
                ground = ground ? ground->united(marker->worldBox()) : marker->worldBox();
    return ground.value_or(Rect());
}

Rect MapPlacement::bounds() const {
    if (!_record)
        return {};
    const double zoom = std::max(map.camera.scale(), 0.01);
    const Rect ghost = gripAround(_ghostPos, _record->kind);
    const Node* shown = _record->kind == rules::PlacementKind::Base ? _controls.get() : _buildingControls.get();
    const Size controls = shown ? shown->size() : Size();
    // The buttons keep their size on the screen, so in map points they grow as the zoom falls.
    // With a height of 60 and a zoom of 0.5, the area starts (150 - 60) / 0.5 = 180 above the
    // ghost and is 240 high, which centres it on the buttons' place at 300.
    const Rect buttons{_ghostPos.x - controls.width / 2 / zoom,
                       _ghostPos.y + (kControlsOffset.y - controls.height) / zoom, controls.width / zoom,
                       controls.height * 2 / zoom};
    return ghost.united(buttons);
}

bool MapPlacement::MoveMC(Vec2 offset) {
    if (!_record)
        return false;
    const Vec2 moved = _ghostPos + offset;
    const Tile anchor = anchorUnder(_record->kind, moved);
    if (!rules::isOnMap(_record->kind, anchor))
        return false;
    setBuildingMCP(moved, anchor);
    // The buttons are placed again at once, instead of waiting for the next frame with the shift
    // of the old position.
    tick();
    // The site is judged again only on a new tile.
    if (anchor == _record->anchor) {
        for (const Ref<Sprite>& marker : _markers)
            if (marker->isVisible())
                holdThenPulse(*marker);
        return true;
    }
    // The anchor has to be stored before the test, since testFootprint reads it from the record.
    _record->anchor = anchor;
    const bool isFree = setMoveMCTile();
    if (_record->kind == rules::PlacementKind::Base)
        actionMCUI(isFree);
    else
        actionMCBuilding(isFree);
    return true;
}

void MapPlacement::setBuildingMCP(Vec2 ghostPos, Tile anchor) {
    _ghostPos = ghostPos;
    if (_record->kind == rules::PlacementKind::Base) {
        _ghost->setPosition(_ghostPos);
    } else {
        _building->setPosition(_ghostPos);
        _ring->setPosition(ghostAt(_record->kind, anchor));
    }
}

void MapPlacement::canMove_actor(Armature& ghost) {
    ghost.setDisplayBlend(Blend::Additive);
    ghost.setDisplayMaterial(shaderMgr().getShaderGL(ShaderMgr::move_city));
}

void MapPlacement::hideMC() {
    for (const Ref<Sprite>& marker : _markers) {
        marker->stopAction(kPulseTag);
        marker->setOpacity(kOpaque);
        marker->setVisible(false);
        marker->setFrame(kFreeLook);
    }
    if (_ghost) {
        _ghost->removeFromParent();
        _ghost.reset();
        _controls.reset();
    }
    if (_building && _building->isVisible()) {
        // The buttons fold away, and the ghost goes with them.
        Timeline::of(*_buildingControls).play("close").onLastFrame(_building->bind([this] {
            _building->setVisible(false);
            // The callback takes itself off, so that the last frame of a later animation on these
            // buttons does not hide the building.
            Timeline::of(*_buildingControls).onLastFrame(nullptr);
        }));
    }
    if (_ring) {
        _ring->stopAllActions();
        _ring->setVisible(false);
    }
    map.territory.clear2Building();
    // The next placement may open on the very tile judged last, and must not be taken for one
    // already judged.
    _lastTested.reset();
    // From here on isShown, grabs and MoveMC answer false, even while a building's buttons are
    // still folding away.
    _record.reset();
}

} // namespace brim::worldMap
