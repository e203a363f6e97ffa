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
#include "platform/layout/Placement.h"
#include "platform/text/Fonts.h"

namespace brim {
namespace {

constexpr int kRecruitLevelParameter = 115;
/// In units of gravity.
constexpr double kShakeStrength = 5;
constexpr double kSecondsBetweenShakes = 10;
/// The base's first view is drawn for a screen this tall. A shorter one loses the view's top, so the display's side
/// columns come further down over the base: the one at the left over the embassy and the help that it calls for.
constexpr double kTallScreen = 1100;

/// The throne war's banner goes to the foot of the column at the right: the offers' where lines start at the left,
/// the builders' where they start at the right. On a short screen the foot of either stands over the depot's level
/// badge, so the banner stands beside its top instead, towards the middle; and the column at the left becomes a row.
void arrangeSideColumns(Node& hud, Size screen) {
    const bool readsFromRight = fonts().readsRightToLeft();
    Node& throne = hud.get("Panel_thronewar");
    Node& right = hud.get(readsFromRight ? "Panel_progress" : "Panel_offers");
    if (screen.height >= kTallScreen) {
        if (readsFromRight)
            right.addChild(throne.detach());
        return;
    }

    Node& left = hud.get(readsFromRight ? "Panel_offers" : "Panel_progress");
    BoxRules row = left.behaviour<Placement>()->rules();
    row.flow = Flow::Row;
    row.gap = {row.gap.y, 0};
    left.behaviour<Placement>()->setRules(row);

    const BoxRules& column = right.behaviour<Placement>()->rules();
    BoxRules beside = throne.behaviour<Placement>()->rules();
    beside.at = Vec2(1, 1);
    beside.atReadingSide = false;
    beside.margin = {.top = column.margin.top, .right = column.margin.right + right.size().width + column.gap.y};
    throne.behaviour<Placement>()->setRules(beside);
    hud.addChild(throne.detach());
}

} // namespace

CityHud::CityHud(City& city) : CityComponent(city) {
    const WidgetsOf hud(city.hud);
    hud.setOnTap("Button_base", bind([this] { openWorldMap(); }));
    hud.setOnTap("Panel_recruit", [] { UIMgr().pushView(route::InviteMain{}); });
    // The base's first view puts the embassy, and the help that it calls for, under the column at the left.
    arrangeSideColumns(city.hud, city.screen.size());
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
