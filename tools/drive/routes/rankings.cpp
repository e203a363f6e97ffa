/*
 * Marks the ranking screens as openable, including the throne war's ranks and the history of its
 * kings.
 */
#include "app/routes/rankings.h"
#include "app/routes/territory.h"
#include "app/routes/throne.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(ThroneWarRank);
OPENABLE(ThroneKingHistoryList);
OPENABLE(RankMainLayer);
OPENABLE(RankDetailLayer);
OPENABLE(MoBaiLayer);
OPENABLE(MoBaiRankLayer);

} // namespace brim::drive
