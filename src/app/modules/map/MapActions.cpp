#include "app/modules/map/MapActions.h"

#include "app/config/GlobalVar.h"
#include "app/config/guide/guideConfig.h"
#include "app/config/text.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/guide/GuideNetData.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/modules/map/MapMenu.h"
#include "app/modules/map/WorldMap.h"
#include "app/net/NetworkManager.h"
#include "app/routes/SharedFields.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/alliance.h"
#include "app/routes/battle.h"
#include "app/routes/benefit.h"
#include "app/routes/buildings.h"
#include "app/routes/city.h"
#include "app/routes/fleet.h"
#include "app/routes/map.h"
#include "app/routes/mapJump.h"
#include "app/routes/marches.h"
#include "app/routes/skin.h"
#include "app/routes/territory.h"
#include "app/routes/throne.h"
#include "app/rules/tileMenus.h"
#include "app/util/parameters.h"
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

// Building types.
constexpr int kMarket = 15;
constexpr int kWarHall = 16;
/// The placement of an alliance's outpost flag.
constexpr int kOutpostFlag = 103;

bool isThroneWar(const proto::RMap_Obj& object) {
    return object.throne || object.turret;
}

/// The action has run, and the menu closes.
constexpr bool kDone = true;
/// A refusal that leaves the menu open under its toast.
constexpr bool kStays = false;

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
                                                 {RES_HELP, &MapActions::resHelp},
                                                 {FLEET_RETURN, &MapActions::fleetReturn},
                                                 {FLEET_SPEED_UP, &MapActions::fleetSpeedUp},
                                                 {FLEET_INFO, &MapActions::fleetInfo},
                                                 {INTO_CITY, &MapActions::intoCity},
                                                 {CITY_BUFF, &MapActions::cityBuffs},
                                                 {CAMOUFLAGE, &MapActions::skins},
                                                 {ALIEN, &MapActions::events},
                                                 {LIKE_RANK, &MapActions::salutesRanking},
                                                 {THRONE_HISTORY, &MapActions::kings},
                                                 {THRONE_OFFICER, &MapActions::court},
                                                 {THRONE_APPOINTMENT, &MapActions::appoint},
                                                 {CHECK_DEFENSE, &MapActions::checkDefense},
                                                 {MOVE_CITY, &MapActions::moveCity},
                                                 {IMMIGRANT, &MapActions::immigrate},
                                                 {TERRITORY_TELEPORT, &MapActions::territoryTeleport},
                                                 {PLACE_OUTPOST, &MapActions::placeOutpost},
                                                 {RESPECT, &MapActions::respect},
                                                 {UNION_BUILDING_PLACE, &MapActions::nothing},
                                                 {INVITE_TELEPORT, &MapActions::nothing}} {}

void MapActions::enter() {
    // A fleet chosen on a screen that has no callback of its own: the event monster's attacks.
    visit.listen(event::TROOP_GO_OUT_REQ, [](const event::TroopGoOut& out) {
        if (out.nPos)
            chuZhengReq(*out.nPos, out.troopData, out.nType, 0, out.isUse5TiLi != 0);
    });
}

bool MapActions::run(mapConfig::TileButton button, int tileId) {
    const auto found = _actions.find(mapConfig::buttonModelMap(button).menuType());
    return found == _actions.end() || (this->*found->second)(tileId);
}

