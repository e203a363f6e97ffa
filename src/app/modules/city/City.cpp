/*
 * Ties the city's components together and carries out requests that need several of them, such as
 * moving the camera, pointing the finger and opening a menu. Components enter themselves in a
 * shared list as they are made, and calls to all of them follow that order. The menu may be
 * absent, and requests to it then do nothing.
 */
#include "app/modules/city/City.h"

#include "app/config/ui/city.h"
#include "app/routes/SharedFields.h"
#include "platform/action/actions.h"
#include "platform/scene/ColorLayer.h"

namespace brim {
namespace {

constexpr int kTouchCheckOrder = 800;
constexpr int kFadeLayerOrder = 1000;
constexpr Seconds kBlackTime = 1.1s;
constexpr Seconds kFadeInTime = 1s;
constexpr Seconds kFadeOutTime = 0.6s;

} // namespace

// Runs before the derived part exists, so it may store the pointer but call no hook through it.
CityComponent::CityComponent(City& city) : city(city) {
    city._components.push_back(this);
}

City::City(Node& screen, Node& hud)
    : screen(screen), hud(hud), map(screen), buildings(*this), camera(*this), finger(*this), harvest(*this),
      actions(*this), _fadeLayer(screen.addChild(make<ColorLayer>(kBlack), kFadeLayerOrder)) {
    _fadeLayer.setName("Layer_fade");
    // Any touch or turn of the wheel sends the finger away, unless noNeedFinger is set. The answer
    // is the guide's lock, so that a locked city claims the event before the map or the HUD gets
    // it.
    const auto checkTouch = [this] {
        if (!finger.noNeedFinger)
            finger.releaseFinger();
        return NotTouch;
    };
    screen.addChild(make<Node>(), kTouchCheckOrder)
        .addTouchListener({.began = bind(checkTouch), .ended = bind([=] { checkTouch(); }), .wheel = bind(checkTouch)});
}

std::optional<Rect> City::popMenu(BuildingWidget& building, std::span<const uiConfig::MenuButton> tips) {
    return menu ? menu->popMenu(building, tips) : std::nullopt;
}

void City::closeMenu() {
    if (menu)
        menu->close();
}

// False has two meanings: for an unknown slot `arrived` is never called, while for a camera
// already there it still is.
bool City::scrollTo(int slot, Callback<void()> arrived) {
    const BuildingWidget* building = buildings.find(slot);
    if (!building)
        return false;
    if (!isMenuOpenOn(slot))
        closeMenu();
    return camera.scroll2Pos(building->templatePos, std::move(arrived));
}

bool City::pointAt(int slot, std::vector<uiConfig::MenuButton> tips) {
    // Runs after this call has returned, so it owns the tips and looks the building up again. The
    // pointer can't be null, as scrollTo() passes the callback on only for a slot it has found.
    return scrollTo(slot, bind([this, slot, tips = std::move(tips)] {
                        BuildingWidget& building = *buildings.find(slot);
                        finger.pointAt(building);
                        if (!tips.empty() && !harvest.isReady(slot) && !isMenuOpenOn(slot))
                            popMenu(building, tips);
                    }));
}

void City::closeMainCityUI(int slot) {
    setHudShown(false);
    if (const BuildingWidget* building = buildings.find(slot))
        camera.scaleBigBuilding(building->templatePos,
                                slot == buildingSlot::kWorkshop ? -uiConfig::intoWorkShopOffsetY : 0);
}

void City::openMainCityUI() {
    setHudShown(true);
    camera.scaleSmallBuilding();
}

void City::gotoMainCityPos(int slot) {
    setHudShown(true);
    // Set before pointAt(), because the scroll takes its target zoom from here.
    shared().scale = 1;
    pointAt(slot);
}

void City::setHudShown(bool isShown) {
    // Keeps the components from being told twice to run or to stop.
    if (isShown == hud.isVisible())
        return;
    hud.setVisible(isShown);
    forEachComponent([=](CityComponent& each) { isShown ? each.runLayerAction() : each.stopLayerAction(); });
}

void City::fadeIn() {
    _fadeLayer.stopAllActions();
    // The layer fades, not the city: black for 1.1 seconds, then clear after 1 more.
    _fadeLayer.runAction(act::sequence(act::delay(kBlackTime), act::fadeOut(kFadeInTime)));
}

void City::fadeOut(Callback<void()> done) {
    // Stopping first keeps an unfinished fade from above from pulling the layer the other way.
    _fadeLayer.stopAllActions();
    _fadeLayer.runAction(act::sequence(act::fadeIn(kFadeOutTime), act::call(std::move(done))));
}

} // namespace brim
