/*
 * Marks as openable the screens around marching troops: recall, speed-up, incoming attacks,
 * massing, scouting and troop details.
 */
#include "app/routes/marches.h"
#include "app/routes/battle.h"
#include "app/routes/map.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(BattleRecallLayer);
OPENABLE(BattleSpeedUpLayer);
OPENABLE(BeAttackingListLayer);
OPENABLE(MarchnumLayer);
OPENABLE(MassChoiceTimeLayer);
OPENABLE(MassDetailLayer);
OPENABLE(ScoutConfirmView);
OPENABLE(TroopInfoLayer);
OPENABLE(TroopInfoResLayer);
OPENABLE(WormholeExploreLayer);
OPENABLE(YiJiInfoView);

} // namespace brim::drive
