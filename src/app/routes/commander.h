#pragma once

#include <vector>

#include "framework/EventMgr.h"
#include "protocol/commander.h"

namespace brim::route {

/// The attributes of the player's own commander.
struct CommanderInfoLayer {
    proto::SCOtherCommanderInfoResp profile;
};

/// Another player's profile.
struct CommanderOtherLayer {
    proto::SCOtherCommanderInfoResp profile;
};

struct CommanderLevelUpView {
    int level = 0;
};

/// Shows the step from this VIP level to the next.
struct CommanderVIPLvUpLayer {
    int fromLevel = 0;
};

/// The day's VIP benefits, shown once a day.
struct DailyShowVIPInfo {};

/// The player's own commander.
struct CommanderLayer {};

/// Gives the commander a new name.
struct CommanderRenameView {};

/// Chooses the commander's portrait and looks.
struct ChangeCommanderIconLayer {};

/// The commander's active skills.
struct skillUsedInfoView {};

/// The VIP level and its privileges.
struct CommanderVipMainLayer {};

/// What the harvest skill has brought in.
struct CommanderSkillHarvest {};

/// The bonuses of the sets among these worn equipment item ids; 0 is an empty slot.
struct CommanderBuff {
    std::vector<int> items;
};

/// The two skill trees.
struct CommanderSkillMainLayer {};

} // namespace brim::route

namespace brim::event {

BRIM_EVENT(REFRESH_SKILL_INFO);

} // namespace brim::event
