#include "app/modules/city/CityHud.h"

#include "app/config/text.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/battle/BattleDataMgr.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/modules/city/City.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/alliance.h"
#include "app/routes/battle.h"
#include "app/routes/guide.h"
#include "app/routes/item.h"
#include "app/routes/map.h"
#include "app/routes/player.h"
#include "app/routes/rewards.h"
#include "app/routes/store.h"
#include "app/ui/components/Badge.h"
#include "app/ui/components/Portrait.h"
#include "app/ui/effects.h"
#include "app/ui/hud/PlayerBar.h"
#include "app/util/parameters.h"
#include "app/util/times.h"
#include "platform/animation/Timeline.h"
#include "platform/input/Input.h"
#include "protocol/alliance.h"
#include "tables/productid_data.h"

namespace brim {
namespace {

/// Moves the base next to the alliance's leader.
constexpr int kAllianceRelocationItem = 14003;
constexpr int kRecruitLevelParameter = 115;
/// In units of gravity.
constexpr double kShakeStrength = 5;
constexpr double kSecondsBetweenShakes = 10;

/// Null unless the player has just joined, and can still take up the leader's invitation to move.
const UnionMgr::Summary* invitingAlliance() {
    const auto& basic = playerinfoMgr().basic();
    const bool isInvited = basic.nGangID != 0 && basic.nJustInGang == 1 &&
                           itemMgr().getItemCountByID(kAllianceRelocationItem) > 0 && !unionMgr().isCommander();
    return isInvited ? unionMgr().getMyUnionData() : nullptr;
}

const StorePack* recommendedPack() {
    const auto& packs = playerinfoMgr().pkgRmbList;
    const auto pack = packs.find(playerinfoMgr().sTuijian());
    return pack != packs.end() ? &pack->second : nullptr;
}

} // namespace

CityHud::CityHud(City& city)
    : CityComponent(city), _alarm(city.hud.get("Panel_alarm")), _alarmMask(city.hud.get("Image_alarm_mask")),
      _help(city.hud.get("Image_help")), _invitation(city.hud.get("Panel_invite")),
      _salePack(city.hud.get("Panel_normal_salepack")) {
    const WidgetsOf hud(city.hud);
    hud.setOnTap("Button_base", bind([this] { openWorldMap(); }));
    hud.setOnTap("Panel_alarm", [] { UIMgr().pushView(route::BeAttackingListLayer{}); });
    hud.setOnTap("Image_help", [] { UIMgr().pushView(route::UnionCDList{}); });
    hud.setOnTap("Panel_normal_salepack", [] { UIMgr().pushView(route::ProductPopupView{}); });
    hud.setOnTap("Panel_recruit", [] { UIMgr().pushView(route::InviteMain{}); });
    hud.setOnTap("Panel_invite", [] {
        networkManager().send2Socket(proto::CSSetJustInGangReq{.nJustInGang = 0});
        UIMgr().pushView(route::PackageLayer{ItemId::kAllianceRelocation});
    });
}

void CityHud::enter() {
    refreshSalePack();
    visit.listen(event::RMBSHOP_TUIJIANID, [this] { refreshSalePack(); });
    visit.observe(store::GameShareInfoChanged,
                  [this](const proto::GameShareInfo& share) { refreshShareButtonState(share.nCD); });
    listenForShakes();
}

void CityHud::exit() {
    stopAlarm();
}

void CityHud::show() {
    city.hud.get<PlayerBar>("Panel_top").refreshHeadIcon();
}

void CityHud::tick() {
    refreshPanelInvite();
    refreshBeAttackingState();
    refreshSaleTime();

    const int requests = playerinfoMgr().basic().nNeedGangHelp;
    _help.setVisible(requests > 0);
    _help.get<Badge>("Badge_help").setCount(requests);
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

void CityHud::refreshBeAttackingState() {
    const bool isUnderAttack = battleDataMgr().isBeAttacking();
    if (isUnderAttack == _alarm.isVisible())
        return;
    if (!isUnderAttack)
        return stopAlarm();
    _alarm.setVisible(true);
    _alarmMask.setVisible(true);
    utils::doAlarmAction(_alarmMask);
    Timeline::of(_alarm).play("ani");
}

void CityHud::stopAlarm() {
    _alarm.setVisible(false);
    _alarmMask.setVisible(false);
    _alarmMask.stopAllActions();
    Timeline::of(_alarm).stop();
}

void CityHud::refreshPanelInvite() {
    const auto* alliance = invitingAlliance();
    if (alliance && !_invitation.isVisible()) {
        WidgetsOf(_invitation).setText("Text_content", getText("inviteUnionTips", alliance->strLeader));
        _invitation.get<Portrait>("Image_headicon").showWithoutTap(playerDataMgr().getCommanderIconID());
    }
    _invitation.setVisible(alliance != nullptr);
}

void CityHud::refreshSalePack() {
    const StorePack* pack = recommendedPack();
    const auto* product = pack ? table::productid_data::find(pack->sId) : nullptr;
    _salePack.setVisible(product && guideManager().GuideOver());
    if (product)
        WidgetsOf(_salePack).setImage("Image_icon", fmt::format("{}.png", product->Main_layer_icon()));
}

void CityHud::refreshSaleTime() {
    if (const StorePack* pack = recommendedPack())
        WidgetsOf(_salePack).setText("Text_time", utils::durationText(pack->nLeftTime));
}

void CityHud::refreshShareButtonState(int cooldownId) {
    if (playerDataMgr().getBuildingLevelByType(buildingType::kCommandCenter) >=
        utils::getParaValue(kRecruitLevelParameter))
        city.hud.get("Panel_recruit").setVisible(!cdMgr().find(cooldownId));
}

} // namespace brim
