// What the guide needs to know of the world map.
#include "app/data/guide/GuideManager.h"
#include "app/routes/SharedFields.h"
#include "app/sync/SyncTable.h"
#include "protocol/map.h"

namespace brim {
namespace {

void syncGuide(SyncTable& sync) {
    sync.onPush<proto::SCNearMapItemResp>([](const auto& nearest) {
        shared().guideMapObject[nearest.nMapType] = nearest.nPos;
        if (nearest.nPos == -1)
            guideManager().initalizeUpdateGuide();
    });
    sync.onEarlyPush<proto::PushGuideKillMos>(
        [](const auto& push) { shared().guideTrigerData = std::make_shared<proto::PushGuideKillMos>(push); });
}
REGISTER_SYNC(syncGuide);

} // namespace
} // namespace brim
