/*
 * Hangs notices and titles over plots of the city map and keeps them up to date. The constructor
 * loads them and binds their taps once. Each tick then reads the running event, the monthly card
 * and the display's side columns afresh, so those need no listeners, while the teleport's portal
 * changes only on entry and on rescue events.
 */
#include "app/modules/city/CityLandmarks.h"

#include "app/config/text.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/store/MonthCardMgr.h"
#include "app/modules/city/City.h"
#include "app/routes/SharedFields.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/benefit.h"
#include "app/routes/city.h"
#include "app/routes/rewards.h"
#include "app/routes/store.h"
#include "app/ui/WidgetsOf.h"
#include "app/util/parameters.h"
#include "platform/animation/Armature.h"
#include "platform/layout/Layouts.h"
#include "tables/activity_config_time_config.h"

namespace brim {
namespace {

constexpr int kClosingSoonParameter = 92;
/// Where a bubble hides no other plot's tap.
constexpr Vec2 kAbovePlot{0, 145};
/// Over the trophy, where the display's strips along the bottom of the screen leave it in sight.
constexpr Vec2 kAboveTrophy{0, 125};
/// On the ground before the star gate, clear of the guide's warning over it.
constexpr Vec2 kBeforeGate{0, -8};

// The offset is added once to the plot's position: a plot at (400, 300) with kAbovePlot puts the
// node at (400, 445). A plot that moved later would not take it along.
Node& hang(City& city, std::string_view layout, std::string_view plot, Vec2 offset) {
    Node& hung = city.map.resStatusLayer.addChild(loadLayout(layout));
    hung.setPosition(city.map.root.get(plot).position() + offset);
    return hung;
}

} // namespace

CityLandmarks::CityLandmarks(City& city)
    : CityComponent(city),
      _activityNotice(hang(city, "ui/Node/city_build_activity_hint", "ProjectNode_activity", kAbovePlot)),
      _activityTitle(hang(city, "ui/Node/city_build_activity_title", "ProjectNode_activity", kAboveTrophy)),
      _monthCard(hang(city, "ui/Node/city_build_monthlygift_button", "ProjectNode_cargoship", kAbovePlot)),
      _gateTitle(hang(city, "ui/Node/city_build_stargate_title", "ProjectNode_stargate", kBeforeGate)) {
    _gateTitle.setName("Node_stargate_title");
    WidgetsOf(_activityNotice).setOnTap("Panel_activityhint", [] { UIMgr().pushView(route::ActivityCenterLayer{}); });
    WidgetsOf(_monthCard).setOnTap("Panel_freebutton", [] { UIMgr().pushView(route::ProductMonthCardView{}); });
    WidgetsOf(city.map.root.get("ProjectNode_friend")).setOnTap("Panel_select", [] {
        UIMgr().pushView(route::InviteMain{});
    });
}

void CityLandmarks::enter() {
    // The events tell only of changes, so the state at entry has to be read here.
    refreshTeleport();
    visit.listenToAny([this] { refreshTeleport(); }, event::REFRESH_RESCUE, event::REFRESH_RESCUE_ALL);
}

void CityLandmarks::tick() {
    refreshActivityState();
    refreshMonthCardState();
    refreshGateTitle();
}

/// Where the view has brought the star gate's plate under one of the display's columns along the sides, it gives way
/// rather than show half under their buttons.
void CityLandmarks::refreshGateTitle() {
    // Measured on every tick, hidden or not, so the plate comes back once it is clear of the
    // columns. A hidden column covers nothing.
    const Rect plate = _gateTitle.get("Panel_title").worldBox();
    const auto covers = [this, &plate](std::string_view name) {
        const Node& column = city.hud.get(name);
        return column.isVisible() && column.worldBox().intersects(plate);
    };
    _gateTitle.setVisible(!covers("Panel_progress") && !covers("Panel_offers") && !covers("Panel_thronewar"));
}

void CityLandmarks::refreshActivityState() {
    const auto& running = shared().ActivityTempData;
    // An event whose ID has no row in the table counts as none: the title shows instead of the
    // notice.
    const auto* activity = running ? table::activity_config_time_config::find(running->nID) : nullptr;
    const bool isShown = activity && shared().isCanOpenActivityNotice;
    _activityNotice.setVisible(isShown);
    _activityTitle.setVisible(!isShown);
    if (!isShown)
        return;

    const WidgetsOf notice(_activityNotice);
    // The tilt is copied from shakeNode on each tick, so the notice sways along with it.
    _activityNotice.setRotation(city.map.shakeNode.rotation());
    // With a parameter of 3600, an event that ends in 3000 seconds shows the mark. One already
    // past its end does too, as the difference is negative.
    notice.setShown("Image_closing", running->nEndTime - gameTime() <= utils::getParaValue(kClosingSoonParameter));
    // The exchange stores the new ID and returns the old one, so the icon is set only when the
    // event changes, not twenty times a second.
    if (std::exchange(_shownActivity, running->nID) != running->nID) {
        std::string icon(activity->con());
        std::erase(icon, '#');
        notice.setImage("Image_icon", icon);
    }
}

void CityLandmarks::refreshMonthCardState() {
    const auto* card = monthCardMgr().findCard();
    // Without a card record the button stays as it was.
    if (!card)
        return;
    const bool isRunning = card->nDaysRemain > 0;
    // Hidden only while days remain and bGained is 0. With 5 days left and bGained at 1 it shows
    // the number 5; with none left it shows the credit image.
    _monthCard.setVisible(!isRunning || card->bGained != 0);
    const WidgetsOf button(_monthCard);
    button.setShown("image_credit", !isRunning);
    button.setShown("Text_day", isRunning);
    button.setText("Text_day", std::to_string(card->nDaysRemain));
}

void CityLandmarks::refreshTeleport() {
    // By rescue state: nothing under way, a mission, a reward.
    constexpr std::array kMovements{"cuansongmen_01", "cuansongmen_go", "cuansongmen_back"};
    const BuildingWidget* station = city.buildings.find(buildingSlot::kTeleportStation);
    if (!station)
        return;
    Armature& portal = *station->armature();
    // The rescue state is the index, so state 1 plays cuansongmen_go. It must lie between 0 and 2,
    // as at() throws beyond that. Once the movement completes, cuansongmen_02 follows.
    portal.play(kMovements.at(playerDataMgr().getRescueState()));
    portal.onComplete(bind([&portal] { portal.play("cuansongmen_02"); }));
}

} // namespace brim
