#include "platform/base/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace brim {
namespace {

/// Sixty frames of a sixtieth add up to slightly less than a second.
constexpr Seconds kTolerance{1e-9};

/// The timers whose update is under way on this thread, the innermost last. Their loop walks the list by index, so a
/// timer cancelled meanwhile only loses its callback, and the update sweeps it out at its end.
std::vector<const Timers*>& updating() {
    thread_local std::vector<const Timers*> all;
    return all;
}

bool isUpdating(const Timers& timers) {
    return std::ranges::find(updating(), &timers) != updating().end();
}

} // namespace

TimerId Timers::after(Seconds delay, Callback<void(Seconds)> callback) {
    return add(delay, std::nullopt, std::move(callback));
}

TimerId Timers::every(Seconds interval, Callback<void(Seconds)> callback) {
    return add(interval, interval, std::move(callback));
}

TimerId Timers::add(Seconds delay, std::optional<Seconds> interval, Callback<void(Seconds)> callback) {
    const TimerId id{++_lastId};
    _timers.push_back({id, delay, interval, std::move(callback)});
    return id;
}

void Timers::cancel(TimerId id) {
    const auto timer = std::ranges::find(_timers, id, &Timer::id);
    if (timer == _timers.end())
        return;
    if (isUpdating(*this))
        timer->callback = nullptr;
    else
        _timers.erase(timer);
}

void Timers::cancelAll() {
    if (!isUpdating(*this))
        return _timers.clear();
    for (auto& timer : _timers)
        timer.callback = nullptr;
}

bool Timers::isScheduled(TimerId id) const {
    return std::ranges::any_of(_timers, [id](const Timer& timer) { return timer.id == id && timer.callback; });
}

size_t Timers::count() const {
    return std::ranges::count_if(_timers, [](const Timer& timer) { return static_cast<bool>(timer.callback); });
}

void Timers::update(Seconds elapsed) {
    updating().push_back(this);
    for (size_t i = 0, count = _timers.size(); i < count; ++i) {
        Timer& timer = _timers[i];
        timer.sinceLastRun += elapsed;
        timer.untilDue -= elapsed;
        if (timer.untilDue > kTolerance)
            continue;
        const auto callback = timer.callback;
        if (!timer.interval)
            timer.callback = nullptr;
        else if (*timer.interval > 0s)
            timer.untilDue = *timer.interval + Seconds(std::fmod(timer.untilDue.count(), timer.interval->count()));
        callback(std::exchange(timer.sinceLastRun, 0s));
    }
    updating().pop_back();
    if (!isUpdating(*this))
        std::erase_if(_timers, [](const Timer& timer) { return !timer.callback; });
}

} // namespace brim