bool MapActions::slotsAreFull() const {
    if (playerinfoMgr().canChuZheng())
        return false;
    // The dialog offers the academy's research, or says to build one.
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

bool MapActions::isOutOfReach(int tileId) const {
    const auto* object = static_cast<const LandmarkEntry*>(map.objects.others.find(tileId));
    if (!object)
        return false;
    const bool isThrone = isThroneWar(object->data);
    if (!isThrone && !object->isAllicanceBuilding)
        return false;
    // The alliance's manager says why.
    if (!(isThrone ? unionMgr().isCanAttackThrone() : unionMgr().isCanAttackTerritory()))
        return true;
    if (unionMgr().territory().isHaveCastle())
        return false;
    UIMgr().toast(getText("alliancebuilding_nocastle"));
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

void chuZhengReq(int tileId, const route::TroopSelection& ships, int outType, int difficulty, bool isBoosted,
                 bool withCommander) {
    proto::CSTroopGoOutReq request{.nTargetPos = tileId,
                                   .nType = outType,
                                   .nHero = withCommander ? 1 : 0,
                                   .nYijiTimeType = difficulty,
                                   .n5Tili = isBoosted ? 1 : 0};
    for (const auto& [type, count] : ships)
        request.stFM.vTroop.push_back({.nExlID = type, .nCount = count});
    networkManager().send2Socket(request);
    // The player sees the fleet leave home.
    if (auto* screen = UIMgr().find<route::ResMapLayer>())
        screen->world().camera.centreOwnBase();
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
        .callBack = bind([outType, difficulty, kind](std::optional<int> pos, const route::TroopSelection& ships,
                                                     bool withCommander) {
            chuZhengReq(pos.value_or(0), ships, outType, difficulty, false, withCommander);
            // The guide's own attack is answered by its script.
            const bool fights = kind == DispatchKind::battle || kind == DispatchKind::other;
            if (fights && guideManager().isUndergoindGuide(guideViewConst::MapGuide))
                guideNetData().feed({GuideMessage::SCPlayerInfoChangeCaiKuang1});
        }),
        .pos = tileId,
        .chuzhengType = kind,
        .restile = tile});
}

bool MapActions::info(int tileId) {
    MapObjects& objects = map.objects;
    if (const auto* point = static_cast<const PointEntry*>(objects.resources.find(tileId))) {
        if (point->isSupermine)
            open(route::AllianceSupermineView{.pos = tileId});
        else
            open(route::ResInstrictLayer{.resType = point->resType});
        return kDone;
    }
    if (const auto* object = static_cast<const LandmarkEntry*>(objects.others.find(tileId))) {
        const proto::RMap_Obj& data = object->data;
        if (data.mobai) {
            if (data.mobai->nGangID != 0)
                open(route::MoBaiLayer{.pos = tileId});
            else
                UIMgr().toast(getText("MonBaiNotFoundUnionTips"));
        } else if (object->isAllicanceBuilding) {
            open(route::AllianceBuildingInfoView{.pos = data.nPos});
        } else if (data.turret) {
            open(route::MerchantLock{.kind = route::MerchantLock::ThroneCannon});
        } else if (data.throne) {
            open(route::MerchantLock{.kind = route::MerchantLock::ThroneWar});
        }
        return kDone;
    }
    // The profile of a base's commander; a monster or empty ground has nothing to tell.
    if (const auto* base = objects.bases.find(tileId))
        networkManager().send2Socket(proto::CSCheckCommanderInfoReq{.pid = base->data.nID, .nResPos = 0});
    return kDone;
}

bool MapActions::userInfo(int tileId) {
    if (const auto* base = map.objects.bases.find(tileId))
        networkManager().send2Socket(proto::CSCheckCommanderInfoReq{.pid = base->data.nID, .nResPos = 0});
    else if (map.objects.resources.find(tileId))
        // Whoever gathers there.
        networkManager().send2Socket(proto::CSCheckCommanderInfoReq{.pid = 0, .nResPos = tileId});
    return kDone;
}

bool MapActions::gather(int tileId) {
    const HitEntry* hit = map.objects.grid.find(tileId);
    const auto go = [this, tileId] { dispatch(tileId, DispatchKind::gather, ProtocolConst::TroopOutType_Res); };
    if (hit && hit->tileType == 1) {
        UIMgr().showMessageBox(getText("supermine_alreadyOtherUnions"), bind(go));
        return kDone;
    }
    if (const auto* point = static_cast<const PointEntry*>(map.objects.resources.find(tileId));
        point && point->isSupermine) {
        const auto& mines = unionMgr().buildings().superMines();
        const auto refusal = rules::superMineRefusal(
            {.holder = hit ? hit->tileType : 0,
             .hasAlliance = playerDataMgr().isHaveUnion(),
             .isAlliances = mines.contains(tileId),
             .isReloading = point->data.nState == ProtocolConst::RESOUCE_STATE_RELOAD,
             .gatherers = point->data.eliteInfo ? static_cast<int>(point->data.eliteInfo->vPid.size()) : 0});
        if (refusal) {
            UIMgr().toast(getText(*refusal), std::string(kWarningIcon));
            return kDone;
        }
    }
    go();
    return kDone;
}

