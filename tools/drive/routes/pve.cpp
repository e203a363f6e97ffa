#include "app/routes/pve.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(BattleResultLayer);
OPENABLE(LevelInfoLayer);

} // namespace brim::drive
