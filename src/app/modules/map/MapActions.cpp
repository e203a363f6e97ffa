#include "app/modules/map/MapActions.h"

#include "app/config/GlobalVar.h"
#include "app/config/text.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/modules/map/WorldMap.h"
#include "app/net/NetworkManager.h"
#include "app/routes/SharedFields.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/battle.h"
#include "app/routes/city.h"
#include "app/routes/fleet.h"
#include "app/routes/map.h"
#include "app/routes/mapJump.h"
#include "protocol/ProtocolConst.h"
#include "protocol/commander.h"
#include "protocol/mail.h"
#include "protocol/march.h"
#include "protocol/rank.h"
#include "tables/map_resource_data.h"

namespace brim::worldMap {
namespace {

using enum mapConfig::TileButton;
using rules::DispatchKind;

constexpr std::string_view kWarningIcon = "hint_upgrade_disabl.png";

/// Opens a screen, as a step that ends its action.
void open(auto route) {
    UIMgr().pushView(std::move(route));
}

bool isShieldUp() {
    return playerinfoMgr().basic().nShipStatus / 10 >= 1;
}

} // namespace

MapActions::MapActions(WorldMap& map, LineDrawer& lines)
    : MapComponent(map), _lines(lines), _actions{{INFO, &MapActions::info},
                                                 {USER_INFO, &MapActions::userInfo},
                                                 {GATHER, &MapActions::gather},
                                                 {ATTACK, &MapActions::attack},
                                                 {EXPLORE, &MapActions::attack},
                                                 {SCOUT, &MapActions::scout},
                                                 {DECLARE_WAR, &MapActions::declareWar},
                                                 {REINFORCE, &MapActions::reinforce},
                                                 {FLEET_RETURN, &MapActions::fleetReturn},
                                                 {FLEET_SPEED_UP, &MapActions::fleetSpeedUp},
                                                 {FLEET_INFO, &MapActions::fleetInfo},
                                                 {INTO_CITY, &MapActions::intoCity},
                                                 {MOVE_CITY, &MapActions::moveCity},
                                                 {IMMIGRANT, &MapActions::immigrate},
                                                 {TERRITORY_TELEPORT, &MapActions::territoryTeleport},
                                                 {RESPECT, &MapActions::respect},
                                                 {UNION_BUILDING_PLACE, &MapActions::nothing},
                                                 {INVITE_TELEPORT, &MapActions::nothing}} {}

void MapActions::run(mapConfig::TileButton button, int tileId) {
    const auto found = _actions.find(mapConfig::buttonModelMap(button).menuType());
    if (found != _actions.end())
        (this->*found->second)(tileId);
}

bool MapActions::slotsAreFull() const {
    if (playerinfoMgr().canChuZheng())
        return false;
    UIMgr().pushView(route::MarchnumLayer{});
    return true;
}

void MapActions::thenBreakingShield(std::function<void()> next, bool canCancel) const {
    if (!isShieldUp())
        return next();
    UIMgr().showMessageBox(getText("breakshieldwarningTips"), bind([next] { next(); }),
                           canCancel ? Callback<void()>(bind([] {})) : Callback<void()>());
}

bool MapActions::isShielded(int tileId) const {
    const auto* base = static_cast<const BaseEntry*>(map.objects.bases.find(tileId));
    if (!base || !base->isProtected)
        return false;
    UIMgr().toast(getText("attackMCTips"), std::string(kWarningIcon));
    return true;
}

const OwnTroop* MapActions::troopAt(int tileId) const {
    for (const auto& [id, troop] : playerinfoMgr().nTroopdata) {
        const auto* line = _lines.followedEntry();
        if (line && troop.nLineID == line->data.nID)
            return &troop;
    }
    return playerinfoMgr().findTroopByPos(tileId);
}

void MapActions::dispatch(int tileId, DispatchKind kind, int outType, int difficulty) const {
    route::MarchTile tile;
    if (const HitEntry* hit = map.objects.grid.find(tileId)) {
        tile.resType = hit->resType == MapKind::MainCity      ? "MainCity"
                       : hit->resType == MapKind::OtherObject ? "OtherObject"
                       : hit->resType == MapKind::Monster     ? "Monster"
                                                              : "Res";
        tile.resPng = hit->resPng;
        if (hit->detail)
            tile.resCount = hit->detail->nResLeft;
    }
    UIMgr().pushView(route::BattlePrepareLayer{
        .callBack =
            bind([outType, difficulty](std::optional<int> pos, const route::TroopSelection& ships, bool withCommander) {
                proto::CSTroopGoOutReq request{.nTargetPos = pos.value_or(0),
                                               .nType = outType,
                                               .nHero = withCommander ? 1 : 0,
                                               .nYijiTimeType = difficulty};
                for (const auto& [type, count] : ships)
                    request.stFM.vTroop.push_back({.nExlID = type, .nCount = count});
                networkManager().send2Socket(request);
            }),
        .pos = tileId,
        .chuzhengType = kind,
        .restile = tile});
}

void MapActions::info(int tileId) {
    if (const auto* point = static_cast<const PointEntry*>(map.objects.resources.find(tileId)))
        return open(route::ResInstrictLayer{.resType = point->resType});
    if (map.objects.others.find(tileId))
        return open(route::MerchantLock{.kind = route::MerchantLock::ThroneWar});
    userInfo(tileId);
}

void MapActions::userInfo(int tileId) {
    int pid = 0;
    if (const auto* base = map.objects.bases.find(tileId))
        pid = base->data.nID;
    networkManager().send2Socket(proto::CSCheckCommanderInfoReq{.pid = pid, .nResPos = tileId});
}

void MapActions::gather(int tileId) {
    const HitEntry* hit = map.objects.grid.find(tileId);
    const auto go = [this, tileId] { dispatch(tileId, DispatchKind::gather, ProtocolConst::TroopOutType_Res); };
    if (hit && hit->tileType == 1)
        return UIMgr().showMessageBox(getText("supermine_alreadyOtherUnions"), bind(go));
    go();
}

void MapActions::attack(int tileId) {
    if (slotsAreFull())
        return;
    MapObjects& objects = map.objects;
    if (objects.bases.find(tileId)) {
        if (isShielded(tileId))
            return;
        return thenBreakingShield(
            [this, tileId] { dispatch(tileId, DispatchKind::battle, ProtocolConst::TroopOutType_Player); });
    }
    if (const auto* point = static_cast<const PointEntry*>(objects.resources.find(tileId))) {
        const HitEntry* hit = objects.grid.find(tileId);
        const bool isWormhole = hit && !hit->resPng;
        // After the question about the march already on its way, the attack goes on as it would have.
        const auto onward = [this, tileId, isWormhole] {
            if (isWormhole)
                return open(route::YiJiInfoView{.pos = tileId});
            thenBreakingShield(
                [this, tileId] { dispatch(tileId, DispatchKind::gather, ProtocolConst::TroopOutType_Res); }, true);
        };
        if (!point->isSupermine && _lines.isHaveMoveToLine(tileId))
            return UIMgr().showMessageBox(getText("haveMovbeLineResTips"), bind(onward));
        return onward();
    }
    const bool isMonster = objects.monsters.find(tileId) != nullptr;
    dispatch(tileId, isMonster ? DispatchKind::other : DispatchKind::battle,
             isMonster ? ProtocolConst::TroopOutType_Mon : ProtocolConst::TroopOutType_Player);
}

void MapActions::scout(int tileId) {
    if (slotsAreFull() || isShielded(tileId))
        return;
    std::string name;
    if (const auto* base = map.objects.bases.find(tileId))
        name = base->data.sName;
    UIMgr().pushView(route::ScoutConfirmView{
        .pos = tileId, .name = name, .callback = bind([tileId] {
                                         networkManager().send2Socket(proto::CSDetectReq{.nTargetPos = tileId});
                                     })});
}

void MapActions::declareWar(int tileId) {
    if (slotsAreFull() || isShielded(tileId))
        return;
    if (playerDataMgr().getBuildingLevelByType(16) < 1)
        return UIMgr().toast(getText("cantRallyText"));
    thenBreakingShield([tileId] { UIMgr().pushView(route::MassChoiceTimeLayer{.pos = tileId}); });
}

void MapActions::reinforce(int tileId) {
    if (slotsAreFull())
        return;
    dispatch(tileId, DispatchKind::mass, ProtocolConst::TroopOutType_GiveTroop);
}

void MapActions::fleetReturn(int tileId) {
    if (const OwnTroop* troop = troopAt(tileId))
        networkManager().send2Socket(proto::CSTroopCallBackReq{.nType = 0, .nID = troop->nID});
}

void MapActions::fleetSpeedUp(int tileId) {
    const OwnTroop* troop = troopAt(tileId);
    const auto* line = _lines.followedEntry();
    UIMgr().pushView(
        route::BattleSpeedUpLayer{.lineId = line ? line->data.nID : -1, .troopId = troop ? troop->nID : -1});
}

void MapActions::fleetInfo(int tileId) {
    if (const OwnTroop* troop = troopAt(tileId))
        UIMgr().pushView(route::TroopInfoLayer{.troopId = troop->nID, .owner = playerinfoMgr().basic().strName});
}

void MapActions::intoCity(int) {
    UIMgr().pushView(route::MainCityLayer{});
}

namespace {

void placeBase(int tileId) {
    if (auto* screen = UIMgr().find<route::ResMapLayer>())
        screen->displayMoveMC(tileId);
}

/// Whether the kingdom on view has let its protection against newcomers lapse.
bool isOpenToImmigrants() {
    const auto& servers = shared().serverList;
    const auto viewed = std::ranges::find(servers, shared().nowServerID.value_or(0), &proto::ServerItem::ID);
    return viewed == servers.end() || viewed->nImmigrantTS <= playerinfoMgr().curTime;
}

} // namespace

void MapActions::moveCity(int tileId) {
    const int kingdom = shared().nowServerID.value_or(globalVar().ConnectServerID);
    const auto state = playerinfoMgr().serverStateList.find(kingdom);
    if (state == playerinfoMgr().serverStateList.end() || state->second != 1)
        return UIMgr().toast(getText("starzone_transfer_forbid"));
    if (!utils::isInOtherServer() || playerDataMgr().isCanToolImmigrant())
        return placeBase(tileId);
    if (!isOpenToImmigrants())
        return UIMgr().toast(getText("starzone_transfer_forbid"));
    // The conditions come first; once they are met, the ghost shows on the tile.
    shared().immgrantMoveCallBack = unowned([tileId] { placeBase(tileId); });
    networkManager().send2Socket(proto::CSGetUnreadEmailWithAttachReq{.pid = playerinfoMgr().basic().pid});
}

void MapActions::immigrate(int tileId) {
    if (!isOpenToImmigrants())
        return UIMgr().toast(getText("node_servermap_starzone6"));
    placeBase(tileId);
}

void MapActions::territoryTeleport(int tileId) {
    // The territory's rule goes with this placement only, so a refusal leaves no later move judged by it.
    if (auto* screen = UIMgr().find<route::ResMapLayer>())
        screen->displayMoveMC(tileId, true);
}

void MapActions::respect(int tileId) {
    const auto* statue = map.objects.others.find(tileId);
    if (!statue || !statue->data.mobai || statue->data.mobai->nGangID == 0)
        return UIMgr().toast(getText("MonBaiNotFoundUnionTips"));
    // One salute a day.
    if (playerinfoMgr().basic().nTodayMobai > 0)
        return UIMgr().toast(getText("MobaiRetry"));
    networkManager().send2Socket(proto::CSMobaiReq{.nExcelID = statue->data.nID});
}

} // namespace brim::worldMap
