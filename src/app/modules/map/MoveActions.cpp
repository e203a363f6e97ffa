#include "app/modules/map/MapActions.h"

#include "app/config/GlobalVar.h"
#include "app/config/text.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/SharedFields.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/map.h"
#include "app/routes/mapJump.h"
#include "app/util/parameters.h"
#include "protocol/mail.h"

// The buttons that move the own base: within the kingdom, into another, into the alliance's territory, and the
// placing of an outpost.
namespace brim::worldMap {
namespace {

/// The placement of an alliance's outpost flag.
constexpr int kOutpostFlag = 103;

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

} // namespace brim::worldMap
