// The commander's skills.
#include "app/data/commander/SkillMgr.h"
#include "app/sync/SyncTable.h"

namespace brim {
namespace {

using namespace ProtocolConst;

void syncSkills(SyncTable& sync) {
    // These eight codes share one handler, which passes the item on whole, so actionChange has to
    // tell them apart itself. Another code reaches it through this loop only once it is listed
    // here.
    for (const int code :
         {PLAYER_SKILL_POINTS_CHANGED, PLAYER_SKILL_LEVEL_CHANGED, PLAYER_SKILL_UNLOCKED, PLAYER_SKILL_nUnlockTime,
          ActiveSkill_nKB_CDID, ActiveSkill_nGSCJ_CDID, ActiveSkill_nJijiu, ActiveSkill_nResProtectTime})
        sync.on(code, [](const ChangeItem& item) { skillMgr().actionChange(item); });
}
REGISTER_SYNC(syncSkills);

} // namespace
} // namespace brim
