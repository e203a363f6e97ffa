#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The figures that the game promises, each with its target. `brimwold-bench --targets [TOPIC]` prints them.
///
///     FIGURES(protocol) {
///         const auto ms = medianMs({decode, inflate});
///         atMost("decoding the login record, against inflating it", ms[0] / ms[1], 1, "x");
///     }
namespace brim::bench {

using Work = std::function<void()>;

/// The median time of each piece of work. They take turns, so that a busy machine slows all of them alike.
std::vector<double> medianMs(const std::vector<Work>& rivals, int rounds = 31);

/// How often the work calls `operator new` on this thread, not counting the graphics driver.
size_t countAllocations(const Work& work);

/// The bytes in use on the heap.
size_t heapBytes();

/// The bytes that this program's `operator new` holds for the client, leaving out what the stand-in, which runs in
/// the same process, allocated inside a `StandInsShare`.
size_t clientHeapBytes();

/// While one lives, allocations on this thread are the stand-in's.
class StandInsShare {
public:
    StandInsShare();
    ~StandInsShare();
    StandInsShare(const StandInsShare&) = delete;
    StandInsShare& operator=(const StandInsShare&) = delete;

private:
    bool _was;
};

/// With BRIMWOLD_BENCH_HELD set, the client's blocks made while one lives are traced, and at its end
/// the places where they were made that hold more than at the `mark` are printed on the standard error, the most
/// bytes first.
class HeldBlocks {
public:
    explicit HeldBlocks(std::string_view what);
    ~HeldBlocks();
    HeldBlocks(const HeldBlocks&) = delete;
    HeldBlocks& operator=(const HeldBlocks&) = delete;

    void mark();

private:
    std::string _what;
    bool _was;
    std::shared_ptr<void> _marked;
};

void atMost(std::string_view name, double figure, double target, std::string_view unit = "");

/// Every text on the stage and on its overlay, in the order of the tree.
std::vector<std::string> textsOnStage();

/// What the frames that a `FrameMeter` measured cost.
struct FrameFigures {
    int frames = 0;
    /// The most in a frame.
    double drawCalls = 0;
    /// Medians: the client's own work, and that with the frame drawn on the software renderer.
    double ownMs = 0;
    double wholeMs = 0;
    /// The most allocations in the client's work of a frame, and in that of a quiet frame: one in which no text on
    /// the stage changes and no answer is taken in; then all of those of the quiet frames.
    double allocations = 0;
    double quietAllocations = 0;
    double quietAllocationsInAll = 0;
    int quietFrames = 0;
};

/// Measures frames one at a time: the client's own work, then the stage drawn.
///
///     FrameMeter meter;
///     for (int frame = 0; frame < 180; ++frame)
///         meter.frame([&] { client.step(); });
///     atMost("draw calls", meter.figures().drawCalls, 40);
class FrameMeter {
public:
    /// The allocations of the first frames count for nothing: the pools fill in them.
    explicit FrameMeter(int settlingFrames = 0) : _settlingFrames(settlingFrames) {}

    /// `isTakingAnswer`, asked after the work, tells whether the frame took in or applied an answer of the server.
    void frame(const Work& clientWork, const std::function<bool()>& isTakingAnswer = {});
    FrameFigures figures() const;

private:
    int _settlingFrames;
    std::vector<double> _own;
    std::vector<double> _whole;
    FrameFigures _figures;
};

/// The frames of a screen that a player looks at, each after `beforeFrame`, with the four figures that every screen
/// is held to: draw calls, allocations without a new text, own work and the whole frame.
FrameFigures measureFrames(int frames, const Work& clientWork, const std::function<void(int)>& beforeFrame = {},
                           const std::function<bool()>& isTakingAnswer = {});
void reportFrames(std::string_view what, const FrameFigures& figures);

/// From `open` to the end of the `frame` that first shows the screen, the median of fifteen openings, each popped
/// again; the first, which loads the sheets, is left out.
double medianOpeningMs(const Work& open, const Work& frame);

bool addTopic(std::string_view name, void (*measure)());

} // namespace brim::bench

#define FIGURES(topic)                                                                                                 \
    static void topic##Figures();                                                                                      \
    static const bool topic##Added = brim::bench::addTopic(#topic, topic##Figures);                                    \
    static void topic##Figures()
