/*
 * Marks as openable the alliance's battle screens and the two that check a defence.
 */
#include "app/routes/allianceLife.h"
#include "app/routes/territory.h"
#include "app/routes/throne.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(UnionBattle);
OPENABLE(UnionBattleHistory);
OPENABLE(UnionCheckDefenseLayer);
OPENABLE(CheckThroneWarDefense);

} // namespace brim::drive
