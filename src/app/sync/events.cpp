// Events, recurring rewards, sharing and the throne war's banner.

#include "app/config/text.h"
#include "app/routes/SharedFields.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/rewards.h"
#include "app/routes/throne.h"
#include "app/sync/SyncTable.h"
#include "app/util/numbers.h"
#include "protocol/activity.h"
#include "protocol/benefit.h"
#include "protocol/chat.h"
#include "protocol/throne.h"
#include "tables/activity_config_time_config.h"

namespace brim {
namespace {

using namespace ProtocolConst;

void toastActivityPoints(const ChangeItem& item) {
    const auto* activity = table::activity_config_time_config::find(item.nID);
    // An activity that the table does not have gives no toast. The item still counts as a change,
    // since this function returns nothing.
    if (!activity)
        return;
    // A copy, because the table's own text must stay as it is when the marks are taken out.
    std::string icon(activity->con());
    // Removes every '#', wherever it stands: "#ab#c" becomes "abc".
    std::erase(icon, '#');
    UIMgr().toast(getText("activity_points_notice", utils::thousands(item.nChangeTo), activity->name()), icon);
}

void syncActivities(SyncTable& sync) {
    sync.on(ActivityScoreChange, &toastActivityPoints);
    sync.onEarlyPush<proto::SCOpenedActivityInfo>([](const proto::SCOpenedActivityInfo& push) {
        // The whole value is replaced, so nothing of the activity pushed before is left over. Only
        // the latest push is remembered.
        shared().ActivityTempData = {.nID = push.nID, .nEndTime = push.nEndTime};
    });
    sync.onEarlyPush<proto::SCPushScrollMessageResp>(
        [](const proto::SCPushScrollMessageResp& push) { UIMgr().pushScrollMessage(push.vMsgs); });
}
REGISTER_SYNC(syncActivities);

void syncRecurringRewards(SyncTable& sync) {
    // The two online reward values are stored without an event, so a screen sees them only when it
    // next reads the record.
    sync.on(ONLINE_REWARD_INFO_COUNT_CHANGE,
            [](const ChangeItem& item) { playerinfoMgr().playerData.stOnlineRI.nCounts = item.nChangeTo; });
    sync.on(ONLINE_REWARD_INFO_NEXT_TIME_CHANGE,
            [](const ChangeItem& item) { playerinfoMgr().playerData.stOnlineRI.nNextTime = item.nChangeTo; });
    sync.onPush<proto::SCOnlineRewardGetResp>([](const proto::SCOnlineRewardGetResp& answer) {
        // On failure the count and the time kept so far stay valid. On success the answer replaces
        // both at once.
        if (answer.nOk == 1)
            playerinfoMgr().playerData.stOnlineRI = answer.onlineRewardInfo;
    });
    sync.onPush<proto::SCSevenDayRewardResp>([](const proto::SCSevenDayRewardResp& answer) {
        if (answer.nOk != 1)
            return;
        playerinfoMgr().playerData.stSevenDR = answer.sevenDayRewardInfo;
        // Sent after the record is replaced, so that listeners read the new rewards. A failed
        // answer returns above and sends nothing.
        eventMgr().sendMessage(event::REFRESH_DAILY_REWARD);
    });
}
REGISTER_SYNC(syncRecurringRewards);

void syncSharing(SyncTable& sync) {
    // Generic, so that one action fits three types of message. Each must have an `stInfo` of the
    // type the store takes. All three write the same entry, so it holds whichever answer came
    // last.
    const auto publish = [](const auto& answer) { dataBinding().set(store::GameShareInfoChanged, answer.stInfo); };
    sync.onEarlyPush<proto::SCGameShareInfoResp>(publish);
    sync.onEarlyPush<proto::SCGameShareResp>(publish);
    sync.onEarlyPush<proto::SCGetGameShareRewardResp>(publish);
}
REGISTER_SYNC(syncSharing);

void syncThroneBanner(SyncTable& sync) {
    sync.onEarlyPush<proto::SCUpdateThroneWarTipInfoResp>([](const proto::SCUpdateThroneWarTipInfoResp& push) {
        // Only these three fields are published, while the officers' answer below is stored whole.
        // Neither touches the player's record, so both can come early.
        dataBinding().set(store::UpdateThroneWarTipInfo,
                          {.nState = push.nState, .nToTime = push.nToTime, .sGangShortName = push.sGangShortName});
    });
    sync.onEarlyPush<proto::SCOfficerInfoResp>(
        [](const proto::SCOfficerInfoResp& answer) { dataBinding().set(store::ThroneWarOfficerDATA, answer); });
}
REGISTER_SYNC(syncThroneBanner);

} // namespace
} // namespace brim
