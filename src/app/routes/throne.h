#pragma once

#include <string>

#include "framework/DataBindingManager.h"
#include "framework/EventMgr.h"
#include "protocol/throne.h"

namespace brim::route {

struct ThroneWarRank {};
/// The packs that the king hands out.
struct ThroneWarKingGift {};
/// The kings of the kingdom so far.
struct ThroneKingHistoryList {};
/// The posts of the court and who holds them.
struct ThroneWarOfficer {};
/// One seat of the court, by its post: 1 the king, 11 to 18 the officers, 21 to 28 the warriors.
struct ThroneWarOfficerManage {
    int post = 0;
    bool isWarrior = false;
};
/// The leader of the alliance that won the throne names the king.
struct ThroneSetKing {};
/// The king finds a player: for a post of the court (kind "Officer", the post), or for a gift pack of a level (kind
/// "ThronePack", the pack's level).
struct ThroneSearchPlayer {
    std::string kind;
    int post = 0;
    int packLevel = 0;
};
/// The king renames the kingdom.
struct ThroneKingSetServerName {};
/// The king chooses the kingdom's flag.
struct ThroneWarSetFlag {};
/// The packs given, newest first.
struct ThronePackGivenLog {};
/// The king gives a post of the court to this player.
struct ThroneSetOfficer {
    int pid = 0;
};
/// Who holds the throne or a turret (`nType`, its object type) on this tile.
struct CheckThroneWarDefense {
    int pos = 0;
    int nType = 0;
};

} // namespace brim::route

namespace brim::event {

/// The player's post, or the alliance that won the throne, has changed.
BRIM_EVENT(THRONE_CHANGE_KING);

} // namespace brim::event

namespace brim::store {

/// The throne war's banner.
BRIM_STORE_KEY(UpdateThroneWarTipInfo, proto::WangzuoTip);
BRIM_STORE_KEY(ThroneWarOfficerDATA, proto::SCOfficerInfoResp);
/// The king's packs, as they stood when the gift screen last heard of them.
BRIM_STORE_KEY(TroneWarPackInfo, proto::SCGovenorPackInfoResp);

} // namespace brim::store
