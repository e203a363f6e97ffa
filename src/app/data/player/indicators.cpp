/*
 * Works out two yes-or-no answers afresh on each call from the guide, the player's record, the bag
 * and the countdowns, and keeps no state of its own.
 */
#include "app/data/player/indicators.h"

#include "app/data/countdown/CdMgr.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "platform/base/containers.h"
#include "protocol/ProtocolConst.h"

namespace brim::utils {

bool isCanGetVIPDailyReward() {
    const PlayerinfoMgr& player = playerinfoMgr();
    const int level = player.getLevelInfo(ProtocolConst::LEVEUP_TYPE_VIP).nLevel;
    // The list starts with level 1, so level 3 reads index 2.
    const auto* reward = findAt(player.loginInfo().stVipRwd.vReward, level - 1);
    return guideManager().GuideOver() && reward && reward->bGet2 == 0 &&
           cdMgr().find(player.playerData.stVipInfo.nCDID);
}

bool isNoHaveSecondRobot() {
    constexpr int kBuilderItems[] = {14041, 14042};
    const auto isHeld = [](int id) { return itemMgr().getItemCountByID(id) > 0; };
    // The bag is searched only if `nBaseCD` is 0, and one piece of either item is enough.
    return guideManager().GuideOver() &&
           (playerinfoMgr().basic().stBuildPos2.nBaseCD != 0 || std::ranges::any_of(kBuilderItems, isHeld));
}

} // namespace brim::utils
