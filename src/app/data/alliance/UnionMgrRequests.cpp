// What the alliance manager asks of the server.
#include "app/data/alliance/UnionMgr.h"

#include "app/net/NetworkManager.h"
#include "protocol/ProtocolConst.h"
#include "protocol/account.h"
#include "protocol/battle.h"

namespace brim {

using namespace proto;

// No argument goes into this request: the one field that is set is a constant 1, as in
// getRecommndUnion, exitUnion and getShopList.
void UnionMgr::loginSuccess() const {
    networkManager().send2Socket(CSPlayerLoginEndReq{.nOk = 1});
}

// Both strings are taken by value and moved into the message, so a caller that no longer needs its
// own can move them in and nothing is copied on the way.
void UnionMgr::createUnion(std::string name, std::string slogan) const {
    networkManager().send2Socket(CSCreateGangReq{.sName = std::move(name), .strDeclare = std::move(slogan)});
}

void UnionMgr::checkUnionName(std::string name, NameKind kind) const {
    // The kind travels as a plain int, so the numbers of NameKind are part of the protocol:
    // renumbering the enum changes what the server is asked.
    networkManager().send2Socket(CSGangCheckDunNameReq{.nType = static_cast<int>(kind), .strName = std::move(name)});
}

void UnionMgr::getUnion(int gangID) const {
    networkManager().send2Socket(CSGetGangInfoReq{.nGangID = gangID});
}

void UnionMgr::getPlayerGangInfo(int gangID) const {
    networkManager().send2Socket(CSGetPlayerGangInfoReq{.nGngId = gangID});
}

void UnionMgr::getRecommndUnion() const {
    networkManager().send2Socket(CSRecommendGangReq{.nOk = 1});
}

void UnionMgr::joinUnion(int gangID) const {
    networkManager().send2Socket(CSJoinGangReq{.nGangID = gangID});
}

void UnionMgr::exitUnion() const {
    networkManager().send2Socket(CSQuitGangReq{.nOK = 1});
}

void UnionMgr::getMemberList(int gangID) const {
    networkManager().send2Socket(CSGetGangMemReq{.nGangID = gangID});
}

void UnionMgr::changeMemberNR(int pid, int rank) const {
    networkManager().send2Socket(CSGangRankOperReq{.pid = pid, .nR = rank});
}

void UnionMgr::changeMemberCareer(int pid, int post) const {
    networkManager().send2Socket(CSSetGangCareerReq{.pid = pid, .nCareerType = post});
}

void UnionMgr::transformCommander(int pid) const {
    networkManager().send2Socket(CSGangMgrTtransferReq{.nPid = pid});
}

void UnionMgr::kickOut(int pid) const {
    networkManager().send2Socket(CSGangMgrKickingReq{.nPid = pid});
}

void UnionMgr::invitePerson(int pid) const {
    networkManager().send2Socket(CSGangInvitedToToinReq{.nPid = pid});
}

// Both parameters are plain ints, with the count before the start, so swapped arguments still
// compile. getRecommendJoinList(20, 40) sends nCnt 20 and nBeginPs 40.
void UnionMgr::getRecommendJoinList(int count, int start) const {
    networkManager().send2Socket(CSRecommendPlayerToGangReq{.nCnt = count, .nBeginPs = start});
}

void UnionMgr::searchPlayer(PlayerSearch kind, std::string name, int count) const {
    // Designated initialisers have to follow the order in which the message declares its fields.
    // That is why the kind comes last here, though it is the first parameter.
    networkManager().send2Socket(
        CSSearchPlayerReq{.strName = std::move(name), .nSearchCnt = count, .nSearchType = static_cast<int>(kind)});
}

void UnionMgr::getMemberInforceInfo(int pid) const {
    networkManager().send2Socket(CSYuanJunInfoReq{.nPid = pid});
}

void UnionMgr::getShopList() const {
    networkManager().send2Socket(CSGangShopListReq{.nOK = 1});
}

void UnionMgr::buyShop(int storeRowId, BuyKind kind, int count) const {
    networkManager().send2Socket(
        CSGangShopBuyReq{.nXlsID = storeRowId, .nBuyType = static_cast<int>(kind), .nBuyCnt = count});
}

void UnionMgr::openActivity(int activityId) const {
    networkManager().send2Socket(CSOpenActivtyReq{.nID = activityId});
}

// Uses the same request as createArrowTower; nType alone tells the two buildings apart. bUseRMB is
// not set here and keeps the message's default.
void UnionMgr::createUnionBaoLei(int tileId) const {
    networkManager().send2Socket(CSAddMapObjReq{.nPos = tileId, .nType = ProtocolConst::RMAP_ITEM_TYPE_Castle});
}

void UnionMgr::createArrowTower(int tileId, bool payWithCredits) const {
    networkManager().send2Socket(
        CSAddMapObjReq{.nPos = tileId, .bUseRMB = payWithCredits, .nType = ProtocolConst::RMAP_ITEM_TYPE_Flag});
}

// Names a kind of building and no tile, while delUnionArrowTower names a tile and no kind. One
// particular building among several of a kind cannot be picked out with this call.
void UnionMgr::delUnionBuildingType(int mapObjectKind) const {
    networkManager().send2Socket(CSDelMapObjReq{.nType = mapObjectKind});
}

void UnionMgr::delUnionArrowTower(int tileId) const {
    networkManager().send2Socket(CSDelMapFlagReq{.nPos = tileId});
}

} // namespace brim
