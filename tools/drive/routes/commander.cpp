#include "app/routes/commander.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(CommanderLayer);
OPENABLE(CommanderBuff);
OPENABLE(CommanderInfoLayer);
OPENABLE(CommanderLevelUpView);
OPENABLE(CommanderRenameView);

} // namespace brim::drive
