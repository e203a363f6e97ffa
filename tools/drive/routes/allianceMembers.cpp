/*
 * Marks as openable the screens about an alliance's members, their ranks, donations and event log.
 */
#include "app/routes/alliance.h"
#include "app/routes/allianceLife.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(UnionMemberLayer);
OPENABLE(UnionMemberManagLayer);
OPENABLE(UnionMemberRankInfoLayer);
OPENABLE(UnionEventLog);
OPENABLE(UnionDonateRankLayer);

} // namespace brim::drive
