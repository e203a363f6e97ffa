/*
 * On the desktop, one key listener switches the frame statistics, starts and ends a profile, and
 * logs the memory in use. The profile lasts as long as the Profiler object that _profiler holds.
 * Elsewhere no listener is added, so the keys do nothing.
 */
#include "app/ui/developer/HotKeys.h"

#include <malloc.h>

#include "app/ui/developer/Profiler.h"
#include "platform/base/Bridge.h"
#include "platform/base/Log.h"
#include "platform/render/FrameCache.h"
#include "platform/render/Texture.h"
#include "platform/scene/Director.h"

namespace brim {
namespace {

constexpr int kKeyPriority = 1;

void printMemory() {
    constexpr double kKilobyte = 1024;
    const std::string rule(51, '-');
    const auto heap = mallinfo2();
    logInfo("{}", rule);
    // Large blocks that malloc maps on their own are counted in hblkhd and not in uordblks, so it
    // takes both to give the whole.
    logInfo("memory in use: {:.2f} KB", (heap.uordblks + heap.hblkhd) / kKilobyte);
    logInfo("{} textures: {:.2f} KB", Texture::usage().count, Texture::usage().bytes / kKilobyte);
    for (const std::string& line : frameCache().describe())
        logInfo("{}", line);
    logInfo("{}", rule);
}

} // namespace

HotKeys::HotKeys() {
    const auto onKey = [this](Key key) {
        if (key == Key::F1)
            director().setShowsStats(_showsStats = !_showsStats);
        else if (key == Key::F2)
            toggleProfiler();
        else if (key == Key::F3)
            printMemory();
        return false;
    };
    if (bridge().isDesktop())
        input().addKeyListener(kKeyPriority, bind(onKey));
}

// Defined here because the header merely declares Profiler, and unique_ptr can't delete an
// incomplete type.
HotKeys::~HotKeys() = default;

void HotKeys::toggleProfiler() {
    if (!Profiler::isAvailable()) {
        logInfo("this build has no profiler: use the \"profile\" preset");
    } else if (!_profiler) {
        logInfo("----- profile start -----");
        _profiler = std::make_unique<Profiler>();
    } else {
        // The results live in the profiler, so the report has to be made before the reset. The
        // next press then starts from nothing.
        logInfo("{}", _profiler->report());
        _profiler.reset();
    }
}

} // namespace brim
