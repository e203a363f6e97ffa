#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/DataBindingManager.h"
#include "framework/EventMgr.h"
#include "platform/base/Geometry.h"
#include "protocol/records/GameShareInfo.h"

namespace brim::route {

/// A count of an item, a resource or a material.
struct Reward {
    int nItemID = 0;
    int64_t nCnt = 0;
};

/// Rewards above a claim button. Without a callback they have been granted already, and fireworks go up.
struct RewardBoxLayer {
    enum State { NotReady, Ready, Opened };

    std::vector<Reward> rewards;
    Callback<void()> callback;
    bool canClaim = true;
    /// Of a daily mission's box.
    std::optional<int> state;
};

/// A plain list of what something holds.
struct RewardView {
    std::vector<Reward> rewards;
    /// Empty leaves the layout's own.
    std::string title;
};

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

/// Invites friends to the game.
struct InviteMain {};

/// The supply dock's delivery.
struct DailyRewardConfirmLayer {};

/// A claimed reward flies from where it was shown to the middle of the screen, and on to the bag.
struct GetRewardAnimationLayer {
    int itemId = 0;
    int64_t count = 0;
    /// Where it starts, on the screen.
    Vec2 start;
};

/// A screen's help text. Empty shows the sign-in's own.
struct DailyRewardInfoLayer {
    std::string text;
};

} // namespace brim::route

namespace brim {

/// A gain that is to fly to the city's top bar.
struct GainParticle {
    enum class Type { Exp, Power };

    Type type = Type::Exp;
    /// The particle file.
    std::string res;
    /// Where it starts, on the screen.
    Vec2 pos;
    int num = 0;
    /// For experience: the commander's bar and level after the gain.
    int expNow = 0;
    int expMax = 0;
    int expLv = 0;
};

} // namespace brim

namespace brim::event {

/// Experience comes first.
BRIM_EVENT(ADD_POWER_EXP, std::vector<GainParticle>);

/// The seven-day sign-in list was replaced.
BRIM_EVENT(REFRESH_DAILY_REWARD);

} // namespace brim::event

namespace brim::store {

BRIM_STORE_KEY(GameShareInfoChanged, proto::GameShareInfo);

} // namespace brim::store
