#pragma once

#include "platform/animation/Playhead.h"
#include "platform/base/strings.h"
#include "platform/scene/Behaviour.h"

namespace brim {

struct Element;

/// The clips of one <Timeline> element, which share their targets.
struct ClipSet {
    struct Target {
        /// "." is the node that carries the timeline; "a/b" is the b somewhere under a.
        std::string path;
        int line = 0;
    };

    std::string file;
    int line = 0;
    std::vector<Target> targets;
    StringMap<Clip> clips;

    /// Throws a ParseError.
    static Ref<const ClipSet> parse(const Element& element);
};

/// Plays the named clips of a layout on the nodes under the one that carries it (see docs/animation.md):
///
///     Timeline::of(layout).play("show").onLastFrame(bind([this] { close(); }));
class Timeline final : public Behaviour, public Playhead {
public:
    explicit Timeline(Ref<const ClipSet> clips);

    /// The one that a layout, or a nested layout, came with. Throws if it has none.
    static Timeline& of(const Node& layout);
    /// Runs the timeline of a layout file on another node, which keeps it: asking again gives the same. Tracks of
    /// nodes that it lacks are skipped.
    static Timeline& load(Node& node, std::string_view layoutPath);

    /// From its first frame, which shows at once. A missing clip is reported, and ends in the next frame.
    Timeline& play(std::string_view clip, Repeat repeat = Repeat::AsWritten);
    void pause() { pausePlaying(); }
    void resume() { resumePlaying(); }

    // One handler each, which stays for later clips until it is replaced or cleared with nullptr.
    /// Also at the end of each round of a loop.
    Timeline& onLastFrame(Callback<void()> handler);
    Timeline& onFrameEvent(Callback<void(Node& node, std::string_view text)> handler);

    /// Throws a ParseError for a target that is not there.
    void checkTargets() const;
    void update(Seconds elapsed) override { advance(elapsed, *node()); }
    Ref<Behaviour> clone() const override;

private:
    struct Target {
        Handle<Node> node;
        Pose pose;
    };

    void showFrame(const Clip& clip, double frame) override;
    void raise(const ClipEvent& event) override;
    void reachEnd(bool) override { _onLastFrame(); }
    bool hearsLoopEnds() const override { return static_cast<bool>(_onLastFrame); }
    void findTargets();

    Ref<const ClipSet> _clips;
    std::vector<Target> _targets;
    bool _hasFoundTargets = false;
    Callback<void()> _onLastFrame;
    Callback<void(Node&, std::string_view)> _onFrameEvent;
};

} // namespace brim
