/*
 * Fills the resource counters from the player's record, and hides gas and antimatter until the
 * player may see them. Wiring fills them once. A live bar does so again at each of three events,
 * while one that isn't live waits for a call of refresh().
 */
#include "app/ui/components/TopBar.h"

#include "app/data/player/PlayerinfoMgr.h"
#include "app/data/player/credits.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/city.h"
#include "app/routes/player.h"
#include "app/util/numbers.h"
#include "protocol/ProtocolConst.h"

namespace brim {
namespace {

/// What the counters' widgets are named after, by resource type.
constexpr std::array<std::string_view, Resources::kTypes> kCounterNames{"antimatter", "crystal", "elec", "gas"};

// "num" and type 1 give "num_crystal". A type without a name throws, and so does a negative one,
// which the cast turns into a huge index.
std::string counterWidget(std::string_view prefix, int type) {
    return fmt::format("{}_{}", prefix, kCounterNames.at(static_cast<size_t>(type)));
}

} // namespace

void TopBar::wire() {
    onTap("Panel_openbuymenu", [] { UIMgr().pushView(route::ResStationLayer{}); });
    if (_isLive)
        listenToAny([this] { refresh(); }, event::REFRESH_DIAMOND, event::UPDATE_RES, event::BUILDING_LEVEL_CHANGE);
    refresh();
}

void TopBar::refresh() {
    for (int type = 0; type < Resources::kTypes; ++type)
        figure(type).setString(utils::abbreviate(playerinfoMgr().resource(type).nValue));
    judgeTopBarDisplay();
}

void TopBar::judgeTopBarDisplay() {
    // The icon's parent is what gets hidden, so whatever else stands in it goes too.
    icon(ProtocolConst::GAME_RESOURCE_TYPE_GAS).parent()->setVisible(utils::canSeeGas());
    icon(ProtocolConst::GAME_RESOURCE_TYPE_ANTIMASTER).parent()->setVisible(utils::canSeeAni());
}

Image& TopBar::icon(int type) const {
    return image(counterWidget("Image", type));
}

Text& TopBar::figure(int type) const {
    return text(counterWidget("num", type));
}

REGISTER_COMPONENT(TopBar);

} // namespace brim
