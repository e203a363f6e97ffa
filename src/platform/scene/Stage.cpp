/*
 * Runs the stack of scenes through each frame. Requested changes wait in a queue, which is worked
 * off as a frame begins and again after the nodes have ticked and the fade has moved on; a running
 * fade holds back the rest. Removed scenes are parked and die at the frame's end. Drawing and the
 * front-to-back list walk the same layers: negative global z, the running scene, positive global
 * z, then the overlay.
 */
#include "platform/scene/Stage.h"

#include "platform/render/Renderer.h"

namespace brim {

Stage::Stage() : _overlay(make<Node>()) {
    _overlay->enter();
    _overlay->finishEntering();
}

Stage::~Stage() {
    clear();
    _overlay->leave();
}

void Stage::clear() {
    _overlay->removeAllChildren();
    while (!_scenes.empty()) {
        Scene& scene = *_scenes.back();
        scene.startLeaving();
        scene.leave();
        scene.cleanUp();
        park(std::move(_scenes.back()));
        _scenes.pop_back();
    }
    _changes.clear();
    _fading.reset();
    // Destroys what was parked above at once, without waiting for a frame to end.
    endFrame();
}

// Without a current stage nothing is kept, and this reference is let go when the call returns.
void Stage::park(Ref<Owner> removed) {
    if (Stage* stage = findCurrent())
        stage->_parked.push_back(std::move(removed));
}

void Stage::beginFrame() {
    applyChanges();
    ++_frameNumber;
}

void Stage::advance(Seconds elapsed) {
    tickNodes(elapsed);
    advanceFade(elapsed);
    applyChanges();
}

void Stage::endFrame() {
    // One at a time, since a destructor may remove more.
    while (!_parked.empty()) {
        // Taken off the list before it dies at the end of this round, so that its destructor can
        // park more without disturbing the loop.
        const Ref<Owner> dying = std::move(_parked.back());
        _parked.pop_back();
    }
}

void Stage::startTicking(Node& node) {
    node._tickSlot = static_cast<int>(_ticking.size());
    _ticking.push_back(&node);
}

void Stage::stopTicking(Node& node) {
    // Only blanks the slot, since erasing it here would shift the nodes that a running round has
    // yet to reach.
    if (node._tickSlot != Node::kNotTicked)
        _ticking[std::exchange(node._tickSlot, Node::kNotTicked)] = nullptr;
}

void Stage::tickNodes(Seconds elapsed) {
    // The count is fixed beforehand, so a node that starts ticking during the round gets its first
    // tick in the next one. Indices stay good when the list grows, where iterators might not.
    for (size_t i = 0, count = _ticking.size(); i < count; ++i)
        if (Node* node = _ticking[i]) {
            node->tick(elapsed);
            if (!node->hasWork())
                stopTicking(*node);
        }
    // Closing the gaps moves nodes forward, so their slots are numbered anew: with the second of
    // three gone, the third's slot goes from 2 to 1.
    if (std::erase(_ticking, nullptr) > 0)
        for (size_t i = 0; i < _ticking.size(); ++i)
            _ticking[i]->_tickSlot = static_cast<int>(i);
}

void Stage::lift(Node& node) {
    // Nodes of equal global z keep the order in which they were lifted. The search relies on a
    // sorted list, so a node's global z must not change while it is in here.
    _lifted.insert(std::ranges::upper_bound(_lifted, node._globalZ, {}, &Node::_globalZ), &node);
}

void Stage::lower(Node& node) {
    std::erase(_lifted, &node);
}

void Stage::applyChanges() {
    while (!_fading && !_changes.empty()) {
        Change change = std::move(_changes.front());
        _changes.pop_front();
        // A pop needs a second scene to return to; the other kinds must bring one. A refused
        // change is dropped and the next is tried.
        if (change.kind == Change::Kind::Pop ? _scenes.size() < 2 : !change.scene) {
            reportError("there is no scene to change to");
            continue;
        }
        if (Scene* scene = runningScene())
            scene->startLeaving();
        // A fade only starts here, and the scenes switch at its midpoint. Without one, the switch
        // and the end of entering follow at once.
        if (change.fade && change.fade->duration > 0s) {
            _fading = Fading{std::move(change)};
        } else {
            switchScenes(change);
            runningScene()->finishEntering();
        }
    }
}

void Stage::switchScenes(const Change& change) {
    if (Scene* scene = runningScene()) {
        scene->leave();
        // A pushed-over scene leaves but stays on the stack without being cleaned up, ready to
        // enter again after a pop.
        if (change.kind != Change::Kind::Push) {
            scene->cleanUp();
            park(std::move(_scenes.back()));
            _scenes.pop_back();
        }
    }
    if (change.scene)
        _scenes.push_back(change.scene);
    runningScene()->enter();
}

void Stage::advanceFade(Seconds elapsed) {
    if (!_fading)
        return;
    const Seconds duration = _fading->change.fade->duration;
    _fading->elapsed += elapsed;
    // The flag makes the switch happen once, even if one long step passes both the midpoint and
    // the end.
    if (_fading->elapsed >= duration / 2 && !std::exchange(_fading->hasSwitched, true))
        switchScenes(_fading->change);
    if (_fading->elapsed >= duration) {
        _fading.reset();
        runningScene()->finishEntering();
    }
}

void Stage::draw(Renderer& renderer) {
    for (Node* node : _lifted)
        if (node->_globalZ < 0)
            drawLifted(renderer, *node);
    if (Scene* scene = runningScene(); scene && !scene->isLifted())
        scene->render(renderer, {});
    for (Node* node : _lifted)
        if (node->_globalZ > 0)
            drawLifted(renderer, *node);
    if (_fading) {
        const Fade& fade = *_fading->change.fade;
        // Rises from 0 to 1 at the midpoint and falls back: a quarter of the way through, it is 1
        // - |0.5 - 1| = 0.5.
        const double cover = 1 - std::abs(2 * (_fading->elapsed / fade.duration) - 1);
        renderer.fillRect(renderer.visibleArea(), {.color = fade.color.withAlpha(static_cast<uint8_t>(cover * 255))});
    }
    _overlay->render(renderer, {});
}

void Stage::drawLifted(Renderer& renderer, Node& node) {
    if (node.isShown())
        node.render(renderer, inheritedState(node));
}

// A lifted node is drawn outside its parent's rendering, so the state is rebuilt from the root
// down through its ancestors.
DrawState Stage::inheritedState(const Node& node) {
    const Node* parent = node._parent;
    return parent ? parent->stateForChildren(parent->ownState(inheritedState(*parent))) : DrawState();
}

std::vector<Node*> Stage::nodesFrontToBack() const {
    std::vector<Node*> nodes;
    nodesFrontToBack(nodes);
    return nodes;
}

// Must keep to the order of draw(), whose layers it gathers back to front before reversing them.
// Unlike drawing lifted nodes, it does not ask whether a node is shown.
void Stage::nodesFrontToBack(std::vector<Node*>& nodes) const {
    nodes.clear();
    for (Node* node : _lifted)
        if (node->_globalZ < 0)
            appendBackToFront(*node, nodes);
    if (Scene* scene = runningScene(); scene && !scene->isLifted())
        appendBackToFront(*scene, nodes);
    for (Node* node : _lifted)
        if (node->_globalZ > 0)
            appendBackToFront(*node, nodes);
    appendBackToFront(*_overlay, nodes);
    std::ranges::reverse(nodes);
}

void Stage::appendBackToFront(Node& node, std::vector<Node*>& nodes) {
    // Children with negative z come before their parent and the others after it. Lifted ones are
    // left out, as they are listed by their global z.
    for (const auto& child : node._children)
        if (child->_z < 0 && !child->isLifted())
            appendBackToFront(*child, nodes);
    nodes.push_back(&node);
    for (const auto& child : node._children)
        if (child->_z >= 0 && !child->isLifted())
            appendBackToFront(*child, nodes);
}

} // namespace brim
