/*
 * Moves and zooms the map inside a ZoomView. A Framing gives the map's corner on the screen and
 * the zoom; framing() reads it and place() applies it, and both account for the apron below the
 * map. Animated moves go through start(), which replaces the one in progress. shared().scale holds
 * the zoom that is aimed for, so a scroll begun halfway through a zoom still ends at the right
 * size. _beforeZoomIn keeps the way back from a building's close-up.
 */
#include "app/modules/city/CityCamera.h"

#include "app/config/ui/city.h"
#include "app/data/guide/GuideManager.h"
#include "app/modules/city/City.h"
#include "app/routes/SharedFields.h"
#include "platform/action/actions.h"
#include "platform/widget/ZoomView.h"

namespace brim {
namespace {

constexpr int kBehindTheHud = -2;
constexpr double kLeastZoom = 0.6;
/// A camera that is this near its goal is there, and takes no time to speak of.
constexpr double kThere = 0.05;
constexpr Seconds kNoTime = 0.01s;
/// How far a building's menu keeps from the display and the screen's sides.
constexpr double kMenuClearance = 8;

} // namespace

CityCamera::CityCamera(City& city) : CityComponent(city), _view(city.screen.addChild(make<ZoomView>(), kBehindTheHud)) {
    _view.setName("CityMap");
    _view.setSize(city.screen.size());
    _view.setClipping(false);
    _view.setInnerSize({kCityMapSize.width, kCityMapSize.height + kCityApron});
    _view.setZoomRange(kLeastZoom, uiConfig::scaleTo);
    // Pinches and other zooming in the view reach the shared scale through this.
    _view.setOnZoom([](double zoom) { shared().scale = zoom; });
    _view.inner().addChild(refOf(city.map.root)).setPosition(0, kCityApron);

    // Answers false so that the touch is not claimed and can still drag the map.
    _groundTouches = _view.inner().addTouchListener({.began = bind([this] {
                                                         this->city.closeMenu();
                                                         return false;
                                                     })});
    centreOn(uiConfig::MainCityInitPos(_view.size()), shared().scale);
}

// The map lies kCityApron up inside the view, and that distance shrinks with the zoom: an apron of
// 100 at zoom 0.6 moves the corner by 60. place() subtracts the same amount, so the two must
// change together.
Framing CityCamera::framing() const {
    return {_view.inner().position() + Vec2(0, kCityApron * _view.zoom()), _view.zoom()};
}

void CityCamera::setCanTouch(bool canTouch) {
    _view.setTouchEnabled(canTouch);
    // The ground's listener is separate from the view's own touches; left on, it would still close
    // menus on a locked map.
    _groundTouches->isEnabled = canTouch;
}

void CityCamera::letGo() {
    _view.resetGesture();
}

void CityCamera::place(Framing framing) {
    _view.inner().setScale(framing.zoom);
    _view.inner().setPosition(framing.origin - Vec2(0, kCityApron * framing.zoom));
}

void CityCamera::start(const Move& move, Callback<void()> arrived) {
    _view.stopScrolling();
    // This also ends an earlier move before its `arrived` has been called.
    _view.inner().stopAllActions();
    shared().scale = move.to.zoom;

    // The two eases differ, so a frame between two good ones could show an edge. A raise is added after the edges
    // have had their say, or they would take it back.
    Framing from = framing();
    // The raise is part of what is on the screen, so it comes off before the blend and goes back
    // on in each step. With a raise of -50 and a corner at 30, the blend starts from 80. Left in,
    // it would count twice.
    from.origin.y -= _raise;
    const auto step = [this, move, from, fromRaise = _raise](double t) {
        const Framing between{lerp(from.origin, move.to.origin, move.travel(t)),
                              std::lerp(from.zoom, move.to.zoom, move.zooming(t))};
        _raise = std::lerp(fromRaise, move.raise, move.travel(t));
        place(raisedOnScreen(between, _raise, _view.size(), kCityApron));
    };
    _view.inner().runAction(act::sequence(act::tween(move.duration, bind(step)), act::call(std::move(arrived))));
}

void CityCamera::centreOn(Vec2 mapPoint, double zoom) {
    shared().scale = zoom;
    // The new place has no raise, and a leftover one would be subtracted by the next start().
    _raise = 0;
    place(framingOf(mapPoint, _view.size().center(), zoom, _view.size()));
}

bool CityCamera::scroll2Pos(Vec2 mapPoint, Callback<void()> arrived) {
    const Framing to = framingOf(mapPoint, uiConfig::moveCityPos(_view.size()), shared().scale, _view.size());
    const Vec2 way = to.origin - framing().origin;
    // The larger of the two distances decides: (0.03, -0.04) is within 0.05 and counts as there.
    const bool hasToMove = std::max(std::abs(way.x), std::abs(way.y)) > kThere;
    // After a scroll there is no close-up to return from, so a later scaleSmallBuilding() does
    // nothing.
    _beforeZoomIn.reset();
    // Even with nowhere to go a move of 0.01 seconds runs, so that `arrived` is called in either
    // case.
    start({to, hasToMove ? uiConfig::buildMoveScrollTime : kNoTime, ease::circleOut, ease::cubicOut},
          std::move(arrived));
    return hasToMove;
}

void CityCamera::scrollForMenu(Vec2 mapPoint, Rect reach) {
    const double zoom = _view.zoom();
    // The reach is in map points about the building, so it is scaled to the screen: at zoom 0.6 a
    // width of 200 covers 120.
    const Rect menu(toScreen(mapPoint) + reach.origin() * zoom, reach.size() * zoom);
    // The throne war's banner stands beside the columns on a short screen.
    const Node& throne = city.hud.get("Panel_thronewar");
    const Vec2 shift =
        shiftForMenu(menu, roomForMenus(),
                     std::array{city.hud.get("Panel_progress").worldBox(), city.hud.get("Panel_offers").worldBox(),
                                throne.isVisible() ? throne.worldBox() : Rect()});
    // The view wants its own inner coordinates, hence the apron. The building is sent to where it
    // stands now plus the shift, at an unchanged zoom.
    if (shift != Vec2())
        _view.lookAt(mapPoint + Vec2(0, kCityApron), toScreen(mapPoint) + shift, uiConfig::buildScaleTime);
}

// The free area between the panels. With lower panels topping out at 90 and 130, an upper panel
// from 580 and a taller screen, it runs from 130 to 580, and from 138 to 572 after the clearance.
Rect CityCamera::roomForMenus() const {
    const Size screen = _view.size();
    const double bottom =
        std::max(city.hud.get("Panel_bottom").worldBox().top(), city.hud.get("Panel_task").worldBox().top());
    const double top = std::min(screen.height, city.hud.get("Panel_top").worldBox().y);
    return Rect(0, bottom, screen.width, top - bottom).expanded(-kMenuClearance, -kMenuClearance);
}

void CityCamera::scaleBigBuilding(Vec2 mapPoint, double raise) {
    city.closeMenu();
    // Only the first close-up stores the way back. Going on from one building to another keeps it,
    // so zooming out returns to the view before both.
    if (!_beforeZoomIn)
        _beforeZoomIn = framing();
    start({framingOf(mapPoint, uiConfig::cityPos(_view.size()), uiConfig::scaleTo, _view.size(), kCityApron),
           uiConfig::buildScaleTime, ease::cubicOut, ease::cubicOut, raise});
}

void CityCamera::scaleSmallBuilding() {
    // Forgotten on arrival and not before: if a new close-up interrupts the way back, the original
    // view is still known.
    if (_beforeZoomIn)
        start({*_beforeZoomIn, uiConfig::buildScaleTime, ease::cubicOut, ease::cubicOut},
              bind([this] { _beforeZoomIn.reset(); }));
}

void CityCamera::scaleAnim(double zoom, Seconds duration, Vec2 mapPoint, Callback<void()> arrived) {
    _beforeZoomIn.reset();
    start({framingOf(mapPoint, uiConfig::cityPos(_view.size()), zoom, _view.size()), duration, ease::circleOut,
           ease::circleOut},
          std::move(arrived));
}

// One step of a zoom that the caller drives: fraction 0 gives the corner `from`, 1 the goal. The
// zoom itself is not blended, so the caller passes the value for this step.
void CityCamera::scaleAnimByTime(double zoom, Vec2 from, Vec2 mapPoint, double fraction) {
    const Framing to = framingOf(mapPoint, uiConfig::cityPos(_view.size()), zoom, _view.size());
    shared().scale = zoom;
    _raise = 0;
    place(keptOnScreen({lerp(from, to.origin, fraction), zoom}, _view.size(), kCityApron));
}

bool CityCamera::goToRequestedBuilding() {
    // Taking the request out serves it once; otherwise each later show() would scroll there again.
    const auto slot = std::exchange(shared().mainCityBuildingPos, {});
    if (slot)
        city.pointAt(*slot);
    return slot.has_value();
}

void CityCamera::enter() {
    letGo();
    // Restored before the request is served, because the scroll to a building uses this zoom. On
    // the first visit nothing is saved, and the shared value stands.
    shared().scale = _mapScale.value_or(shared().scale);
    if (goToRequestedBuilding())
        return;
    // A requested building has gone first. Next comes the marker of the first guide, then, on a
    // first visit with the guide over, the usual start at zoom 1. In other cases the camera stays
    // where it was.
    if (const Node* marker = city.map.root.find("Node_pos1"); marker && guideManager().isFirstGuide())
        centreOn(marker->position(), guideConfig::guideArray.front().front().scaleSize.value_or(1));
    else if (guideManager().GuideOver() && !_mapScale)
        centreOn(uiConfig::MainCityInitPos(_view.size()), 1);
}

void CityCamera::exit() {
    // Kept apart from the shared value, which others can write while the city is away.
    _mapScale = shared().scale;
}

// While the guide runs, its steps decide whether the map takes touches.

void CityCamera::show() {
    if (guideManager().GuideOver())
        setCanTouch(true);
    // Serves a request that was made while another screen covered the city.
    goToRequestedBuilding();
}

void CityCamera::hide() {
    if (guideManager().GuideOver())
        setCanTouch(false);
}

} // namespace brim
