// Troops, base moves, kingdoms, bookmarks and alliance buildings on the world map.

#include "app/config/GlobalVar.h"
#include "app/config/text.h"
#include "app/data/guide/GuideManager.h"
#include "app/routes/SharedFields.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/map.h"
#include "app/routes/player.h"
#include "app/sync/SyncTable.h"
#include "protocol/map.h"
#include "protocol/march.h"
#include "protocol/territory.h"

namespace brim {
namespace {

// The state entered for the player's own kingdom in serverStateList; SERVERID_CANMOVEIN changes
// write to the same map.
constexpr int kMayMoveIn = 1;

void openMapAt(int tileId) {
    UIMgr().pushView(route::ResMapLayer{.mainPos = utils::getPos(tileId)});
}

/// Opens the map there, or brings the open one back to the top and takes it there.
void showMapAt(int tileId) {
    // A map that is not open yet gets its position through the route. One that is open is pushed
    // without a position and then moved by gotoTile.
    if (!UIMgr().isOpen<route::ResMapLayer>())
        return openMapAt(tileId);
    UIMgr().pushView(route::ResMapLayer{});
    if (auto* map = UIMgr().find<route::ResMapLayer>())
        map->gotoTile(utils::getPos(tileId), false);
}

// The event goes out before the troop is stored, so a listener must take the troop from the
// message: nTroopdata does not have the new data yet. A troop with a known nID replaces its
// earlier record. The map opens at the base only if none is open.
void addTroop(const proto::SCPushAddTroop& push) {
    guideManager().endLevelGuideManagerTroopout();
    eventMgr().sendMessage(event::ADD_TROOP, push.stTroop);
    playerinfoMgr().nTroopdata[push.stTroop.nID] = OwnTroop::from(push.stTroop);
    if (!UIMgr().isOpen<route::ResMapLayer>())
        openMapAt(playerinfoMgr().basic().nBasePos);
}

// The base position is stored after each answer, but the map is shown only for a move marked as
// made by wormhole.
void moveBase(const proto::SCMoveCityResp& answer) {
    playerinfoMgr().setBasePos(answer.nPos);
    if (shared().isUseWormhole) {
        showMapAt(answer.nPos);
        // The mark counts for one move. Left set, it would make the next ordinary move bring up
        // the map as well.
        shared().isUseWormhole = false;
    }
}

// The shared fields are filled before a map is opened, so that the new map can read them from its
// start. On that path reCommndPos stays set after the return. A map already open is given the
// position directly through displayMoveMC, and reCommndPos is then reset so that no later map
// finds it.
void offerMoveToLeader(const proto::SCGangBossPosResp& answer) {
    SharedFields& fields = shared();
    fields.isUnionMoveCity = true;
    fields.UnionCommanderPos = answer.nBossPos;
    fields.reCommndPos = answer.nPos;
    fields.isFirstEnterResMap = true;
    if (!UIMgr().isOpen<route::ResMapLayer>())
        return openMapAt(answer.nPos);

    UIMgr().pushView(route::ResMapLayer{});
    if (auto* map = UIMgr().find<route::ResMapLayer>())
        map->displayMoveMC(answer.nPos);
    fields.reCommndPos.reset();
}

void syncMoves(SyncTable& sync) {
    sync.onPush<proto::SCPushAddTroop>(&addTroop);
    sync.onPush<proto::SCMoveCityResp>(&moveBase);
    sync.onPush<proto::SCGangBossPosResp>(&offerMoveToLeader);
    sync.onPush<proto::SCImmigrantCostResp>(
        [](const proto::SCImmigrantCostResp& answer) { UIMgr().pushView(route::Immigrant{answer}); });
}
REGISTER_SYNC(syncMoves);

/// The first list of a run says which kingdoms there are; later ones only bring them up to date.
void takeServerList(const proto::SCServerListResp& answer) {
    const auto& [myId, servers] = answer.stList;
    // Replaces the whole map, so states gathered from earlier SERVERID_CANMOVEIN changes are
    // dropped. With myId 3, only the entry for 3 is left.
    playerinfoMgr().serverStateList = {{myId, kMayMoveIn}};
    globalVar().ConnectServerID = myId;

    SharedFields& fields = shared();
    // An unset nowServerID marks the first list. Later lists leave nowServerID, myServerID and
    // myServer as they are.
    if (!fields.nowServerID) {
        fields.nowServerID = fields.myServerID = myId;
        fields.serverList = servers;
        if (const auto mine = std::ranges::find(servers, myId, &proto::ServerItem::ID); mine != servers.end())
            fields.myServer = *mine;
    } else {
        // Replaces entries by ID and neither adds nor removes any. If 1, 2 and 3 are held and the
        // answer has 2 and 4, only 2 is updated: 4 is ignored, and 1 and 3 stay.
        for (const proto::ServerItem& server : servers)
            std::ranges::replace(fields.serverList, server.ID, server, &proto::ServerItem::ID);
    }
    // Built from the merged list and not from the answer, which may have named only some of the
    // kingdoms.
    fields.serverListItem = utils::getServerList(fields.serverList);
}

void syncKingdoms(SyncTable& sync) {
    sync.onEarlyPush<proto::SCServerListResp>(&takeServerList);
    sync.on(ProtocolConst::SERVERID_CANMOVEIN,
            [](const ChangeItem& item) { playerinfoMgr().serverStateList[item.nID] = item.nChangeTo; });
}
REGISTER_SYNC(syncKingdoms);

void syncBookmarks(SyncTable& sync) {
    // Marks are keyed by tile, so a mark on a tile that already has one replaces it. Marks that
    // the answer does not mention are kept.
    sync.onPush<proto::SCGetBookMarkResp>([](const proto::SCGetBookMarkResp& answer) {
        for (const proto::BookMarkItem& mark : answer.stInfo.vMarks)
            playerinfoMgr().markBooks[mark.nPos] = mark;
    });
    sync.onPush<proto::SCDelBookMarkResp>([](const proto::SCDelBookMarkResp& answer) {
        // A tile without a mark is passed over. The message follows the loop, so its listeners see
        // the list already shortened.
        for (const int tileId : answer.vDelIDs)
            playerinfoMgr().markBooks.erase(tileId);
        eventMgr().sendMessage(event::DELETE_MARK_LIST, answer.vDelIDs);
    });
}
REGISTER_SYNC(syncBookmarks);

void syncAllianceBuildingAnswers(SyncTable& sync) {
    // Only a result of 1 is announced; any other passes in silence.
    sync.onPush<proto::SCAddMapObjResp>([](const proto::SCAddMapObjResp& answer) {
        if (answer.nOK == 1)
            UIMgr().toast(getText("alliancebuilding_buildcomplete"));
    });
    sync.onPush<proto::SCDelMapObjResp>([](const proto::SCDelMapObjResp& answer) {
        if (answer.nOK == 1)
            UIMgr().toast(getText("alliancebuilding_buildremove"));
    });
}
REGISTER_SYNC(syncAllianceBuildingAnswers);

} // namespace
} // namespace brim
