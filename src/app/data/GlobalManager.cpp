/*
 * Works through the preload one step a call, tables before pictures, and starts the record's
 * timers once the last step is done.
 */
#include "app/data/GlobalManager.h"

#include <utility>

#include "app/config/constConfig.h"
#include "app/config/tables/TableStore.h"
#include "app/config/tables/excelConfig.h"
#include "platform/base/Clock.h"
#include "platform/base/Scheduler.h"
#include "platform/render/FrameCache.h"

namespace brim {
namespace {

constexpr int kPreloadSteps = excelConfig::app_preload.size() + constConfig::pngList.size();

} // namespace

GlobalManager::PreloadProgress GlobalManager::appPreload() {
    if (_loadingCount <= kPreloadSteps) {
        runPreloadStep(_loadingCount - 1);
        // True in one call only, as the outer test then fails, so the timers are registered once.
        // The start time is set first, or the first frame would count from zero.
        if (++_loadingCount > kPreloadSteps) {
            _timersRunTo = monotonicTime();
            scheduler().everyFrame(bind([this](Seconds) { runTimers(); }));
        }
    }
    return {_loadingCount, kPreloadSteps};
}

void GlobalManager::runTimers() {
    const Seconds now = monotonicTime();
    // With the last run at 10 s and now at 12.5 s, this passes 2.5 s and keeps 12.5 s for the next
    // frame.
    _playerinfoMgr.update(now - std::exchange(_timersRunTo, now));
}

void GlobalManager::runPreloadStep(size_t index) {
    const auto& tables = excelConfig::app_preload;
    if (index < tables.size())
        tableStore().readOrCreateCsv2Table(tables[index]);
    else if (FrameCache* frames = FrameCache::findCurrent())
        frames->preload(constConfig::pngList[index - tables.size()]);
}

} // namespace brim
