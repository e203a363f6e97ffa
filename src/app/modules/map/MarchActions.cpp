/*
 * Puts the refusals and questions before an order to a fleet, then opens the screen for it or
 * sends the request. The checks show their own message, so a handler that meets one simply stops.
 * Orders that need ships chosen go through dispatch, which opens the fleet screen; its callback
 * hands the selection to chuZhengReq, which sends it. Questions are answered later, so what
 * follows them travels in callbacks that hold copies of the tile and the kind of march. The
 * handlers return kDone whether they refused, asked or went ahead, so their result does not tell
 * if anything was sent.
 */
#include "app/modules/map/MapActions.h"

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
#include "app/routes/ViewOpener.h"
#include "app/routes/alliance.h"
#include "app/routes/battle.h"
#include "app/routes/fleet.h"
#include "app/routes/map.h"
#include "app/routes/marches.h"
#include "app/rules/tileMenus.h"
#include "protocol/ProtocolConst.h"
#include "protocol/march.h"

// The buttons that send a fleet out, with the checks that come first, and those of a fleet under way.
namespace brim::worldMap {
namespace {

using rules::DispatchKind;

constexpr std::string_view kWarningIcon = "hint_upgrade_disabl.png";

// The shield counts as up from a status of 10 on: 10 and 23 pass, 9 does not.
bool isShieldUp() {
    return playerinfoMgr().basic().nShipStatus / 10 >= 1;
}

// Building types.
constexpr int kMarket = 15;
constexpr int kWarHall = 16;

} // namespace

// This is more than a question: when no further fleet may leave, it also opens the dialog. Callers
// ask once and return without a message of their own.
bool MapActions::slotsAreFull() const {
    if (playerinfoMgr().canChuZheng())
        return false;
    // The dialog offers the academy's research, or says to build one.
    UIMgr().pushView(route::MarchnumLayer{});
    return true;
}

// Without a shield, next runs before this method returns; with one, it runs after the player
// agrees, or not at all. Callers therefore put the whole rest of the order into next and leave
// nothing that depends on it after the call. An empty second callback is passed when the question
// is not to be cancelled.
void MapActions::thenBreakingShield(std::function<void()> next, bool canCancel) const {
    if (!isShieldUp())
        return next();
    UIMgr().showMessageBox(getText("breakshieldwarningTips"), bind([next] { next(); }),
                           canCancel ? Callback<void()>(bind([] {})) : Callback<void()>());
}

// Only a base can be shielded here; a tile without one answers false. True means that the player
// has already been told.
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
    // Landmarks other than the throne and alliance buildings are within reach without further
    // conditions.
    if (!isThrone && !object->isAllicanceBuilding)
        return false;
    // The alliance's manager says why.
    if (!(isThrone ? unionMgr().isCanAttackThrone() : unionMgr().isCanAttackTerritory()))
        return true;
    // Being allowed to attack is not enough: the own alliance must also have a castle, and this is
    // looked at only after the manager has agreed.
    if (unionMgr().territory().isHaveCastle())
        return false;
    UIMgr().toast(getText("alliancebuilding_nocastle"));
    return true;
}

// The fleet whose line is being followed comes before the tile, as a fleet under way need not
// stand on it. Without such a line, or when the line is not one of the own fleets', the fleet
// standing at the tile is looked up. The result may be null and can point into the player's troop
// data, so use it at once rather than keep it.
const OwnTroop* MapActions::troopAt(int tileId) const {
    for (const auto& [id, troop] : playerinfoMgr().nTroopdata) {
        const auto* line = _lines.followedEntry();
        if (line && troop.nLineID == line->data.nID)
            return &troop;
    }
    return playerinfoMgr().findTroopByPos(tileId);
}

void sendTroopOutReq(const event::TroopGoOut& out) {
    // An event without a position is dropped, and the march it asks for has a difficulty of 0.
    if (out.nPos)
        chuZhengReq(*out.nPos, out.troopData, out.nType, 0, out.isUse5TiLi != 0);
}

void troopReturncallback(int troopId) {
    networkManager().send2Socket(proto::CSTroopCallBackReq{.nType = 0, .nID = troopId});
}

void chuZhengReq(int tileId, const route::TroopSelection& ships, int outType, int difficulty, bool isBoosted) {
    proto::CSTroopGoOutReq request{
        .nTargetPos = tileId, .nType = outType, .nHero = 1, .nYijiTimeType = difficulty, .n5Tili = isBoosted ? 1 : 0};
    // The selection is copied as it comes, type by type; an empty one is not held back here, so
    // callers have to see to that.
    for (const auto& [type, count] : ships)
        request.stFM.vTroop.push_back({.nExlID = type, .nCount = count});
    // The camera turns to the own base right after sending, without looking at the server's
    // answer.
    networkManager().send2Socket(request);
    // The player sees the fleet leave home.
    if (auto* screen = UIMgr().find<route::ResMapLayer>())
        screen->world().camera.centreOwnBase();
}

