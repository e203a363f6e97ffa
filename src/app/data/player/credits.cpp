#include "app/data/player/credits.h"

#include "app/config/text.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/store.h"

namespace brim::utils {

bool costDiamond(int64_t price) {
    if (price <= 0 || price <= playerinfoMgr().basic().nRMB)
        return true;
    UIMgr().showMessageBox(getText("notEnoughGold"), [] { UIMgr().pushView(route::EarnCreditLayer{}); });
    return false;
}

} // namespace brim::utils