bool MapActions::attack(int tileId) {
    if (slotsAreFull())
        return kDone;
    MapObjects& objects = map.objects;
    if (objects.others.find(tileId)) {
        if (!isOutOfReach(tileId))
            dispatch(tileId, DispatchKind::battle, ProtocolConst::TroopOutType_Player);
        return kDone;
    }
    if (objects.bases.find(tileId)) {
        if (!isShielded(tileId))
            thenBreakingShield(
                [this, tileId] { dispatch(tileId, DispatchKind::battle, ProtocolConst::TroopOutType_Player); });
        return kDone;
    }
    if (const auto* point = static_cast<const PointEntry*>(objects.resources.find(tileId))) {
        const HitEntry* hit = objects.grid.find(tileId);
        const bool isWormhole = hit && !hit->resPng;
        const auto gatherAt = [this, tileId](int difficulty) {
            dispatch(tileId, DispatchKind::gather, ProtocolConst::TroopOutType_Res, difficulty);
        };
        if (point->isSupermine) {
            thenBreakingShield([gatherAt] { gatherAt(0); }, true);
            return kDone;
        }
        // After the question about the march already on its way, the fleet goes as it would have.
        if (_lines.isHaveMoveToLine(tileId)) {
            UIMgr().showMessageBox(getText("haveMovbeLineResTips"), bind([gatherAt] { gatherAt(0); }));
            return kDone;
        }
        if (isWormhole) {
            std::optional<double> left;
            if (hit->detail)
                left = hit->detail->nYijiLeft;
            // The difficulty chosen goes with the fleet.
            open(route::YiJiInfoView{.pos = tileId, .nYijiLeft = left, .callback = bind([gatherAt](int difficulty) {
                                                                           gatherAt(difficulty);
                                                                       })});
            return kDone;
        }
        thenBreakingShield([gatherAt] { gatherAt(0); }, true);
        return kDone;
    }
    const bool isMonster = objects.monsters.find(tileId) != nullptr;
    dispatch(tileId, isMonster ? DispatchKind::other : DispatchKind::battle,
             isMonster ? ProtocolConst::TroopOutType_Mon : ProtocolConst::TroopOutType_Player);
    return kDone;
}

bool MapActions::scout(int tileId) {
    if (slotsAreFull())
        return kDone;
    const std::string name = getTileName(map.objects, tileId);
    // The target is judged when the order is given, as it may have changed while the dialog stood open.
    UIMgr().pushView(route::ScoutConfirmView{
        .pos = tileId, .name = name, .callback = bind([this, tileId] {
                                         if (isShielded(tileId) || isOutOfReach(tileId))
                                             return;
                                         thenBreakingShield([tileId] {
                                             networkManager().send2Socket(proto::CSDetectReq{.nTargetPos = tileId});
                                         });
                                     })});
    return kDone;
}

bool MapActions::declareWar(int tileId) {
    if (slotsAreFull() || isShielded(tileId) || isOutOfReach(tileId))
        return kDone;
    if (playerDataMgr().getBuildingLevelByType(kWarHall) < 1) {
        UIMgr().toast(getText("cantRallyText"));
        return kDone;
    }
    thenBreakingShield([tileId] { UIMgr().pushView(route::MassChoiceTimeLayer{.pos = tileId}); });
    return kDone;
}

bool MapActions::reinforce(int tileId) {
    if (slotsAreFull())
        return kDone;
    const auto go = [this, tileId] { dispatch(tileId, DispatchKind::mass, ProtocolConst::TroopOutType_GiveTroop); };
    // A member's base answers with its room first.
    if (const auto* base = map.objects.bases.find(tileId)) {
        unionMgr().getMemberInforceInfo(base->data.nID);
        return kDone;
    }
    const auto* object = static_cast<const LandmarkEntry*>(map.objects.others.find(tileId));
    if (object && isThroneWar(object->data))
        thenBreakingShield(go);
    else
        go();
    return kDone;
}

