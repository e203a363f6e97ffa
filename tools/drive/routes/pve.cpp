/*
 * Marks the chapter, level and battle result screens as openable.
 */
#include "app/routes/pve.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(BattleResultLayer);
OPENABLE(ChapterSelectLayer);
OPENABLE(LevelInfoLayer);
OPENABLE(LevelSelectLayer);

} // namespace brim::drive
