#pragma once

#include <string>
#include <vector>

#include "framework/EventMgr.h"
#include "platform/base/Owner.h"
#include "protocol/commander.h"

namespace brim::route {

/// The attributes of the player's own commander.
struct CommanderInfoLayer {
    proto::SCOtherCommanderInfoResp profile;
};

/// Another player's profile. Each player's opens above the others, but an open one is returned to.
struct CommanderOtherLayer {
    proto::SCOtherCommanderInfoResp profile;

    class Screen {
    public:
        virtual int shownPid() const = 0;
        /// The next push of the route returns to this one, as it stands.
        virtual void allowReturn() = 0;

    protected:
        ~Screen() = default;
    };
};

/// Another player's combat record.
struct CommanderOtherInfoLayer {
    proto::SCOtherCommanderInfoResp profile;
};

/// Reports a player to the game's operators.
struct CommanderReport {
    std::string name;
    int pid = 0;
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

/// What the VIP is.
struct CommanderVipInfoLayer {};

/// The items that give VIP time. The callback runs as it closes.
struct CommanderVipActiveLayer {
    Callback<void()> callback;
};

/// The items that give VIP points. The callback runs as it closes.
struct CommanderVipRaisePointsLayer {
    Callback<void()> callback;
};

/// What the harvest skill has brought in.
struct CommanderSkillHarvest {};

/// The bonuses of the sets among these worn equipment item ids; 0 is an empty slot.
struct CommanderBuff {
    std::vector<int> items;
};

/// The two skill trees, on the tree of the skill given, else on the war tree.
struct CommanderSkillMainLayer {
    int skillId = 0;
};

/// A skill's level, effect and prerequisites, and its upgrades.
struct CommanderSkillUpdateView {
    int skillId = 0;
    int tree = 1;
};

} // namespace brim::route

namespace brim::event {

BRIM_EVENT(REFRESH_SKILL_INFO);

} // namespace brim::event
