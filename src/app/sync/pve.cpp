// The campaign.
#include "protocol/pve.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/pve/LevelMgr.h"
#include "app/routes/SharedFields.h"
#include "app/sync/SyncTable.h"

namespace brim {
namespace {

using namespace ProtocolConst;

void syncCampaign(SyncTable& sync) {
    for (const int code : {PlayInfoChange_CurDunID, DUNGEON_CHANGE_STAR})
        sync.on(code, [](const ChangeItem& item) { levelMgr().actionChange(item); });

    // One generic lambda serves both answer types, since each carries its outcome in stResult. The
    // level's guide is ended first, and only then does the new result replace the shared one.
    const auto keepResult = [](const auto& answer) {
        guideManager().endLevelGuideManager();
        shared().dunData = answer.stResult;
    };
    sync.onPush<proto::SCOpenDungeonResp>(keepResult);
    sync.onPush<proto::SCDunResultResp>(keepResult);
}
REGISTER_SYNC(syncCampaign);

} // namespace
} // namespace brim
