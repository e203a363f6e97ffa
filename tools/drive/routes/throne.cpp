#include "app/routes/throne.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(ThroneWarOfficer);
OPENABLE(ThroneWarOfficerManage);

} // namespace brim::drive
