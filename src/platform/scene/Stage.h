#pragma once

#include <deque>
#include <optional>

#include "platform/base/Current.h"
#include "platform/scene/Scene.h"

namespace brim {

/// A change of scene that dims the old one into a colour, and then brings the new one out of it.
struct Fade {
    Seconds duration;
    Color color = kBlack;
};

/// The living part of the scene graph: the stack of scenes, the nodes that have work to do each frame, and the removed
/// ones that wait for the frame's end. The Director owns it and is its public face.
class Stage : public Current<Stage> {
public:
    struct Change {
        enum class Kind { Replace, Push, Pop };
        Kind kind;
        Ref<Scene> scene;
        std::optional<Fade> fade;
    };

    Stage();
    ~Stage();

    void request(Change change) { _changes.push_back(std::move(change)); }
    Scene* runningScene() const { return _scenes.empty() ? nullptr : _scenes.back().get(); }
    size_t sceneCount() const { return _scenes.size(); }
    bool isFading() const { return _fading.has_value(); }
    Node& overlay() { return *_overlay; }
    void clear();

    /// Counts up as each frame begins.
    uint64_t frameNumber() const { return _frameNumber; }
    void beginFrame();
    void advance(Seconds elapsed);
    void endFrame();
    void draw(Renderer& renderer);
    /// Every node on stage, in the reverse of the order in which they are drawn.
    std::vector<Node*> nodesFrontToBack() const;
    /// The same, into a list whose room is kept from one call to the next.
    void nodesFrontToBack(std::vector<Node*>& nodes) const;

    /// Keeps something alive until the end of the frame.
    static void park(Ref<Owner> removed);

private:
    friend class Node;

    struct Fading {
        Change change;
        Seconds elapsed{};
        bool hasSwitched = false;
    };

    void startTicking(Node& node);
    void stopTicking(Node& node);
    void tickNodes(Seconds elapsed);
    void lift(Node& node);
    void lower(Node& node);

    void applyChanges();
    void switchScenes(const Change& change);
    void advanceFade(Seconds elapsed);
    void drawLifted(Renderer& renderer, Node& node);
    static DrawState inheritedState(const Node& node);
    static void appendBackToFront(Node& node, std::vector<Node*>& nodes);

    std::vector<Ref<Scene>> _scenes;
    Ref<Node> _overlay;
    std::deque<Change> _changes;
    std::optional<Fading> _fading;
    /// A node that stops leaves a gap, which closes after the next round.
    std::vector<Node*> _ticking;
    /// The nodes with a global z, in its order.
    std::vector<Node*> _lifted;
    std::vector<Ref<Owner>> _parked;
    uint64_t _frameNumber = 0;
};

} // namespace brim
