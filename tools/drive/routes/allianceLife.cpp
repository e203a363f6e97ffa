/*
 * Marks as openable the screens of an alliance's daily running, such as its store, technology,
 * donations and banner.
 */
#include "app/routes/allianceLife.h"
#include "app/routes/alliance.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(UnionLayer);
OPENABLE(UnionManagerLayer);
OPENABLE(UnionResHelpLayer);
OPENABLE(UnionStoreLayer);
OPENABLE(UnionCDList);
OPENABLE(UnionTech);
OPENABLE(UnionTechDonate);
OPENABLE(UnionManageChangeInfoLayer);
OPENABLE(UnionViewBannerLayer);

} // namespace brim::drive
