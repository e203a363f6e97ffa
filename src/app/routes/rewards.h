#pragma once

#include "framework/DataBindingManager.h"
#include "framework/EventMgr.h"
#include "protocol/records/GameShareInfo.h"

namespace brim::route {

/// Announces gained experience and power, which then fly to the top bar.
struct AwardView {
    int addExp = 0;
    /// The commander's experience bar and level after the gain.
    int expNow = 0;
    int expMax = 0;
    int expLv = 0;
    int addFP = 0;
};

/// The seven-day sign-in.
struct DailyRewardLayer {};

} // namespace brim::route

namespace brim::event {

/// The seven-day sign-in list was replaced.
BRIM_EVENT(REFRESH_DAILY_REWARD);

} // namespace brim::event

namespace brim::store {

BRIM_STORE_KEY(GameShareInfoChanged, proto::GameShareInfo);

} // namespace brim::store
