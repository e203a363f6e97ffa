/*
 * Keeps a tree of nodes and carries events, time and drawing through it. Adding a node to a parent
 * on stage runs the enter steps down its subtree, and removing it runs the leaving steps before
 * the link is cut. While on stage, a node with work asks the current stage for ticks, and a tick
 * advances actions, behaviours, timers and then the node's own hook. Hooks and callbacks may
 * change the tree or pause the node, so the walks hold their children and test the parent and the
 * flags again at each step. Drawing hands a combined state from parent to child, in z order.
 */
#include "platform/scene/Node.h"

#include "platform/base/BlockPool.h"
#include "platform/base/strings.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Stage.h"

namespace brim {

// Made by the first call of `extras()`. The readers take a missing one as empty, so asking a
// question allocates nothing.
struct Node::Extras {
    /// A stopped action stays in the list until the node's next tick is over, since it may be the one that is running.
    struct Running {
        ActionPtr action;
        int tag;
        // `stepActions` passes over the action while this is still the current frame.
        uint64_t startFrame;
        bool isStopped = false;
    };

    Ref<Material> material;
    /// Its room comes from the pool, as a node that runs its first action mid-play, such as a screen that closes, must
    /// not ask the system for it.
    blocks::PooledList<Running> actions;
    // While this is set, nothing is erased from `actions`, so the index of the running loop stays
    // right.
    bool isStepping = false;
    Timers timers;
    // Kept so that a new `everyFrame` can cancel the one before it.
    TimerId frameTimer{};
    /// A removed one leaves a null until the node's next tick is over.
    std::vector<Ref<Behaviour>> behaviours;
    std::vector<Ref<TouchListener>> touchListeners;
    std::vector<Ref<MultiTouchListener>> multiTouchListeners;
    Signal<NodeEvent> events;
    std::string userText;
    Vec2 skew;

    // Marks first and erases afterwards, so a call from inside a step changes nothing but flags.
    // An action that was already stopped stays so.
    void stopActionsIf(auto matches) {
        for (Running& running : actions)
            running.isStopped |= matches(running);
        sweepActions();
    }

