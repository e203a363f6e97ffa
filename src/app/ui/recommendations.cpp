/*
 * Runs down a fixed chain of conditions and opens at most one pop-up per call. The saved day and
 * VIP flag link two branches: the first call of a new day sets the flag, and a later call uses it
 * up to show the product pop-up.
 */
#include "app/ui/recommendations.h"

#include "app/config/GlobalVar.h"
#include "app/config/LocalSaveData.h"
#include "app/config/buildingIds.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/SharedFields.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/account.h"
#include "app/routes/commander.h"
#include "app/routes/rewards.h"
#include "app/routes/store.h"
#include "app/util/parameters.h"

namespace brim::utils {
namespace {

constexpr int kLeastLevel = 2;
constexpr int kRatingLevelParameter = 75;

/// Each time that the server names is offered once. The record changes only when the server has answered the prompt.
bool takeRatingTurn(int level) {
    const int due = playerinfoMgr().basic().nPFNextTime;
    // These tests come before the exchange, so a prompt held back by a low level is not recorded
    // and can still be offered later.
    if (due <= 0 || due > gameTime() || level < getParaValue(kRatingLevelParameter))
        return false;
    // With 0 recorded and 500 due, the first call returns true and the next one false.
    return std::exchange(shared().offeredRatingTime, due) != due;
}

} // namespace

void pushRecommedView() {
    // Reading the flag clears it, so only one call after a battle is swallowed.
    if (std::exchange(shared().isInBattle, false))
        return;
    const int level = buildingMgr().getBuildingMaxLevelPos(buildingType::kCommandCenter);
    if (level < kLeastLevel || !guideManager().GuideOver() || !globalVar().dailyPopUps)
        return;

    LocalSaveData& saved = gLocalSaveData();
    if (takeRatingTurn(level)) {
        UIMgr().pushView(route::RatingView{});
    } else if (saved.NowDay != globalVar().NowDay) {
        saved.NowDay = globalVar().NowDay;
        saved.isNotShowVIPInfo = true;
        saved.save();
        UIMgr().pushView(route::DailyShowVIPInfo{});
    } else if (playerDataMgr().isCanGetSevenDayReward()) {
        // Nothing is recorded here, so the product pop-up waits for as long as a reward can be
        // claimed.
        UIMgr().pushView(route::DailyRewardLayer{});
    } else if (saved.isNotShowVIPInfo == true) {
        saved.isNotShowVIPInfo = false;
        saved.save();
        UIMgr().pushView(route::ProductPopupView{});
    }
}

} // namespace brim::utils