// The tile's description is only for the fleet screen. When the grid has no entry, it keeps its
// defaults and the screen opens all the same.
void MapActions::dispatch(int tileId, DispatchKind kind, int outType, int difficulty) const {
    route::MarchTile tile;
    if (const HitEntry* hit = map.objects.grid.find(tileId)) {
        // Whatever is not a base, another object or a monster is described as a resource point.
        tile.resType = hit->resType == MapKind::MainCity      ? "MainCity"
                       : hit->resType == MapKind::OtherObject ? "OtherObject"
                       : hit->resType == MapKind::Monster     ? "Monster"
                                                              : "Res";
        tile.resPng = hit->resPng;
        if (hit->detail)
            tile.resCount = hit->detail->nResLeft;
    }
    UIMgr().pushView(route::BattlePrepareLayer{
        .callBack = bind([outType, difficulty, kind](std::optional<int> pos, const route::TroopSelection& ships, bool) {
            // The target is the position that the screen hands back, not the tile it was opened
            // with; a missing one is sent as 0.
            chuZhengReq(pos.value_or(0), ships, outType, difficulty);
            // The guide's own attack is answered by its script.
            const bool fights = kind == DispatchKind::battle || kind == DispatchKind::other;
            if (fights && guideManager().isUndergoindGuide(guideViewConst::MapGuide))
                guideNetData().feed({GuideMessage::SCPlayerInfoChangeCaiKuang1});
        }),
        .pos = tileId,
        .chuzhengType = kind,
        .restile = tile});
}

bool MapActions::gather(int tileId) {
    const HitEntry* hit = map.objects.grid.find(tileId);
    const auto go = [this, tileId] { dispatch(tileId, DispatchKind::gather, ProtocolConst::TroopOutType_Res); };
    // A tile of type 1 only asks the player, and the super mine's conditions below are not looked
    // at on this way.
    if (hit && hit->tileType == 1) {
        UIMgr().showMessageBox(getText("supermine_alreadyOtherUnions"), bind(go));
        return kDone;
    }
    if (const auto* point = static_cast<const PointEntry*>(map.objects.resources.find(tileId));
        point && point->isSupermine) {
        const auto& mines = unionMgr().buildings().superMines();
        // The rule gets plain values, with missing data as zero: no grid entry means holder 0, and
        // no elite info means 0 gatherers. It answers with the key of the text to show, or nothing
        // when the fleet may go.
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
    mapObjectLayer& objects = map.objects;
    // The lookups run from landmarks to bases to resource points, and the first that knows the
    // tile decides; what is left is a monster or an open battle.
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
        // A wormhole is recognised by a grid entry that has no resource picture. Without any entry
        // the point is treated as an ordinary one.
        const bool isWormhole = hit && !hit->resPng;
        const auto gatherAt = [this, tileId](int difficulty) {
            dispatch(tileId, DispatchKind::gather, ProtocolConst::TroopOutType_Res, difficulty);
        };
        // A super mine is settled before the questions about a march on its way and about
        // difficulty, so neither is asked for it.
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
            // This stays empty when the detail has not arrived, which the dialog can tell apart
            // from 0 left.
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
    // A tile on which no object was found is marched on like a player's, since only a monster
    // changes the kind.
    dispatch(tileId, isMonster ? DispatchKind::other : DispatchKind::battle,
             isMonster ? ProtocolConst::TroopOutType_Mon : ProtocolConst::TroopOutType_Player);
    return kDone;
}

bool MapActions::scout(int tileId) {
    // Free slots are checked before the dialog opens, while shield and reach wait for its
    // callback.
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
    // The checks stop at the first that refuses, so only one message appears: with all slots in
    // use and a shielded target, the player sees just the slots dialog.
    if (slotsAreFull() || isShielded(tileId) || isOutOfReach(tileId))
        return kDone;
    // A level below 1 means that the building is not there yet.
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
        // No fleet screen opens from here; this only asks for the member's information by the base
        // owner's ID.
        unionMgr().getMemberInforceInfo(base->data.nID);
        return kDone;
    }
    const auto* object = static_cast<const LandmarkEntry*>(map.objects.others.find(tileId));
    // Of the landmarks only the throne brings up the question about the shield; the others are
    // reinforced directly.
    if (object && isThroneWar(object->data))
        thenBreakingShield(go);
    else
        go();
    return kDone;
}

bool MapActions::resHelp(int tileId) {
    // The building is checked before the slots, so a player without it is told that first.
    if (playerDataMgr().getBuildingLevelByType(kMarket) < 1) {
        UIMgr().toast(getText("resourcehelp_request"));
        return kDone;
    }
    if (slotsAreFull())
        return kDone;
    // If the base has gone from the tile, nothing opens.
    if (const auto* base = map.objects.bases.find(tileId))
        open(route::UnionResHelpLayer{.pid = base->data.nID, .name = base->data.sName, .pos = tileId});
    return kDone;
}

bool MapActions::fleetReturn(int tileId) {
    // A fleet under way has its own screen, with the recall items.
    if (const auto* line = _lines.followedEntry()) {
        // A followed line comes first whatever tile was given, and is recalled by its own ID.
        open(route::BattleRecallLayer{.lineId = line->data.nID});
        return kDone;
    }
    // One that stands at the tile is asked for, and found again once the player agrees.
    UIMgr().showMessageBox(getText("ResReturnStr"), bind([tileId] {
                               if (const OwnTroop* troop = playerinfoMgr().findTroopByPos(tileId))
                                   troopReturncallback(troop->nID);
                           }),
                           bind([] {}));
    return kDone;
}

bool MapActions::fleetSpeedUp(int tileId) {
    const OwnTroop* troop = troopAt(tileId);
    const auto* line = _lines.followedEntry();
    // The screen opens even when line or fleet is unknown; -1 stands for the one that is missing,
    // and both can be.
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
    // Both conditions are needed: a fleet at a resource point that is not mining gets the ordinary
    // screen.
    if (point && troop->nState == ProtocolConst::TROOP_STATE_MINE) {
        const HitEntry* hit = map.objects.grid.find(tileId);
        open(route::TroopInfoResLayer{
            .resourceRow = point->data.nID, .detail = hit ? hit->detail : std::nullopt, .troopId = troop->nID});
        return kDone;
    }
    open(route::TroopInfoLayer{.troopId = troop->nID, .owner = playerinfoMgr().basic().strName});
    return kDone;
}

} // namespace brim::worldMap
