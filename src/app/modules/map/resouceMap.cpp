/*
 * Pans and zooms the kingdom node under fingers, the mouse wheel and calls from outside, and tells
 * the rest of the map what has come into view. The node's own position and scale are the state:
 * view() reads them afresh, while place() and glide() change the position. Touch handlers collect
 * a gesture in the members, and its end becomes a tap, a fling or an eased zoom back. Whoever
 * moved the node, update() looks at it each frame and works from there.
 */
#include "app/modules/map/resouceMap.h"

#include <cmath>

#include "app/config/guide/guideConfig.h"
#include "app/config/mapConfig.h"
#include "app/config/ui/common.h"
#include "app/config/ui/map.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/modules/city/framing.h"
#include "app/modules/map/Drawers.h"
#include "app/modules/map/WorldMap.h"
#include "app/routes/SharedFields.h"
#include "app/routes/guide.h"
#include "platform/action/actions.h"
#include "platform/scene/Director.h"
#include "platform/tilemap/TiledMap.h"

namespace brim::worldMap {
namespace {

/// How much one notch of the mouse wheel zooms.
constexpr double kZoomPerNotch = 1.12;
/// Culling waits until the corner tile has moved this far.
constexpr int kCullColumns = 3;
constexpr int kCullRows = 7;
/// A finger that rests this long before it lifts lets the map stop where it is.
constexpr Seconds kRestBeforeLifting = 0.1s;
/// A glide whose step is longer than this on an axis slides the bars away.
constexpr double kLongGlide = uiConfig::mapMoveAnimOff;
/// How near an edge a finger holding the placement's ghost scrolls the map, and how fast, in points.
constexpr double kEdgeZone = 72;
constexpr double kEdgeScrollSpeed = 600;

double distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

resouceMap::resouceMap(WorldMap& map, Tile mainPos, bool clickPos) : MapComponent(map) {
    shared().mapScale = 1;
    map.kingdom.setScale(1);
    place(centredOn(mainPos, screenSize()));
    if (clickPos)
        map.objects.setClickPos(mainPos);
    setMapPosition();

    _touches = map.ground.addMultiTouchListener({
        .began = bind([this](std::span<const Touch> touches) { touchesBegan(touches); }),
        .moved = bind([this](std::span<const Touch> touches) { touchesMoved(touches); }),
        .ended = bind([this](std::span<const Touch> touches) { touchesEnded(touches); }),
        .cancelled = bind([this](std::span<const Touch> touches) { touchesEnded(touches); }),
    });
    _wheel = map.ground.addTouchListener({
        .began = [](const Touch&) { return false; },
        .wheel = bind([this](const Wheel& wheel) { return wheelZoom(wheel); }),
        .swallows = false,
    });
    // Its own clock goes on while a full screen covers the map.
    map.ground.everyFrame(bind([this](Seconds dt) { update(dt); }));
}

resouceMap::~resouceMap() {
    // The kingdom's map is kept for the next opening.
    map.kingdom.stopAllActions();
    map.kingdom.setScale(1);
    shared().mapScale = 1;
}

void resouceMap::enter() {
    _touches->isEnabled = true;
}

void resouceMap::exit() {
    _touches->isEnabled = false;
    map.kingdom.stopAllActions();
}

View resouceMap::view() const {
    return {map.kingdom.position(), map.kingdom.scaleX(), screenSize()};
}

double resouceMap::scale() const {
    return map.kingdom.scaleX();
}

Tile resouceMap::getMapDefaultPos() const {
    return WorldMap::isOwnKingdom() ? Tile{playerinfoMgr().maincityPosx, playerinfoMgr().maincityPosy} : kThroneTile;
}

void resouceMap::place(Vec2 position) {
    map.kingdom.setPosition(position);
}

void resouceMap::gotoTile(Tile tile, bool click) {
    map.kingdom.stopAllActions();
    place(centredOn(tile, screenSize(), scale()));
    if (click)
        map.objects.setClickPos(tile);
}

// Turns the target into a distance from the present position, so the map has to be at rest before
// it is measured. A touch that stops the glide on the way also drops arrived, which is then not
// called.
void resouceMap::scroll2Pos(Tile tile, std::function<void()> arrived) {
    map.kingdom.stopAllActions();
    if (map.actionUIAnim)
        map.actionUIAnim(false);
    glide(centredOn(tile, screenSize(), scale()) - map.kingdom.position(), std::move(arrived));
}

void resouceMap::scrollForMenu(Rect box, Rect room, std::span<const Rect> corners) {
    const Vec2 shift = shiftForMenu(box, room, corners);
    if (shift == Vec2())
        return;
    const Step step = clampStep(view(), shift);
    if (!step.isAllowed)
        return;
    map.kingdom.stopAllActions();
    glide(step.applied, {});
}

Rect resouceMap::roomForMenus() const {
    constexpr double kClearance = 8;
    const Size screen = screenSize();
    // Y grows upwards: the room runs from the bottom panel's upper edge to the coordinate panel's
    // lower edge. With these at 100 and 900 the margin leaves 108 to 892.
    const double bottom = map.hud.get("Panel_bottom").worldBox().top();
    const double top = std::min(screen.height, map.hud.get("Panel_coordinate").worldBox().y);
    return Rect(0, bottom, screen.width, top - bottom).expanded(-kClearance, -kClearance);
}

std::vector<Rect> resouceMap::coveredByHud() const {
    constexpr double kClearance = 8;
    std::vector<Rect> covered;
    for (const char* name : {"Panel_checkotherstar", "Panel_progress", "Panel_offers"})
        if (const Node* node = map.hud.find<Node>(name);
            node && node->isShown() && node->size().width > 0 && node->size().height > 0)
            covered.push_back(node->worldBox().expanded(kClearance, kClearance));
    return covered;
}

void resouceMap::showKingdomMiddle() {
    gotoTile(kThroneTile, false);
    // Read after the jump, because the crest's place on the screen depends on the new position.
    const View now = view();
    const Rect crest = throneCrest();
    const Vec2 low = now.toScreen(crest.origin()), high = now.toScreen({crest.right(), crest.top()});
    const Vec2 shift = shiftForMenu(Rect(low, Size(high.x - low.x, high.y - low.y)), roomForMenus(), coveredByHud());
    if (shift == Vec2())
        return;
    if (const Step step = clampStep(now, shift); step.isAllowed)
        place(step.position);
}

Rect resouceMap::troopRows() const {
    Rect rows;
    const Node& panel = map.hud.get("Panel_progress");
    if (!panel.isShown())
        return rows;
    for (const Node* row : panel.children())
        if (row->isVisible() && row->name().starts_with("Panel_troop"))
            rows = rows.isEmpty() ? row->worldBox() : rows.united(row->worldBox());
    return rows;
}

void resouceMap::centreOwnBase() {
    map.kingdom.stopAllActions();
    place(centredOn(getMapDefaultPos(), screenSize(), scale()));
}

// Each of these marks what a stage of updateMap last acted on. Clearing _preCenter alone would not
// be enough: with the same corner, updateMap returns before it compares the centre.
void resouceMap::clearTile() {
    _corner = _preCenter = _culled = {-1, -1};
}

// A map point p shows at position + p * zoom, and this solves for the position. With the map at
// (-100, 0) and scale 1, the screen point (300, 200) shows map point (400, 200); at zoom 0.5 the
// map goes to (100, 100) and that point stays put. The anchor must be read before the scale
// changes.
void resouceMap::setMapScale(Vec2 about, double zoom) {
    const Vec2 anchor = view().toMap(about);
    map.kingdom.setScale(zoom);
    place(about - anchor * zoom);
    setMapScaleByTouch(zoom);
}

// setMapPosition takes the zoom from the node and not from the argument, so the node must be
// scaled first.
void resouceMap::setMapScaleByTouch(double zoom) {
    shared().mapScale = zoom;
    setMapPosition();
    map.objects.rescaleLabels();
}

// centredOn gives where the node would stand, and dividing by -zoom turns that into the map point
// at the screen's origin. A node at (-600, -400) with zoom 0.5 gives (1200, 800). The result
// depends on the zoom, so it has to be worked out again after a zoom.
void resouceMap::setMapPosition() {
    const Size screen = screenSize();
    const double zoom = scale();
    _mapPosition = centredOn(getMapDefaultPos(), screen, zoom) * (-1 / zoom);
    _mapTilePosition = pixelToTile(_mapPosition);
}

// _sinceMove grows here and a finger's move sets it to zero, so touchesEnded can tell a rest from
// a swipe. Edge scrolling comes before updateMap, which then reports the position that this frame
// shows.
void resouceMap::update(Seconds dt) {
    _sinceMove += dt;
    if (_ghostGrip == GhostGrip::Held)
        edgeScroll(dt);
    map.objects.refreshMap();
    updateMap();
}

void resouceMap::updateMap() {
    const View now = view();
    const Tile corner = now.cornerTile();
    if (changeTips)
        changeTips(homeVector(now, _mapPosition));

    // The coordinates follow the tile under the middle of the screen, whenever it changes.
    if (const Tile shown = shownCoordinates(now); shown != _shownCoordinates) {
        _shownCoordinates = shown;
        if (onCoordinates)
            onCoordinates(shown);
    }

    map.objects.centre = now.centrePoint();
    map.objects.watchView(now.position, now.scale);
    // The distance counts from the last culling and not from the last frame, so a slow drift adds
    // up. With _culled at column 10, a corner at column 13 changes nothing and one at 14 updates
    // the objects.
    if (std::abs(corner.x - _culled.x) > kCullColumns || std::abs(corner.y - _culled.y) > kCullRows) {
        _culled = corner;
        map.objects.updateObject(now.keptArea());
    }
    // A changed home alone does not get past this, so changeText follows with the next corner or
    // after clearTile.
    if (corner == _corner)
        return;
    _corner = corner;
    const Tile centre = now.centreTile();
    if (centre != _preCenter) {
        // The view may be centred beyond the last column or row: the area asked for is the nearest on the map.
        map.objects.requestResourceMapByPos(clampToMap(centre));
    }
    if (changeText)
        changeText(tilesBetween(corner, _mapTilePosition));
    if (updateGoundline)
        updateGoundline(corner);
    _preCenter = centre;
}

void resouceMap::edgeScroll(Seconds dt) {
    const Size screen = screenSize();
    const auto pull = [](double at, double length) {
        return at < kEdgeZone ? 1.0 : at > length - kEdgeZone ? -1.0 : 0.0;
    };
    const Vec2 direction{pull(_ghostFinger.x, screen.width), pull(_ghostFinger.y, screen.height)};
    if (direction.x == 0 && direction.y == 0)
        return;
    // Scaling by dt keeps the speed the same at any frame rate: a frame of 1/60 s asks for 10
    // points. A step cut to nothing moves neither map nor ghost.
    const Step step = clampStep(view(), direction * (kEdgeScrollSpeed * dt.count()));
    if (!step.isAllowed || (step.applied.x == 0 && step.applied.y == 0))
        return;
    // The ghost stays under the finger while the map moves beneath it.
    if (!map.placement.move(step.applied * (-1 / scale()))) {
        _ghostGrip = GhostGrip::None;
        map.placement.hide();
        return;
    }
    place(step.position);
}

void resouceMap::keepPlacementOnScreen() {
    if (!map.placement.bounds)
        return;
    const Rect box = map.placement.bounds();
    const View now = view();
    const Vec2 low = now.toScreen({box.x, box.y});
    const Vec2 high = now.toScreen({box.right(), box.top()});
    const Size screen = screenSize();
    // On a length of 1000, a box from -30 to 200 shifts by 30 and one from 900 to 1040 by -40. If
    // both ends stick out, the low one is brought in.
    const auto shiftInto = [](double from, double to, double length) {
        return from < 0 ? -from : to > length ? length - to : 0.0;
    };
    const Vec2 shift{shiftInto(low.x, high.x, screen.width), shiftInto(low.y, high.y, screen.height)};
    if (shift.x == 0 && shift.y == 0)
        return;
    const Step step = clampStep(now, shift);
    if (step.isAllowed)
        place(step.position);
}

void resouceMap::touchesBegan(std::span<const Touch> touches) {
    if (map.notTouch || touches.empty())
        return;
    if (_touchCount == 0 && touches.size() == 1 && map.placement.isShown && map.placement.isShown()) {
        const Touch& touch = touches.front();
        _ghostGrip = map.placement.grabs(touch.position) ? GhostGrip::Held : GhostGrip::Missed;
        _ghostFinger = touch.position;
        _touchCount = 1;
        return;
    }
    map.kingdom.stopAllActions();
    // Ends a zoomBack under way. The frame hook of update hangs on the ground node and goes on.
    map.kingdom.stopEveryFrame();
    _step = {};
    _lastDelta = {};
    if (map.objects.isMenuOpen && map.objects.isMenuOpen()) {
        // Kept for the lift, where popMenu learns from it that this touch has already closed a
        // menu. A drag clears it.
        _closeMenuFlag = true;
        if (map.objects.closeMenu)
            map.objects.closeMenu();
    }
    _isPinching = false;
    _touchCount += static_cast<int>(touches.size());
    _isMultiTouch = _touchCount > 1;
    _hasMoved = false;
}

void resouceMap::touchesMoved(std::span<const Touch> touches) {
    if (map.notTouch || touches.empty())
        return;
    if (_ghostGrip != GhostGrip::None) {
        const Touch& touch = touches.front();
        _ghostFinger = touch.position;
        // A drag beside the ghost does not pan the map; one on it takes the ghost along.
        if (_ghostGrip != GhostGrip::Held)
            return;
        // The ghost moves in map points, so a finger's 10 points at zoom 0.5 take it 20.
        if (!map.placement.move(touch.delta() * (1 / scale()))) {
            _ghostGrip = GhostGrip::Missed;
            map.placement.hide();
            return;
        }
        keepPlacementOnScreen();
        return;
    }
    if (touches.size() == 1) {
        _touchCount = std::min(_touchCount, 1);
        const Touch& touch = touches.front();
        _lastDelta = touch.delta();
        _sinceMove = {};
        // Compares squares, measured from where the finger landed, so that a slow drag of tiny
        // deltas still becomes a pan.
        if (distance(touch.position, touch.start) * distance(touch.position, touch.start) < uiConfig::ScrollThresholdSQ)
            return;
        _closeMenuFlag = false;
        if (map.notScroll)
            return;
        const Step step = clampStep(view(), touch.delta());
        _step = step.applied;
        if (step.isAllowed)
            place(step.position);
        _hasMoved = true;
        _isPinching = false;
        return;
    }

    _closeMenuFlag = false;
    if (!_isMultiTouch || map.notScroll)
        return;
    _hasMoved = true;
    const Vec2 middle = (touches[0].position + touches[1].position) / 2;
    const double fingers = distance(touches[0].position, touches[1].position);
    // The first event of a pinch just records where it starts. The middle and the map point under
    // it then stay fixed, so the pinch zooms about one place and does not pan with the fingers.
    if (!_isPinching) {
        _isPinching = true;
        _pinchMiddle = middle;
        _pinchDistance = fingers;
        _pinchAnchor = view().toMap(middle);
        pMid = middle;
        return;
    }
    if (_pinchDistance <= 0 || fingers <= 0)
        return;
    // The ratio is applied to the present scale: at 0.8, fingers going from 200 to 220 points
    // apart give 0.88.
    double zoom = std::clamp(scale() * fingers / _pinchDistance, mapConfig::scaleSmall, mapConfig::scaleMax);
    // The map is drawn at rest a little below whole size, which keeps its tiles from shimmering.
    if (zoom > 1)
        zoom = 0.99;
    // Renewed with the scale, because the spread so far is already in it and would otherwise count
    // again.
    _pinchDistance = fingers;
    map.kingdom.setScale(zoom);
    setMapScaleByTouch(zoom);
    place(_pinchMiddle - _pinchAnchor * zoom);
}

void resouceMap::touchesEnded(std::span<const Touch> touches) {
    if (map.notTouch || touches.empty())
        return;
    if (_ghostGrip != GhostGrip::None) {
        // A tap or a swipe beside the ghost ends the placement.
        if (std::exchange(_ghostGrip, GhostGrip::None) == GhostGrip::Missed && map.placement.hide)
            map.placement.hide();
        _touchCount = 0;
        return;
    }
    _touchCount = std::max(0, _touchCount - static_cast<int>(touches.size()));
    if (_touchCount > 1) {
        _touchCount = 0;
        return;
    }
    if (pMid && map.notScroll) {
        zoomBack(*std::exchange(pMid, std::nullopt));
        return;
    }
    const Touch& touch = touches.front();
    if (!_hasMoved && _lastDelta.x * _lastDelta.x + _lastDelta.y * _lastDelta.y < uiConfig::ScrollThresholdSQ &&
        !_isMultiTouch) {
        const Tile tile = tileUnder(map.objects.layers.root.toLocal(touch.position));
        if (map.objects.popMenu)
            map.objects.popMenu(tile, _closeMenuFlag);
        eventMgr().sendMessage(event::GUIDE_END, guideConfig::clickMapObjectEnd);
        _closeMenuFlag = false;
        if (map.actionUIAnim)
            map.actionUIAnim(false);
        return;
    }
    // Reset after the tap test above, so the last finger lifted from a pinch does not count as a
    // tap.
    if (_touchCount == 0)
        _isMultiTouch = false;
    // A fling needs a move within the last tenth of a second. A finger left over from a pinch can
    // still fling, because its own pan clears _isPinching.
    if (!map.notScroll && !_isPinching && _sinceMove < kRestBeforeLifting)
        fling();
    _step = {};
    _hasMoved = true;
}

void resouceMap::fling() {
    const Step step = clampStep(view(), _step * mapConfig::scrollSpeed);
    if (!step.isAllowed || (step.applied.x == 0 && step.applied.y == 0))
        return;
    if (map.actionUIAnim && (std::abs(step.applied.x) > kLongGlide || std::abs(step.applied.y) > kLongGlide))
        map.actionUIAnim(true);
    glide(step.applied, {});
}

void resouceMap::zoomBack(Vec2 about) {
    const double from = scale();
    const double to = std::clamp(from, mapConfig::scaleSmallRelease, mapConfig::scaleMaxRelease);
    // Exact comparison works because clamp returns its input unchanged when it lies within the
    // bounds.
    if (to == from)
        return;
    // The point under the fingers' middle stays put while the zoom eases back.
    map.kingdom.stopEveryFrame();
    map.kingdom.everyFrame(bind([this, about, from, to, elapsed = Seconds{}](Seconds dt) mutable {
        elapsed += dt;
        const double done = std::min(1.0, elapsed / mapConfig::scaleMapTime);
        // sineOut starts fast: halfway through the time it gives about 0.71, so from 0.5 to 0.6
        // the zoom is already near 0.571.
        setMapScale(about, from + (to - from) * ease::sineOut(done));
        if (done < 1)
            return;
        // The hook goes with the call that ends it: only the map is used after.
        WorldMap& world = map;
        world.kingdom.stopEveryFrame();
        if (world.actionUIAnim)
            world.actionUIAnim(false);
    }));
}

bool resouceMap::wheelZoom(const Wheel& wheel) {
    if (map.notTouch || map.notScroll || _touchCount > 0)
        return false;
    // Within what a pinch settles back to, and never the other way from the turn (the map opens a little larger).
    const double from = scale(), to = from * std::pow(kZoomPerNotch, wheel.steps);
    // Two notches at 0.7 ask for 0.7 * 1.2544, about 0.88. Were the map at 1 and the upper bound
    // 0.9, min would give 0.9 and zoom out on a turn inwards; max with from keeps 1.
    const double zoom = wheel.steps > 0 ? std::max(from, std::min(to, mapConfig::scaleMaxRelease))
                                        : std::min(from, std::max(to, mapConfig::scaleSmallRelease));
    if (zoom != from) {
        map.kingdom.stopAllActions();
        setMapScale(wheel.position, zoom);
    }
    return true;
}

// The end call stops the actions before it runs arrived, so a movement that arrived starts is not
// cut off. Whatever stops the actions earlier drops the call to actionUIAnim and arrived alike.
void resouceMap::glide(Vec2 by, std::function<void()> arrived) {
    map.kingdom.runAction(act::sequence(act::moveBy(mapConfig::scrollSpeedTime, by, ease::circleOut),
                                        act::call(bind([this, arrived = std::move(arrived)] {
                                            map.kingdom.stopAllActions();
                                            if (map.actionUIAnim)
                                                map.actionUIAnim(false);
                                            if (arrived)
                                                arrived();
                                        }))));
}

} // namespace brim::worldMap
