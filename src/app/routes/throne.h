#pragma once

#include "framework/DataBindingManager.h"
#include "framework/EventMgr.h"
#include "protocol/throne.h"

namespace brim::route {

struct ThroneWarRank {};
/// The packs that the king hands out.
struct ThroneWarKingGift {};

} // namespace brim::route

namespace brim::event {

/// The player's post, or the alliance that won the throne, has changed.
BRIM_EVENT(THRONE_CHANGE_KING);

} // namespace brim::event

namespace brim::store {

/// The throne war's banner.
BRIM_STORE_KEY(UpdateThroneWarTipInfo, proto::WangzuoTip);
BRIM_STORE_KEY(ThroneWarOfficerDATA, proto::SCOfficerInfoResp);

} // namespace brim::store
