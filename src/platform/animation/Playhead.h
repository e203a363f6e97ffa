#pragma once

#include "platform/animation/Clip.h"
#include "platform/base/Clock.h"

namespace brim {

enum class Repeat { AsWritten, Once, Loop };

/// Plays a clip: the keyframe engine under timelines, armatures and skeletons. However long a frame is, every event is
/// raised, with the pose of its own moment; and any handler may stop or redirect the playing.
class Playhead {
public:
    virtual ~Playhead() = default;

    /// False when paused, stopped or finished.
    bool isPlaying() const { return _isPlaying; }
    /// The clip or movement that was last started; empty before the first.
    std::string_view current() const { return _clip ? std::string_view(_clip->name) : std::string_view(); }
    double frame() const { return _frame; }
    Seconds duration() const { return Seconds(_clip ? _clip->length / kClipFramesPerSecond : 0); }

    /// Stays on this frame, until `resumePlaying` or the next `play`.
    void pausePlaying() { _isPlaying = false; }
    void resumePlaying() { _isPlaying = _clip && !_isOver; }
    /// Stays on this frame, until the next `play`.
    void stop();
    /// Jumps, passing over the events between.
    void gotoFrame(double frame);
    void pauseAtFrame(double frame);

protected:
    void start(Ref<const Clip> clip, Repeat repeat);
    /// Ends early when a handler takes `node` off the stage.
    void advance(Seconds elapsed, const Node& node);

    virtual void showFrame(const Clip& clip, double frame) = 0;
    virtual void raise(const ClipEvent& event) = 0;
    virtual void reachEnd(bool willLoop) = 0;
    /// Whether `reachEnd` does anything at the end of a loop.
    virtual bool hearsLoopEnds() const = 0;

private:
    void moveTo(double frame);

    Ref<const Clip> _clip;
    double _frame = 0;
    size_t _nextEvent = 0;
    /// Counts the jumps, so that `advance` can tell that a handler has made one.
    unsigned _jumps = 0;
    bool _loops = false;
    bool _isPlaying = false;
    bool _isOver = false;
};

} // namespace brim