bool MapActions::resHelp(int tileId) {
    if (playerDataMgr().getBuildingLevelByType(kMarket) < 1) {
        UIMgr().toast(getText("resourcehelp_request"));
        return kDone;
    }
    if (slotsAreFull())
        return kDone;
    if (const auto* base = map.objects.bases.find(tileId))
        open(route::UnionResHelpLayer{.pid = base->data.nID, .name = base->data.sName, .pos = tileId});
    return kDone;
}

bool MapActions::fleetReturn(int tileId) {
    // A fleet under way has its own screen, with the recall items.
    if (const auto* line = _lines.followedEntry()) {
        open(route::BattleRecallLayer{.lineId = line->data.nID});
        return kDone;
    }
    // One that stands at the tile is asked for, and found again once the player agrees.
    UIMgr().showMessageBox(getText("ResReturnStr"), bind([tileId] {
                               if (const OwnTroop* troop = playerinfoMgr().findTroopByPos(tileId))
                                   networkManager().send2Socket(
                                       proto::CSTroopCallBackReq{.nType = 0, .nID = troop->nID});
                           }),
                           bind([] {}));
    return kDone;
}

bool MapActions::fleetSpeedUp(int tileId) {
    const OwnTroop* troop = troopAt(tileId);
    const auto* line = _lines.followedEntry();
    UIMgr().pushView(
        route::BattleSpeedUpLayer{.lineId = line ? line->data.nID : -1, .troopId = troop ? troop->nID : -1});
    return kDone;
}

bool MapActions::fleetInfo(int tileId) {
    const OwnTroop* troop = troopAt(tileId);
    if (!troop)
        return kDone;
    // At a point that it gathers, the gathering with its live counts; elsewhere the fleet's ships.
    const auto* point = static_cast<const PointEntry*>(map.objects.resources.find(tileId));
    if (point && troop->nState == ProtocolConst::TROOP_STATE_MINE) {
        const HitEntry* hit = map.objects.grid.find(tileId);
        open(route::TroopInfoResLayer{
            .resourceRow = point->data.nID, .detail = hit ? hit->detail : std::nullopt, .troopId = troop->nID});
        return kDone;
    }
    open(route::TroopInfoLayer{.troopId = troop->nID, .owner = playerinfoMgr().basic().strName});
    return kDone;
}

bool MapActions::intoCity(int) {
    UIMgr().pushView(route::MainCityLayer{});
    return kDone;
}

bool MapActions::cityBuffs(int) {
    open(route::CityBuffLayer{});
    return kDone;
}

bool MapActions::skins(int) {
    open(route::MainCitySkin{});
    return kDone;
}

bool MapActions::events(int) {
    open(route::ActivityCenterLayer{});
    return kDone;
}

bool MapActions::salutesRanking(int) {
    open(route::MoBaiRankLayer{});
    return kDone;
}

bool MapActions::kings(int) {
    open(route::ThroneKingHistoryList{});
    return kDone;
}

bool MapActions::court(int) {
    open(route::ThroneWarOfficer{});
    return kDone;
}

bool MapActions::appoint(int tileId) {
    // The commander whom the king appoints, while the base is still known.
    if (const auto found = map.objects.bases.received.find(tileId); found != map.objects.bases.received.end())
        open(route::ThroneSetOfficer{.pid = found->second.data.nID});
    return kDone;
}

bool MapActions::checkDefense(int tileId) {
    if (const auto* object = map.objects.others.find(tileId)) {
        if (isThroneWar(object->data))
            open(route::CheckThroneWarDefense{.pos = tileId, .nType = object->data.nType});
        else
            open(route::UnionCheckDefenseLayer{.pos = tileId});
    }
    return kDone;
}

