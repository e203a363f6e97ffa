#include "app/modules/city/CityHud.h"

#include "app/data/countdown/CdMgr.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/modules/city/City.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/guide.h"
#include "app/routes/map.h"
#include "app/routes/player.h"
#include "app/ui/hud/PlayerBar.h"
#include "app/util/parameters.h"
#include "platform/input/Input.h"
#include "platform/text/Fonts.h"

namespace brim {
namespace {

constexpr int kRecruitLevelParameter = 115;
/// In units of gravity.
constexpr double kShakeStrength = 5;
constexpr double kSecondsBetweenShakes = 10;

} // namespace

CityHud::CityHud(City& city) : CityComponent(city) {
    const WidgetsOf hud(city.hud);
    hud.setOnTap("Button_base", bind([this] { openWorldMap(); }));
    hud.setOnTap("Panel_recruit", [] { UIMgr().pushView(route::InviteMain{}); });
    // The base's first view puts the embassy, and the help that it calls for, under the column at the left, so the
    // throne war's banner goes to the foot of the column at the right: the offers' where lines start at the left, the
    // builders' where they start at the right.
    if (fonts().readsRightToLeft())
        city.hud.get("Panel_progress").addChild(city.hud.get("Panel_thronewar").detach());
}

void CityHud::enter() {
    visit.observe(store::GameShareInfoChanged,
                  [this](const proto::GameShareInfo& share) { refreshShareButtonState(share.nCD); });
    listenForShakes();
}

void CityHud::show() {
    city.hud.get<PlayerBar>("Panel_top").refreshHeadIcon();
}

void CityHud::openWorldMap() {
    eventMgr().sendMessage(event::GUIDE_END, guideConfig::ClickGotoBigMapEnd);
    city.fadeOut([] {
        UIMgr().pushView(
            route::ResMapLayer{.mainPos = Tile{playerinfoMgr().maincityPosx, playerinfoMgr().maincityPosy}});
    });
}

void CityHud::listenForShakes() {
    input().accelerated.connect(visit.bind([this, lastHarvest = 0.0](const Acceleration& reading) mutable {
        const double strength = std::max({std::abs(reading.x), std::abs(reading.y), std::abs(reading.z)});
        if (guideManager().GuideOver() && strength > kShakeStrength &&
            gameTime() - lastHarvest > kSecondsBetweenShakes) {
            lastHarvest = gameTime();
            city.harvest.greedAllRes();
        }
    }));
}

void CityHud::refreshShareButtonState(int cooldownId) {
    if (playerDataMgr().getBuildingLevelByType(buildingType::kCommandCenter) >=
        utils::getParaValue(kRecruitLevelParameter))
        city.hud.get("Panel_recruit").setVisible(!cdMgr().find(cooldownId));
}

} // namespace brim
