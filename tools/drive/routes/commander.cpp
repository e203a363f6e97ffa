/*
 * Marks the commander's screens as openable: skills, VIP, renaming, level-up and the portrait's
 * upload and editing, along with the views of another commander. skillUsedInfoView keeps its small
 * first letter, since the macro takes the route's exact name.
 */
#include "app/routes/commander.h"
#include "app/routes/portrait.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(CommanderLayer);
OPENABLE(CommanderBuff);
OPENABLE(CommanderInfoLayer);
OPENABLE(CommanderLevelUpView);
OPENABLE(CommanderRenameView);
OPENABLE(CommanderSkillMainLayer);
OPENABLE(CommanderSkillUpdateView);
OPENABLE(skillUsedInfoView);
OPENABLE(CommanderVipMainLayer);
OPENABLE(CommanderVipInfoLayer);
OPENABLE(CommanderVipActiveLayer);
OPENABLE(CommanderVipRaisePointsLayer);
OPENABLE(CommanderVIPLvUpLayer);
OPENABLE(ChangeCommanderIconLayer);
OPENABLE(CustomHeadIconUpload);
OPENABLE(CustomHeadIconEdit);
OPENABLE(CommanderOtherLayer);
OPENABLE(CommanderOtherInfoLayer);
OPENABLE(CommanderReport);
OPENABLE(CommanderSkillHarvest);
OPENABLE(DailyShowVIPInfo);

} // namespace brim::drive