    void sweepActions() {
        if (!isStepping)
            std::erase_if(actions, [](const Running& running) { return running.isStopped; });
    }
};

namespace {

/// A crowd of siblings costs more in waiting for memory than in arithmetic, so each is asked for this many turns early.
constexpr size_t kLookAhead = 4;

// Runs one line past the size, as a node may begin in the middle of a cache line. With 200 bytes
// that start 60 into a line, five lines are touched, and the offsets 0 to 256 reach all five.
void prefetch(const Node& node) {
    constexpr size_t kCacheLine = 64;
    for (size_t offset = 0; offset < sizeof(Node) + kCacheLine; offset += kCacheLine)
        __builtin_prefetch(reinterpret_cast<const char*>(&node) + offset);
}

// Without a stage every frame is 0.
uint64_t currentFrame() {
    const Stage* stage = Stage::findCurrent();
    return stage ? stage->frameNumber() : 0;
}

/// An error in one node's code must not leave the rest of the tree half done.
void guarded(const auto& work) {
    try {
        work();
    } catch (...) {
        reportCurrentException();
    }
}

} // namespace

size_t Node::_liveCount = 0;

Node::Node() {
    ++_liveCount;
}

// Parent, tick slot and the paused and on-stage flags are left at their defaults, so a copy starts
// off the tree and unpaused. `_isTicking` is copied, so the copy asks for ticks when it enters.
Node::Node(const Node& other)
    : Owner(other), _position(other._position), _anchor(other._anchor), _size(other._size), _xAxis(other._xAxis),
      _yAxis(other._yAxis), _opacity(other._opacity), _color(other._color), _z(other._z), _globalZ(other._globalZ),
      _blend(other._blend), _isVisible(other._isVisible), _cascadesOpacity(other._cascadesOpacity),
      _cascadesColor(other._cascadesColor), _isGrey(other._isGrey), _isFlippedX(other._isFlippedX),
      _isFlippedY(other._isFlippedY), _isClipping(other._isClipping), _isTicking(other._isTicking),
      _adjustsState(other._adjustsState), _scale(other._scale), _rotation(other._rotation), _tag(other._tag),
      _name(other._name) {
    ++_liveCount;
    _children.reserve(other._children.size());
    // The source's children are in z order already, so appending keeps it. The same order and
    // count are what `findTwin` relies on.
    for (const auto& child : other._children)
        _children.emplace_back(child->clone())->_parent = this;
    if (!other._extras)
        return;
    // These setters do nothing for a default value when there are no extras, so a source whose
    // extras hold only timers or actions gives a copy without any.
    setMaterial(other._extras->material);
    setUserText(other._extras->userText);
    setSkew(other._extras->skew);
    // Passes over the nulls that removed behaviours leave, and over a behaviour whose `clone`
    // answers null.
    for (const auto& behaviour : other._extras->behaviours)
        if (auto copy = behaviour ? behaviour->clone() : nullptr)
            addBehaviour(std::move(copy));
}

// Children and behaviours may outlive the node if someone else holds them, so their pointers back
// to it are cleared.
Node::~Node() {
    --_liveCount;
    for (const auto& child : _children)
        child->_parent = nullptr;
    for (const auto& behaviour : behaviours())
        if (behaviour)
            behaviour->_node = nullptr;
}

Ref<Node> Node::clone() const {
    return make<Node>(*this);
}

Node::Extras& Node::extras() {
    if (!_extras)
        _extras = std::make_unique<Extras>();
    return *_extras;
}

const std::string& Node::userText() const {
    static const std::string kNone;
    return _extras ? _extras->userText : kNone;
}

// The comparison keeps an empty text from creating extras for a node that has none.
void Node::setUserText(std::string_view text) {
    if (text != userText())
        extras().userText = text;
}

// The tree.

void Node::adopt(Ref<Node> child, int z) {
    // A cycle of owners would never be freed, and walks up the parents, such as
    // `toWorldTransform`, would not end.
    if (!child || child.get() == this || isDescendantOf(*child))
        fail("a child must be a node, and no ancestor of its parent");
    // This runs hooks of the child, and one of them may add it elsewhere. `child` keeps it alive
    // meanwhile.
    child->leaveParent();
    if (child->_parent)
        fail("a node found another parent while it was being moved");
    Node& added = *child;
    // `insertInOrder` sorts by `_z`, so that is set first. The hooks below already find the new
    // parent and the child in its list.
    added._parent = this;
    added._z = z;
    insertInOrder(std::move(child));
    added.notify(NodeChange::Parent);
    if (_isOnStage)
        added.enter();
    // The hooks of `enter` may have removed the child again or given it to another parent, hence
    // the second look at `_parent`.
    if (_hasFinishedEntering && added._parent == this)
        added.finishEntering();
}

// Goes behind the last of equal z in the list: into -1, 0, 0, 5 a new 0 is put at index 3. Needs a
// list that is already sorted.
void Node::insertInOrder(Ref<Node> child) {
    const auto place = std::ranges::upper_bound(_children, child->_z, {}, [](const auto& each) { return each->_z; });
    _children.insert(place, std::move(child));
}

// The child must be in the list, as the result of the search is used unchecked. No hook runs and
// `_parent` stays, which lets `setZ` use it for reordering.
Ref<Node> Node::takeOut(const Node& child) {
    // From the back, where `removeAllChildren` and most short-lived effects find theirs at once.
    const auto place = std::ranges::find(_children.rbegin(), _children.rend(), &child, &Ref<Node>::get);
    Ref<Node> taken = std::move(*place);
    // The base of a reverse iterator lies one element further on, so `next` is needed to erase the
    // one that was found.
    _children.erase(std::next(place).base());
    return taken;
}

/// Null if there is no parent, or if one of the hooks, which still see the parent, has removed the node first.
Ref<Node> Node::leaveParent() {
    Node* const parent = _parent;
    if (!parent)
        return nullptr;
    notify(NodeChange::Parent);
    startLeaving();
    if (_parent == parent)
        leave();
    // Another parent, or none, means that a hook has moved the node already and that the list of
    // the old one must be left alone.
    if (_parent != parent)
        return nullptr;
    _parent = nullptr;
    Ref<Node> self = parent->takeOut(*this);
    Stage::park(self);
    return self;
}

// Holds the node before the hooks run, and answers it even if one of them took it off first. For a
// node that no Ref owns, `lock` gives an empty pointer, and the answer then points to the node
// without owning it.
Ref<Node> Node::detach() {
    Ref<Node> self(weak_from_this().lock(), this);
    leaveParent();
    return self;
}

void Node::removeFromParent() {
    // The clean-up belongs to the call that really took the node out, so it isn't done twice when
    // a hook removes the node first.
    if (const Ref<Node> self = leaveParent())
        cleanUp();
}

void Node::removeAllChildren() {
    // The copy keeps the children alive and the loop steady while hooks change the list. One that
    // a hook has moved away is then passed over.
    const std::vector<Ref<Node>> children(_children.rbegin(), _children.rend());
    for (const auto& child : children)
        if (child->_parent == this)
            child->removeFromParent();
}

void Node::removeChild(std::string_view name) {
    if (Node* child = findChild(name))
        child->removeFromParent();
}

void Node::removeChild(int tag) {
    if (Node* child = findChild(tag))
        child->removeFromParent();
}

bool Node::isDescendantOf(const Node& ancestor) const {
    return _parent && (_parent == &ancestor || _parent->isDescendantOf(ancestor));
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> copy(_children.size());
    std::ranges::transform(_children, copy.begin(), &Ref<Node>::get);
    return copy;
}

Node* Node::findChild(std::string_view name) const {
    const auto found = std::ranges::find(_children, name, &Node::_name);
    return found == _children.end() ? nullptr : found->get();
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(_children, tag, &Node::_tag);
    return found == _children.end() ? nullptr : found->get();
}

// After the direct children, each subtree is searched to its full depth before the next one. A
// match deep below the first child therefore wins over a grandchild through the second.
Node* Node::findDescendant(std::string_view name) const {
    if (Node* child = findChild(name))
        return child;
    for (const auto& child : _children)
        if (Node* found = child->findDescendant(name))
            return found;
    return nullptr;
}

// Climbs from the descendant to `source`, then goes down here by the same indices: child 2 of
// child 0 there answers child 2 of child 0 here. So it must be called before the copy's children
// are added to, removed or reordered.
Node& Node::findTwin(const Node& source, const Node& descendant) {
    if (&descendant == &source)
        return *this;
    if (!descendant._parent)
        fail("only a descendant has a twin");
    const auto& siblings = descendant._parent->_children;
    const auto index = std::ranges::find(siblings, &descendant, &Ref<Node>::get) - siblings.begin();
    return *findTwin(source, *descendant._parent)._children.at(index);
}

void Node::failToGet(std::string_view name, const std::type_info& type) const {
    fail(fmt::format("there is no {} named \"{}\" under {} \"{}\"", typeName(type), name, typeName(typeid(*this)),
                     _name));
}

// The new z is stored before the node is put back, since `insertInOrder` reads it. An unchanged z
// leaves the node at its place among its equals.
void Node::setZ(int z) {
    if (std::exchange(_z, z) != z && _parent)
        _parent->insertInOrder(_parent->takeOut(*this));
}

// `isLifted` reads `_globalZ`, so the first test is about the old value and the second about the
// new. Off stage the number is just stored, and `enter` lifts the node later.
void Node::setGlobalZ(int z) {
    if (isLifted())
        Stage::current().lower(*this);
    _globalZ = z;
    if (isLifted())
        Stage::current().lift(*this);
}

// Place and looks.

void Node::setScale(Vec2 scale) {
    _scale = scale;
    updateAxes();
}

void Node::setRotation(double degrees) {
    _rotation = degrees;
    updateAxes();
}

Vec2 Node::skew() const {
    return _extras ? _extras->skew : Vec2();
}

void Node::setSkew(Vec2 degrees) {
    if (degrees == skew())
        return;
    extras().skew = degrees;
    updateAxes();
}

// Must follow every change of scale, skew or rotation. The order is scale, skew, rotation: with a
// scale of 2 and a lean of 45 degrees in x, the upright axis becomes (2, 2), and a rotation then
// turns both axes.
void Node::updateAxes() {
    _xAxis = {_scale.x, 0};
    _yAxis = {0, _scale.y};
    if (const Vec2 lean = skew(); lean != Vec2()) {
        _xAxis.y = _scale.x * std::tan(toRadians(lean.y));
        _yAxis.x = _scale.y * std::tan(toRadians(lean.x));
    }
    if (_rotation != 0) {
        const double cosine = std::cos(toRadians(_rotation)), sine = std::sin(toRadians(_rotation));
        const Affine clockwise{cosine, -sine, sine, cosine};
        _xAxis = clockwise.apply(_xAxis);
        _yAxis = clockwise.apply(_yAxis);
    }
}

// Chooses the origin so that the anchor's point lands on `_position`. A box of 100 by 40 with its
// anchor at the centre, scale 2 and position (300, 200) has the pivot (50, 20) and so the origin
// (200, 160).
Affine Node::toParentTransform() const {
    const Vec2 pivot = _size.at(_anchor);
    const Vec2 origin = _position - _xAxis * pivot.x - _yAxis * pivot.y;
    return {_xAxis.x, _xAxis.y, _yAxis.x, _yAxis.y, origin.x, origin.y};
}

Affine Node::toWorldTransform() const {
    return _parent ? _parent->toWorldTransform() * toParentTransform() : toParentTransform();
}

// A lifted node is drawn outside its ancestors' clips, so the climb ends there. The test uses the
// upright bounds of a turned box, as `render` does when it clips.
bool Node::isClippedAt(Vec2 world) const {
    if (!_parent || isLifted())
        return false;
    return (_parent->_isClipping && !_parent->worldBox().contains(world)) || _parent->isClippedAt(world);
}

bool Node::isShown() const {
    return _isVisible && (!_parent || _parent->isShown());
}

Ref<Material> Node::material() const {
    return _extras ? _extras->material : nullptr;
}

// Null creates no extras but does clear a material that is set.
void Node::setMaterial(Ref<Material> material) {
    if (material || _extras)
        extras().material = std::move(material);
}

// Time.

void Node::runAction(ActionPtr action, int tag) {
    if (!action)
        return;
    action->start(*this);
    // An action started from inside another's step is reached by the same loop in `stepActions`,
    // and the frame number makes it wait for the next frame.
    extras().actions.push_back({std::move(action), tag, currentFrame()});
    wake();
}

void Node::stopAction(int tag) {
    if (_extras)
        _extras->stopActionsIf([tag](const auto& running) { return running.tag == tag; });
}

void Node::stopAllActions() {
    if (_extras)
        _extras->stopActionsIf([](const auto&) { return true; });
}

bool Node::hasAction(int tag) const {
    return _extras && std::ranges::any_of(_extras->actions, [tag](const auto& running) {
               return running.tag == tag && !running.isStopped;
           });
}

size_t Node::actionCount() const {
    return _extras ? std::ranges::count(_extras->actions, false, &Extras::Running::isStopped) : 0;
}

TimerId Node::after(Seconds delay, Callback<void(Seconds)> callback) {
    wake();
    return extras().timers.after(delay, std::move(callback));
}

TimerId Node::every(Seconds interval, Callback<void(Seconds)> callback) {
    wake();
    return extras().timers.every(interval, std::move(callback));
}

// The old timer is cancelled while its id is still stored.
void Node::everyFrame(Callback<void(Seconds)> callback) {
    stopEveryFrame();
    extras().frameTimer = every(0s, std::move(callback));
}

void Node::stopEveryFrame() {
    if (_extras)
        cancelTimer(_extras->frameTimer);
}

void Node::cancelTimer(TimerId id) {
    if (_extras)
        _extras->timers.cancel(id);
}

void Node::cancelTimers() {
    if (_extras)
        _extras->timers.cancelAll();
}

size_t Node::timerCount() const {
    return _extras ? _extras->timers.count() : 0;
}

Behaviour& Node::addBehaviour(Ref<Behaviour> behaviour) {
    // A behaviour has one node at a time. If it is already on this one, its old slot turns null
    // and it moves to the end.
    if (behaviour->_node)
        behaviour->_node->removeBehaviour(*behaviour);
    behaviour->_node = this;
    wake();
    return *extras().behaviours.emplace_back(std::move(behaviour));
}

void Node::removeBehaviour(Behaviour& behaviour) {
    if (behaviour._node != this)
        return;
    behaviour._node = nullptr;
    // The slot is emptied and not erased, because `tick` may be walking the list by index.
    Stage::park(std::move(*std::ranges::find(_extras->behaviours, &behaviour, &Ref<Behaviour>::get)));
}

std::span<const Ref<Behaviour>> Node::behaviours() const {
    return _extras ? _extras->behaviours : std::span<const Ref<Behaviour>>();
}

void Node::setTicking(bool isTicking) {
    _isTicking = isTicking;
    if (isTicking)
        wake();
}

// Off stage this does nothing; `enter` asks again through `hasWork`. The slot keeps a node from
// being entered twice.
void Node::wake() {
    if (_isOnStage && _tickSlot == kNotTicked)
        Stage::current().startTicking(*this);
}

void Node::setVisible(bool isVisible) {
    if (_isVisible == isVisible)
        return;
    _isVisible = isVisible;
    notify(NodeChange::Visibility);
}

void Node::notify(NodeChange change) {
    for (const auto& behaviour : behaviours())
        if (behaviour)
            behaviour->onChange(change);
}

bool Node::hasWork() const {
    // A null counts as work, so that another tick comes to sweep it out.
    const auto isActive = [](const auto& behaviour) { return !behaviour || !behaviour->isPassive(); };
    return _isTicking || std::ranges::any_of(behaviours(), isActive) ||
           (_extras && (!_extras->actions.empty() || !_extras->timers.isEmpty()));
}

void Node::tick(Seconds elapsed) {
    // Asked again before each part, since any callback may pause the node or take it off stage. A
    // behaviour that pauses it also holds back the timers and `onTick` of that frame.
    const auto isRunning = [this] { return _isOnStage && !_isPaused; };
    if (_extras && isRunning()) {
        stepActions(elapsed);
        auto& behaviours = _extras->behaviours;
        // The count is taken beforehand, so a behaviour added during the loop waits for the next
        // tick. Indices stay good when the list grows.
        for (size_t i = 0, count = behaviours.size(); i < count && isRunning(); ++i)
            if (Behaviour* behaviour = behaviours[i].get())
                guarded([&] { behaviour->update(elapsed); });
        std::erase(behaviours, nullptr);
        if (isRunning())
            _extras->timers.update(elapsed);
    }
    if (_isTicking && isRunning())
        guarded([&] { onTick(elapsed); });
}

void Node::stepActions(Seconds elapsed) {
    auto& actions = _extras->actions;
    if (actions.empty())
        return;
    const uint64_t frame = currentFrame();
    _extras->isStepping = true;
    for (size_t i = 0; i < actions.size() && _isOnStage && !_isPaused; ++i) {
        if (actions[i].isStopped || actions[i].startFrame == frame)
            continue;
        // Stays true if the step throws, so a failing action is dropped instead of failing again
        // every frame.
        bool isOver = true;
        guarded([&] { isOver = actions[i].action->step(*this, elapsed).has_value(); });
        // Looked up anew, as the step may have added actions and moved the list's contents. The
        // `|=` keeps a stop that came from inside the step.
        actions[i].isStopped |= isOver;
    }
    _extras->isStepping = false;
    _extras->sweepActions();
}

// Touches.

// Widgets turn their listeners off and on again as they come and go, so listeners live in the pool.
Ref<TouchListener> Node::addTouchListener(TouchListener listener) {
    return extras().touchListeners.emplace_back(
        std::allocate_shared<TouchListener>(blocks::Allocator<TouchListener>(), std::move(listener)));
}

Ref<MultiTouchListener> Node::addMultiTouchListener(MultiTouchListener listener) {
    return extras().multiTouchListeners.emplace_back(
        std::allocate_shared<MultiTouchListener>(blocks::Allocator<MultiTouchListener>(), std::move(listener)));
}

Ref<TouchListener> Node::swallowAllTouches() {
    return addTouchListener({.began = [] { return true; }, .wheel = [] { return true; }});
}

// A removed listener is emptied, because a touch that it has claimed still holds it.
void Node::removeTouchListener(const Ref<TouchListener>& listener) {
    // The argument may be a reference to the very element that is erased, so a copy is made first.
    const Ref<TouchListener> removed = listener;
    if (_extras && std::erase(_extras->touchListeners, removed) > 0)
        *removed = {};
}

std::span<const Ref<TouchListener>> Node::touchListeners() const {
    return _extras ? _extras->touchListeners : std::span<const Ref<TouchListener>>();
}

std::span<const Ref<MultiTouchListener>> Node::multiTouchListeners() const {
    return _extras ? _extras->multiTouchListeners : std::span<const Ref<MultiTouchListener>>();
}

// Life cycle. Any hook may change the tree, so each step looks again at what it is about to do.

void Node::onEvent(NodeEvent event, Callback<void()> callback) {
    // Must be read before the callback is moved into the lambda. It ties the connection to the
    // callback's owner.
    const Lifetime lifetime = callback.lifetime();
    extras().events.connect(Bound{lifetime, [event, callback = std::move(callback)](NodeEvent raised) {
                                      if (raised == event)
                                          callback();
                                  }});
}

namespace {

/// The children of the walks in progress, innermost last. A walk holds its own until it ends, so the tree may change
/// under it, without a copy on the heap for each walk.
thread_local std::vector<Ref<Node>> walkedChildren;

// Nested walks share one vector as a stack. A walk of three children holds 0 to 2; if the first
// has two of its own, they take 3 and 4 and are dropped when that inner walk ends. Access is by
// index because an inner walk may make the vector grow.
template <class F>
void walkChildren(const std::vector<Ref<Node>>& children, F&& visit) {
    const size_t start = walkedChildren.size();
    walkedChildren.insert(walkedChildren.end(), children.begin(), children.end());
    const size_t end = walkedChildren.size();
    // A destructor drops the walk's share even when a visit throws.
    struct Done {
        size_t start;
        ~Done() { walkedChildren.erase(walkedChildren.begin() + static_cast<ptrdiff_t>(start), walkedChildren.end()); }
    } done{start};
    for (size_t i = start; i < end; ++i)
        visit(*walkedChildren[i]);
}

} // namespace

void Node::enter() {
    if (_isOnStage)
        return;
    // Set before anything else, since `wake`, `isLifted` and `adopt` read it. A child that a hook
    // adds during the walk is not in the walk's copy, but `adopt` enters it.
    _isOnStage = true;
    if (hasWork())
        wake();
    if (isLifted())
        Stage::current().lift(*this);
    walkChildren(_children, [this](Node& child) {
        if (_isOnStage && child._parent == this)
            child.enter();
    });
    // If a child's hook has taken this node off stage, it must not hear that it entered.
    if (_isOnStage)
        announce(NodeEvent::Enter);
}

void Node::finishEntering() {
    if (!_isOnStage || _hasFinishedEntering)
        return;
    _hasFinishedEntering = true;
    walkChildren(_children, [this](Node& child) {
        if (child._parent == this)
            child.finishEntering();
    });
    if (_hasFinishedEntering)
        announce(NodeEvent::EnterTransitionFinish);
}

// A node that is removed before it finished entering gets no ExitTransitionStart, just the Exit
// from `leave`.
void Node::startLeaving() {
    if (!_hasFinishedEntering)
        return;
    _hasFinishedEntering = false;
    walkChildren(_children, [this](Node& child) {
        if (child._parent == this)
            child.startLeaving();
    });
    announce(NodeEvent::ExitTransitionStart);
}

void Node::leave() {
    if (!_isOnStage)
        return;
    Stage& stage = Stage::current();
    stage.stopTicking(*this);
    // Comes before the flag is cleared, because `isLifted` is false off stage.
    if (isLifted())
        stage.lower(*this);
    _isOnStage = _hasFinishedEntering = false;
    // Stops passing the exit on if a hook has put this node back on stage.
    walkChildren(_children, [this](Node& child) {
        if (!_isOnStage && child._parent == this)
            child.leave();
    });
    announce(NodeEvent::Exit);
}

// Behaviours and `_isTicking` are left as they are, so these go on if the node is added again.
void Node::cleanUp() {
    stopAllActions();
    cancelTimers();
    walkChildren(_children, [this](Node& child) {
        if (child._parent == this)
            child.cleanUp();
    });
    announce(NodeEvent::Cleanup);
}

void Node::announce(NodeEvent event) {
    // Indexed by the value of NodeEvent, so both must keep the same order: Exit is 3 and finds
    // `onExit`.
    static constexpr std::array kHooks{&Node::onEnter, &Node::onEnterTransitionFinish, &Node::onExitTransitionStart,
                                       &Node::onExit, &Node::onCleanup};
    guarded([&] { (this->*kHooks[static_cast<size_t>(event)])(); });
    // Tested after the hook, which may have created the extras by connecting to an event.
    if (_extras)
        _extras->events.emit(event);
}

// Drawing.

DrawState Node::ownState(const DrawState& inherited) const {
    // Adding a half rounds to the nearest whole: 127.6 becomes 128. The highest opacity, 255,
    // gives 255.5 and is cut to 255, so it still fits the byte.
    const Color color = _color.withAlpha(static_cast<uint8_t>(_opacity + 0.5));
    return {.transform = inherited.transform * toParentTransform(),
            .color = inherited.color == kWhite ? color : inherited.color * color,
            .blend = _blend,
            .isGrey = inherited.isGrey || _isGrey,
            .material = _extras ? _extras->material.get() : nullptr};
}

DrawState Node::stateForChildren(const DrawState& own) const {
    // `own` already contains what the ancestors handed down, so switching a cascade off shields
    // the children from their tint or fade too. Blend and material are left at their defaults.
    const Color tint = _cascadesColor ? own.color : kWhite;
    return {.transform = own.transform,
            .color = tint.withAlpha(_cascadesOpacity ? own.color.a : 255),
            .isGrey = own.isGrey};
}

void Node::render(Renderer& renderer, const DrawState& inherited) {
    if (!_isVisible)
        return;
    DrawState own = ownState(inherited);
    if (_adjustsState)
        adjustState(own);
    // Without the cascade the children may still be opaque, and Replace writes its pixels even at
    // alpha 0, so neither case may be skipped.
    if (own.color.a == 0 && _cascadesOpacity && _blend != Blend::Replace)
        return;
    if (_isClipping) {
        // Nothing below can show outside the clip, so the whole subtree is skipped. This return
        // comes before the push, which keeps push and pop in pairs.
        if (!renderer.isVisible(localBox(), own))
            return;
        renderer.pushClip(own.transform.bounds(localBox()));
    }
    if (_children.empty()) {
        drawOwn(renderer, own);
    } else {
        const DrawState handedDown = stateForChildren(own);
        // Shared by both passes. With children at z -2, -1, 0 and 3, the first pass stops at index
        // 2, the node draws itself, and the second goes on from there. This needs the children
        // sorted by z.
        size_t next = 0;
        const auto renderChildrenWhile = [&](auto isTheirTurn) {
            for (; next < _children.size() && isTheirTurn(*_children[next]); ++next) {
                if (next + kLookAhead < _children.size())
                    prefetch(*_children[next + kLookAhead]);
                // A lifted child has its place in the stage's order, not in its parent's.
                if (!_children[next]->isLifted())
                    _children[next]->render(renderer, handedDown);
            }
        };
        renderChildrenWhile([](const Node& child) { return child._z < 0; });
        drawOwn(renderer, own);
        renderChildrenWhile([](const Node&) { return true; });
    }
    if (_isClipping)
        renderer.popClip();
}

void Node::drawOwn(Renderer& renderer, const DrawState& state) {
    guarded([&] {
        if (!_isFlippedX && !_isFlippedY)
            return draw(renderer, state);
        // Mirrors the picture inside its own box: at a width of 100, x = 30 goes to 70. The
        // children got their state separately and are not flipped.
        draw(renderer, state.moved({.a = _isFlippedX ? -1.0 : 1.0,
                                    .d = _isFlippedY ? -1.0 : 1.0,
                                    .tx = _isFlippedX ? _size.width : 0,
                                    .ty = _isFlippedY ? _size.height : 0}));
    });
}

} // namespace brim
