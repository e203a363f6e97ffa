#pragma once

#include <cmath>
#include <optional>

#include "app/data/countdown/CdMgr.h"
#include "app/data/player/PlayerinfoMgr.h"

namespace brim {

/// The whole seconds left of a buff that runs, also at 0 until the server ends it. A buff whose entry is gone, or whose
/// countdown is, does not run: its time is not shown, and it starts again without asking.
inline std::optional<double> cityBuffSecondsLeft(int buffId) {
    const auto& buffs = playerinfoMgr().nCityBuff;
    const auto entry = buffs.find(buffId);
    if (entry == buffs.end())
        return std::nullopt;
    const auto countdown = cdMgr().find(entry->second.nCdID);
    if (!countdown)
        return std::nullopt;
    return std::ceil(countdown->nLeftTime);
}

} // namespace brim