namespace {

void placeBase(int tileId) {
    if (auto* screen = UIMgr().find<route::ResMapLayer>())
        screen->displayMoveMC(tileId);
}

/// The client parameter with the fewest tiles of territory that a teleport into it needs.
constexpr int kTeleportTerritoryParameter = 120;

/// Whether bases may move in the kingdom on view.
bool areMovesOpen() {
    const int kingdom = shared().nowServerID.value_or(globalVar().ConnectServerID);
    const auto state = playerinfoMgr().serverStateList.find(kingdom);
    return state != playerinfoMgr().serverStateList.end() && state->second == 1;
}

/// Whether the kingdom on view has let its protection against newcomers lapse.
bool isOpenToImmigrants() {
    const auto& servers = shared().serverList;
    const auto viewed = std::ranges::find(servers, shared().nowServerID.value_or(0), &proto::ServerItem::ID);
    return viewed == servers.end() || viewed->nImmigrantTS <= playerinfoMgr().curTime;
}

} // namespace

bool MapActions::moveCity(int tileId) {
    if (!areMovesOpen()) {
        UIMgr().toast(getText("starzone_transfer_forbid"));
        return kDone;
    }
    if (!utils::isInOtherServer() || playerDataMgr().isCanToolImmigrant()) {
        placeBase(tileId);
        return kDone;
    }
    if (!isOpenToImmigrants()) {
        UIMgr().toast(getText("starzone_transfer_forbid"));
        return kDone;
    }
    // The conditions come first; once they are met, the ghost shows on the tile.
    shared().immgrantMoveCallBack = unowned([tileId] { placeBase(tileId); });
    networkManager().send2Socket(proto::CSGetUnreadEmailWithAttachReq{.pid = playerinfoMgr().basic().pid});
    return kDone;
}

bool MapActions::immigrate(int tileId) {
    if (!isOpenToImmigrants())
        UIMgr().toast(getText("node_servermap_starzone6"));
    else
        placeBase(tileId);
    return kDone;
}

bool MapActions::territoryTeleport(int tileId) {
    if (!areMovesOpen()) {
        UIMgr().toast(getText("starzone_transfer_forbid"));
        return kDone;
    }
    const TerritoryInfo territory = unionMgr().territory().getTerrioyInfo();
    const std::string_view refusal = !playerDataMgr().isHaveUnion() ? "alliancebuilding_noGang"
                                     : std::ssize(territory.tiles) < utils::getParaValue(kTeleportTerritoryParameter)
                                         ? "territory_teleport_error1"
                                     : !territory.isBaseInside ? "territory_teleport_error2"
                                                               : "";
    if (!refusal.empty()) {
        UIMgr().toast(getText(refusal));
        return kStays;
    }
    // The territory's rule goes with this placement only, so a refusal leaves no later move judged by it.
    if (auto* screen = UIMgr().find<route::ResMapLayer>())
        screen->displayMoveMC(tileId, true);
    return kDone;
}

bool MapActions::placeOutpost(int tileId) {
    if (!playerDataMgr().isHaveUnion()) {
        UIMgr().toast(getText("alliancebuilding_noGang"));
        return kStays;
    }
    if (!unionMgr().buildings().canbuildAllicanceBuilding()) {
        UIMgr().toast(getText("alliancebuilding_nocastle"));
        return kStays;
    }
    if (auto* screen = UIMgr().find<route::ResMapLayer>())
        screen->displayAlicanceBuilding(tileId, kOutpostFlag);
    return kDone;
}

bool MapActions::respect(int tileId) {
    const auto* statue = map.objects.others.find(tileId);
    if (!statue)
        return kDone;
    // One salute a day.
    if (playerinfoMgr().basic().nTodayMobai > 0) {
        UIMgr().toast(getText("MobaiRetry"));
        return kDone;
    }
    if (!statue->data.mobai || statue->data.mobai->nGangID == 0) {
        UIMgr().toast(getText("MonBaiNotFoundUnionTips"));
        return kDone;
    }
    networkManager().send2Socket(proto::CSMobaiReq{.nExcelID = statue->data.nID});
    return kDone;
}

} // namespace brim::worldMap
