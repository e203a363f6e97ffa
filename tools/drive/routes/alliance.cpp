#include "app/routes/alliance.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(UnionReinforceLayer);

} // namespace brim::drive
