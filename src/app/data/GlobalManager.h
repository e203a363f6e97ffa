#pragma once

#include "app/data/player/PlayerinfoMgr.h"
#include "platform/base/Owner.h"

namespace brim {

/// Holds the player's record, loads ahead behind the login's progress bar, and from then on runs
/// the record's timers every frame, by the clock: a frame that the game hears cut short after a stall, or the time
/// spent in the background, still counts whole.
class GlobalManager : public Owner, public Current<GlobalManager> {
public:
    struct PreloadProgress {
        /// The next step, from 1.
        int count;
        int total;

        bool isDone() const { return count > total; }
        double fraction() const { return std::min(1.0, static_cast<double>(count) / total); }
    };

    /// While the login scene shows, a lost connection is its business.
    bool isInLoginS = false;

    /// Loads one table or one set of pictures. To be called once a frame, until it is done.
    PreloadProgress appPreload();

private:
    void runPreloadStep(size_t index);
    void runTimers();

    PlayerinfoMgr _playerinfoMgr;
    int _loadingCount = 1;
    Seconds _timersRunTo{};
};

inline GlobalManager& globalManager() {
    return GlobalManager::current();
}

} // namespace brim
