/*
 * Moves a clip's frame forward with time, shows it, and raises the events it passes. The advance
 * goes from event to event up to its goal, then to the end or round the loop, and gives way as
 * soon as a handler pauses, jumps or takes the node off the stage.
 */
#include "platform/animation/Playhead.h"

#include "platform/scene/Node.h"

namespace brim {
namespace {

/// Sixty steps of a sixtieth add up to slightly less than a second.
constexpr double kTolerance = 1e-6;

} // namespace

void Playhead::start(Ref<const Clip> clip, Repeat repeat) {
    _clip = std::move(clip);
    _loops = repeat == Repeat::AsWritten ? _clip->loops : repeat == Repeat::Loop;
    _isPlaying = true;
    gotoFrame(0);
}

void Playhead::stop() {
    _isPlaying = false;
    // Unlike a pause, this makes resumePlaying do nothing until the next jump or start.
    _isOver = true;
}

void Playhead::gotoFrame(double frame) {
    if (!_clip)
        return;
    ++_jumps;
    _isOver = false;
    moveTo(std::clamp(frame, 0.0, _clip->length));
    // An event exactly on this frame is still to come.
    _nextEvent = std::ranges::lower_bound(_clip->events, _frame, {}, &ClipEvent::frame) - _clip->events.begin();
}

void Playhead::pauseAtFrame(double frame) {
    gotoFrame(frame);
    pausePlaying();
}

void Playhead::moveTo(double frame) {
    _frame = frame;
    showFrame(*_clip, frame);
}

void Playhead::advance(Seconds elapsed, const Node& node) {
    if (!_isPlaying)
        return;
    // Keeps the clip alive: a handler may start another one while an event of this one is still in
    // use.
    const Ref<const Clip> clip = _clip;
    const unsigned jumps = _jumps;
    double goal = _frame + elapsed.count() * kClipFramesPerSecond;
    while (_isPlaying && _jumps == jumps && node.isOnStage()) {
        if (_nextEvent < clip->events.size() && clip->events[_nextEvent].frame <= goal + kTolerance) {
            const ClipEvent& event = clip->events[_nextEvent++];
            moveTo(event.frame);
            raise(event);
        } else if (goal + kTolerance < clip->length) {
            return moveTo(goal);
        } else if (_loops) {
            // What is left after the end: a goal of 65 in a clip of 60 goes on to 5.
            goal = std::max(0.0, goal - clip->length);
            // A skip of days would otherwise pose every loop in between, where nothing is raised or heard.
            if (clip->events.empty() && !hearsLoopEnds() && clip->length > 0)
                while (goal + kTolerance >= clip->length)
                    goal -= clip->length;
            moveTo(clip->length);
            _frame = 0;
            _nextEvent = 0;
            reachEnd(true);
        } else {
            moveTo(clip->length);
            stop();
            reachEnd(false);
        }
    }
}

} // namespace brim
