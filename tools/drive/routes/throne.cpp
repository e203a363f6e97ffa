/*
 * Marks the throne's screens as openable, for naming the king and officers, giving gifts, and
 * setting flag and server name.
 */
#include "app/routes/throne.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(ThroneWarOfficer);
OPENABLE(ThroneWarOfficerManage);
OPENABLE(ThroneSetKing);
OPENABLE(ThroneSetOfficer);
OPENABLE(ThroneSearchPlayer);
OPENABLE(ThroneKingSetServerName);
OPENABLE(ThroneWarSetFlag);
OPENABLE(ThroneWarKingGift);
OPENABLE(ThronePackGivenLog);

} // namespace brim::drive
