#pragma once

#include "app/rules/battle/formationMgr.h"
#include "platform/base/Current.h"

namespace brim::battle {

/// The fight that the battle scene shows, while it lives; what journeys and the bench read of it.
struct FightLog : Current<FightLog> {
    explicit FightLog(const formationMgr& shown) : fight(shown) {}
    const formationMgr& fight;
};

} // namespace brim::battle
