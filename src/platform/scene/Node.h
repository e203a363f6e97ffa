#pragma once

#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Owner.h"
#include "platform/base/Ref.h"
#include "platform/base/Scheduler.h"
#include "platform/base/Signal.h"
#include "platform/input/Touch.h"
#include "platform/render/DrawState.h"
#include "platform/scene/Action.h"
#include "platform/scene/Behaviour.h"

namespace brim {

class Renderer;

inline constexpr int kNoTag = -1;
inline constexpr double kOpaque = 255;
inline constexpr Vec2 kCenter{0.5, 0.5};

enum class NodeEvent { Enter, EnterTransitionFinish, ExitTransitionStart, Exit, Cleanup };

/// A thing in the scene graph (see docs/scene-graph.md). Its own space has its origin at the lower left corner of its
/// box; the point of the box that `anchor` names lies at `position` in the parent's space. A parent owns its children,
/// and a removed node lives until the end of the frame, so that anything may remove anything from any callback.
class Node : public Owner {
public:
    Node();
    /// Copies looks, children and behaviours; not the parent, actions, timers or listeners.
    Node(const Node& other);
    ~Node() override;

    /// Every node that exists, on stage, parked or kept off the tree.
    static size_t liveCount() { return _liveCount; }

    /// Each kind of node answers `make<Kind>(*this)`. `cloneOf` keeps the type.
    virtual Ref<Node> clone() const;

    // Identity.
    const std::string& name() const { return _name; }
    void setName(std::string_view name) { _name = name; }
    int tag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    const std::string& userText() const;
    void setUserText(std::string_view text);

