#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/BlockPool.h"
#include "platform/base/Clock.h"
#include "platform/base/Owner.h"

namespace brim {

/// Names a timer, to cancel it before its owner goes. The default names none.
enum class TimerId : uint64_t {};

/// A set of timers, fired in the order in which they were made. A callback hears the time since it last ran. Timers
/// may be added and cancelled from inside one; a new one first counts in the next `update`.
class Timers {
public:
    TimerId after(Seconds delay, Callback<void(Seconds)> callback);
    /// Fires at most once a frame, however long the frame was.
    TimerId every(Seconds interval, Callback<void(Seconds)> callback);
    TimerId everyFrame(Callback<void(Seconds)> callback) { return every(0s, std::move(callback)); }

    void cancel(TimerId id);
    void cancelAll();
    bool isScheduled(TimerId id) const;
    size_t count() const;
    bool isEmpty() const { return _timers.empty(); }

    void update(Seconds elapsed);

private:
    struct Timer {
        TimerId id;
        Seconds untilDue;
        std::optional<Seconds> interval;
        Callback<void(Seconds)> callback;
        Seconds sinceLastRun{};
    };

    TimerId add(Seconds delay, std::optional<Seconds> interval, Callback<void(Seconds)> callback);

    /// Its room comes from the pool, as a node that first counts time mid-play must not ask the system for it.
    blocks::PooledList<Timer> _timers;
    uint64_t _lastId = 0;
};

/// The timers that belong to no node. The main loop owns and updates it; a test without a loop makes its own.
class Scheduler : public Timers, public Current<Scheduler> {};

inline Scheduler& scheduler() {
    return Scheduler::current();
}

} // namespace brim
