/*
 * Builds the home base out of components and passes the view's events on to them. Opening creates
 * the City and adds the components in a set order, since some depend on what others have read or
 * made. Each entry starts a visit, with its own frame listener and timers, and the exit ends these
 * before the components stop. Hooks reach the components through tell, which contains their
 * failures.
 */
#include "app/data/guide/GuideManager.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/modules/city/Announcements.h"
#include "app/modules/city/Builders.h"
#include "app/modules/city/BuildingEffects.h"
#include "app/modules/city/BuildingTimers.h"
#include "app/modules/city/City.h"
#include "app/modules/city/CityGuide.h"
#include "app/modules/city/CityHud.h"
#include "app/modules/city/CityLandmarks.h"
#include "app/modules/city/CityWall.h"
#include "app/modules/city/HeadButtons.h"
#include "app/modules/city/MainCityMenu.h"
#include "app/modules/city/MapNavMgr.h"
#include "app/modules/city/Scenery.h"
#include "app/modules/city/TaskStrip.h"
#include "app/routes/Application.h"
#include "app/routes/buildings.h"
#include "app/routes/city.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/recommendations.h"
#include "framework/Audio.h"

namespace brim {
namespace {

constexpr std::string_view kMusic = "sound/main_city.mp3";
// This makes twenty ticks a second, apart from the update that a visit sends with every frame.
constexpr Seconds kTickInterval = 0.05s;
constexpr Seconds kRebuildOfferDelay = 0.5s;
constexpr Seconds kPopUpDelay = 1s;

} // namespace

/// The home base. It only makes the city's components and hands its life cycle on to them (see docs/city.md).
class MainCityLayer final : public BasicLayer, public route::MainCityLayer::Screen {
public:
    void open(const route::MainCityLayer&) {
        swallowTouch = false;
        _city.emplace(*this, initFullUI("ui/Layer/main"));
        _city->add<BuildingTimers>();
        _city->add<BuildingEffects>();
        _city->add<HeadButtons>();
        _city->add<Scenery>();
        _city->add<Announcements>();
        _city->add<MainCityMenu>();
        _city->add<CityWall>();
        _city->add<MapNavMgr>();
        // Both have read their ways from it.
        _city->map.root.removeChild("Panel_ship");
        _city->add<CityLandmarks>();
        _city->add<CityHud>();
        _city->add<Builders>();
        // The argument is worked out first, so CityGuide joins the city before TaskStrip, which
        // receives it.
        _city->add<TaskStrip>(_city->add<CityGuide>());

        // Set once, when the view opens, so it is not one of the timers that a visit's end
        // cancels.
        every(kTickInterval, [this] { tell(&CityComponent::tick); });
    }

    void onEnter() override {
        _city->fadeIn();
        audio().playMusic(kMusic);
        tell(&CityComponent::enter);
        // A hidden city does not start its layer actions; onExit calls the stop either way.
        if (_city->hud.isVisible())
            tell(&CityComponent::runLayerAction);
        // The first tick comes at once, after enter, instead of waiting for the interval.
        tell(&CityComponent::tick);
        _visit.listen(event::FRAME_UPDATE, [this] { tell(&CityComponent::update, gApp().getDeltaTime()); });
        _visitTimers.push_back(after(kPopUpDelay, _visit.bind([] { utils::pushRecommedView(); })));
    }

    void onEnterTransitionFinish() override {
        // Whether the base is destroyed is asked when the timer fires, not here, so the offer goes
        // by the state of that moment. The message below is sent even while the guide runs.
        if (guideManager().GuideOver())
            _visitTimers.push_back(after(kRebuildOfferDelay, _visit.bind([] {
                if (playerDataMgr().isBaseCrashed())
                    UIMgr().pushView(route::CityRebuildConfirmView{});
            })));
        eventMgr().sendMessage(event::VIEW_INIT_FINISH);
    }

    void onExit() override {
        // Listeners and timers go first, so that no frame update or pop-up comes in while the
        // components are leaving.
        _visit.cancelCallbacks();
        // The exchange leaves the list empty, so the next visit does not cancel old ids.
        for (const TimerId timer : std::exchange(_visitTimers, {}))
            cancelTimer(timer);
        _city->forEachComponent([](CityComponent& each) { each.visit.cancelCallbacks(); });
        tell(&CityComponent::stopLayerAction);
        tell(&CityComponent::exit);
        // The pools are recalled last, when every component has had its turn to exit.
        _city->pools.recall();
    }

    void show() override {
        audio().playMusicUnlessCurrent(kMusic);
        tell(&CityComponent::show);
    }

    void hide() override { tell(&CityComponent::hide); }

    void closeMainCityUI(int slot) override { _city->closeMainCityUI(slot); }
    void openMainCityUI() override { _city->openMainCityUI(); }
    void gotoMainCityPos(int slot) override { _city->gotoMainCityPos(slot); }

private:
    /// A component that fails keeps no other from its turn.
    void tell(auto hook, auto... arguments) {
        _city->forEachComponent([&](CityComponent& component) {
            try {
                (component.*hook)(arguments...);
            } catch (...) {
                // The catch is inside the loop, so a failure ends one component's hook and the
                // next is still called.
                reportCurrentException();
            }
        });
    }

    std::optional<City> _city;
    Listening<> _visit;
    /// A visit's own timers, which its end cancels: a city that a fight has left, under the screen that covers it on
    /// the way back, runs none of them, and each visit would add its own.
    std::vector<TimerId> _visitTimers;
};
REGISTER_VIEW(MainCityLayer);

} // namespace brim
