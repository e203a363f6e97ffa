#pragma once

#include <map>
#include <optional>

#include "framework/EventMgr.h"
#include "protocol/records/BatBuffItm.h"
#include "protocol/records/DunResultInfo.h"
#include "protocol/records/Formation.h"

namespace brim::route {

struct ChapterSelectLayer {
    std::optional<int> chapter;
};

struct LevelSelectLayer {
    std::optional<int> chapter;
    /// The level to scroll to.
    std::optional<int> level;
};

/// A level's card: what it costs, what it fields and what it gives, with the way into the fight.
struct LevelInfoLayer {
    int level = 0;
};

/// The fight for the level `shared().curDunID`.
struct BattleScene {
    proto::Formation stFM;
    /// The player's battle buffs, by id.
    std::map<int, proto::BatBuffItm> stBuff;
    /// Of the fight's own draws, which the server makes alike.
    uint64_t seed = 0;
};

/// Closes a fight with the server's result, over the battle scene.
struct BattleResultLayer {
    proto::DunResultInfo result;
};

} // namespace brim::route

namespace brim::event {

BRIM_EVENT(REFRESH_LEVEL_LIST);

} // namespace brim::event