    // The tree.
    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...));
    }
    /// A child that has a parent is taken from it, and keeps its actions and timers.
    template <class T>
    T& addChild(Ref<T> child, int z) {
        T* added = child.get();
        adopt(std::move(child), z);
        return *added;
    }
    /// At the z that it has, which is 0 for a new node.
    template <class T>
    T& addChild(Ref<T> child) {
        const int z = child ? child->z() : 0;
        return addChild(std::move(child), z);
    }
    /// Ends the actions and timers of the node and of all below it. Nothing happens without a parent.
    void removeFromParent();
    /// Takes it off the tree as it is: its actions and timers go on when it is added again.
    Ref<Node> detach();
    void removeAllChildren();
    /// Removes the first child of that name or tag, if there is one.
    void removeChild(std::string_view name);
    void removeChild(int tag);

    Node* parent() const { return _parent; }
    bool isDescendantOf(const Node& ancestor) const;
    /// Back to front. It is a copy, so the tree may change while it is walked.
    std::vector<Node*> children() const;
    /// The same without the copy, for loops that add, remove and reorder nothing.
    std::span<const Ref<Node>> childSpan() const { return _children; }
    size_t childCount() const { return _children.size(); }
    Node* findChild(std::string_view name) const;
    Node* findChild(int tag) const;

    /// The descendant of that name, children before their own children. Null if there is none, or it is no T.
    template <class T = Node>
    T* find(std::string_view name) const {
        return dynamic_cast<T*>(findDescendant(name));
    }
    /// Throws where `find` answers null.
    template <class T = Node>
    T& get(std::string_view name) const {
        T* found = find<T>(name);
        if (!found)
            failToGet(name, typeid(T));
        return *found;
    }
    /// Calls `visit(Node&)` on this node and on all below it, parents first.
    template <class F>
    void forEachNode(F&& visit) {
        visit(*this);
        for (Node* child : children())
            child->forEachNode(visit);
    }

    /// Children below 0 are drawn behind their parent. Among equals, the last to arrive is in front.
    int z() const { return _z; }
    void setZ(int z);
    /// Other than 0, it lifts the node and its children out of the tree's order: behind or in front of the whole scene.
    int globalZ() const { return _globalZ; }
    void setGlobalZ(int z);

    // Place.
    Vec2 position() const { return _position; }
    double x() const { return _position.x; }
    double y() const { return _position.y; }
    void setPosition(Vec2 position) { _position = position; }
    void setPosition(double x, double y) { _position = {x, y}; }
    void setX(double x) { _position.x = x; }
    void setY(double y) { _position.y = y; }
    Vec2 anchor() const { return _anchor; }
    void setAnchor(Vec2 fractions) { _anchor = fractions; }
    Size size() const { return _size; }
    double width() const { return _size.width; }
    double height() const { return _size.height; }
    virtual void setSize(Size size) { _size = size; }
    Vec2 scale() const { return _scale; }
    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    void setScale(Vec2 scale);
    void setScale(double scale) { setScale({scale, scale}); }
    void setScaleX(double scale) { setScale({scale, _scale.y}); }
    void setScaleY(double scale) { setScale({_scale.x, scale}); }
    double rotation() const { return _rotation; }
    void setRotation(double degrees);
    /// Degrees by which the upright edges lean to the right (x) and the level ones rise (y).
    Vec2 skew() const;
    void setSkew(Vec2 degrees);

    // Spaces. The world is the screen, in points.
    Affine toParentTransform() const;
    Affine toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
    /// Where the anchor lies on the screen.
    Vec2 worldPosition() const { return _parent ? _parent->toWorld(_position) : _position; }
    void setWorldPosition(Vec2 world) { _position = _parent ? _parent->toLocal(world) : world; }
    /// Its box in its own space, in its parent's and on the screen.
    Rect localBox() const { return {Vec2(), _size}; }
    Rect boundingBox() const { return toParentTransform().bounds(localBox()); }
    Rect worldBox() const { return toWorldTransform().bounds(localBox()); }
    bool containsWorldPoint(Vec2 world) const { return localBox().contains(toLocal(world)); }
    /// Whether an ancestor's clipping cuts this point of the screen away.
    bool isClippedAt(Vec2 world) const;

    // Looks.
    bool isVisible() const { return _isVisible; }
    void setVisible(bool isVisible);
    /// Visible, and so is every ancestor.
    bool isShown() const;
    /// From 0 to 255.
    double opacity() const { return _opacity; }
    void setOpacity(double opacity) { _opacity = std::clamp(opacity, 0.0, kOpaque); }
    /// The tint. Its alpha is ignored.
    Color color() const { return _color; }
    void setColor(Color tint) { _color = tint.withAlpha(255); }
    /// Whether children fade and are tinted with this node. Both are on at first.
    void setCascadeOpacity(bool cascades) { _cascadesOpacity = cascades; }
    void setCascadeColor(bool cascades) { _cascadesColor = cascades; }
    /// Drains the colour from the node and from all below it.
    bool isGrey() const { return _isGrey; }
    void setGrey(bool isGrey) { _isGrey = isGrey; }
    /// Flips, blend and material apply to what the node itself draws, not to its children.
    bool isFlippedX() const { return _isFlippedX; }
    void setFlippedX(bool isFlipped) { _isFlippedX = isFlipped; }
    void setFlippedY(bool isFlipped) { _isFlippedY = isFlipped; }
    Blend blend() const { return _blend; }
    void setBlend(Blend blend) { _blend = blend; }
    /// Null is the default shader.
    Ref<Material> material() const;
    void setMaterial(Ref<Material> material);
    /// Cuts the node and its children off at its box.
    bool isClipping() const { return _isClipping; }
    void setClipping(bool isClipping) { _isClipping = isClipping; }

    // Time. Actions, timers and behaviours advance only while the node is on stage and not paused.
    bool isOnStage() const { return _isOnStage; }
    /// Pausing also silences the node's touch listeners. Its children go on.
    bool isPaused() const { return _isPaused; }
    void pause() { _isPaused = true; }
    void resume() { _isPaused = false; }

    /// It takes its first step in the next frame. One that is stopped from inside itself finishes that step.
    void runAction(ActionPtr action, int tag = kNoTag);
    /// Stops every action with that tag.
    void stopAction(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    size_t actionCount() const;

    TimerId after(Seconds delay, Callback<void(Seconds)> callback);
    TimerId every(Seconds interval, Callback<void(Seconds)> callback);
    /// A node has one: a new one replaces the old.
    void everyFrame(Callback<void(Seconds)> callback);
    void stopEveryFrame();
    void cancelTimer(TimerId id);
    void cancelTimers();
    size_t timerCount() const;

    template <class T, class... Args>
    T& attach(Args&&... args) {
        return static_cast<T&>(addBehaviour(make<T>(std::forward<Args>(args)...)));
    }
    Behaviour& addBehaviour(Ref<Behaviour> behaviour);
    void removeBehaviour(Behaviour& behaviour);
    /// One that was removed in this frame leaves a null.
    std::span<const Ref<Behaviour>> behaviours() const;
    /// The first of that type, or null.
    template <class T>
    T* behaviour() const {
        for (const auto& each : behaviours())
            if (T* found = dynamic_cast<T*>(each.get()))
                return found;
        return nullptr;
    }

    // Touches. The answer may be kept, to change or remove the listener later. The newest listener is asked first.
    Ref<TouchListener> addTouchListener(TouchListener listener);
    Ref<MultiTouchListener> addMultiTouchListener(MultiTouchListener listener);
    /// Keeps every touch and turn of the wheel, anywhere on the screen, from what lies behind.
    Ref<TouchListener> swallowAllTouches();
    void removeTouchListener(const Ref<TouchListener>& listener);

    // Life cycle. Children hear each event before their parent. An override need not call its base.
    virtual void onEnter() {}
    virtual void onEnterTransitionFinish() {}
    virtual void onExitTransitionStart() {}
    virtual void onExit() {}
    virtual void onCleanup() {}
    /// The same events for an outsider.
    void onEvent(NodeEvent event, Callback<void()> callback);

    /// Draws the node and all below it. `inherited` is what its parent hands down.
    void render(Renderer& renderer, const DrawState& inherited);

protected:
    /// Draws the node's own picture. It must not change the tree.
    virtual void draw(Renderer&, const DrawState&) {}

    /// After `setAdjustsState(true)`: changes how the node and its children are drawn, but not where they are hit.
    virtual void adjustState(DrawState&) const {}
    void setAdjustsState(bool adjusts) { _adjustsState = adjusts; }

    /// Tells the behaviours, and so the layout that the node is in.
    void notify(NodeChange change);

    /// Called every frame after `setTicking(true)`. Unlike a timer, that outlasts removal and is cloned.
    virtual void onTick(Seconds) {}
    void setTicking(bool isTicking);

    /// For a copy constructor: this node's own copy of a descendant of `source`.
    template <class T>
    T& twinOf(const Node& source, const T& descendant) {
        return static_cast<T&>(findTwin(source, descendant));
    }

    /// A lambda with captures. On a node's own timers it is bound to that node.
    template <class F>
    static constexpr bool kNeedsOwner = !std::is_convertible_v<F, Callback<void(Seconds)>>;

    template <class F>
        requires kNeedsOwner<F> TimerId after(Seconds delay, F function) {
            return after(delay, bind(std::move(function)));
        }
    template <class F>
        requires kNeedsOwner<F> TimerId every(Seconds interval, F function) {
            return every(interval, bind(std::move(function)));
        }
    template <class F>
        requires kNeedsOwner<F>
    void everyFrame(F function) { everyFrame(bind(std::move(function))); }

private:
    friend class Input;
    friend class Stage;

    /// What most nodes never need, kept apart so that walking the tree touches little memory.
    struct Extras;
    static constexpr int kNotTicked = -1;

    static size_t _liveCount;

    Extras& extras();
    std::span<const Ref<TouchListener>> touchListeners() const;
    std::span<const Ref<MultiTouchListener>> multiTouchListeners() const;

    void adopt(Ref<Node> child, int z);
    void insertInOrder(Ref<Node> child);
    Ref<Node> takeOut(const Node& child);
    Ref<Node> leaveParent();
    Node* findDescendant(std::string_view name) const;
    Node& findTwin(const Node& source, const Node& descendant);
    [[noreturn]] void failToGet(std::string_view name, const std::type_info& type) const;

    void enter();
    void finishEntering();
    void startLeaving();
    void leave();
    void cleanUp();
    void announce(NodeEvent event);

    void wake();
    bool hasWork() const;
    void tick(Seconds elapsed);
    void stepActions(Seconds elapsed);

    void updateAxes();
    bool isLifted() const { return _globalZ != 0 && _isOnStage; }
    DrawState ownState(const DrawState& inherited) const;
    DrawState stateForChildren(const DrawState& own) const;
    void drawOwn(Renderer& renderer, const DrawState& state);

    Vec2 _position;
    Vec2 _anchor;
    Size _size;
    /// Where scale, skew and rotation take the two unit vectors.
    Vec2 _xAxis{1, 0};
    Vec2 _yAxis{0, 1};
    double _opacity = kOpaque;
    Color _color;
    int _z = 0;
    int _globalZ = 0;
    Blend _blend = Blend::Normal;
    bool _isVisible : 1 = true;
    bool _cascadesOpacity : 1 = true;
    bool _cascadesColor : 1 = true;
    bool _isGrey : 1 = false;
    bool _isFlippedX : 1 = false;
    bool _isFlippedY : 1 = false;
    bool _isClipping : 1 = false;
    bool _isTicking : 1 = false;
    bool _adjustsState : 1 = false;
    bool _isPaused : 1 = false;
    bool _isOnStage : 1 = false;
    bool _hasFinishedEntering : 1 = false;
    std::vector<Ref<Node>> _children;
    std::unique_ptr<Extras> _extras;

    Node* _parent = nullptr;
    Vec2 _scale{1, 1};
    double _rotation = 0;
    int _tag = kNoTag;
    int _tickSlot = kNotTicked;
    std::string _name;
};

/// A deep copy, of the same type.
template <class T>
Ref<T> cloneOf(const T& node) {
    auto copy = std::dynamic_pointer_cast<T>(node.clone());
    if (!copy)
        fail("this kind of node does not override clone()");
    return copy;
}

/// Shares ownership of a node, to keep it alive off the tree.
template <class T>
Ref<T> refOf(T& node) {
    return Ref<T>(node.shared_from_this(), &node);
}

} // namespace brim
