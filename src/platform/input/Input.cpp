/*
 * Routes injected input to the listeners on the stage's nodes and to key and signal listeners.
 * Touch events go through a queue and are dispatched one at a time, so the list of active touches
 * gains or loses entries only between well-defined steps. A finger that goes down collects
 * claimants from front to back and, if none of them swallows it, watchers as well. Its later
 * events go to those same listeners, until it ends or a captor takes it over. Claimants hear each
 * finger by itself, while watchers hear the fingers of one event together.
 */
#include "platform/input/Input.h"

#include <SDL.h>

#include "platform/scene/Stage.h"

namespace brim {
namespace {

constexpr double kShakeStrength = 6;
constexpr int kShakeSwings = 6;

bool isListening(const Node* node) {
    return node && node->isOnStage() && !node->isPaused();
}

// The node comes from a handle and may be null by now, which isListening checks before isShown is
// called on it.
bool hears(const Node* node, const TouchListener& listener) {
    return listener.isEnabled && isListening(node) && (listener.hearsWhileHidden || node->isShown());
}

bool isBelow(const Node* node, const Node* ancestor) {
    return node && ancestor && node->isDescendantOf(*ancestor);
}

// Began has no slot here and would fall through to cancelled, so callers must deal with it
// themselves.
template <class Listener>
const auto& slotFor(const Listener& listener, TouchPhase phase) {
    return phase == TouchPhase::Moved   ? listener.moved
           : phase == TouchPhase::Ended ? listener.ended
                                        : listener.cancelled;
}

bool hasSystemClipboard() {
    // SDL's offscreen driver has no desktop behind it, so it counts as having no clipboard. The
    // video check comes first because the driver's name is null until video is initialized.
    return SDL_WasInit(SDL_INIT_VIDEO) && std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";
}

} // namespace

void Input::injectTouches(TouchPhase phase, std::span<const Finger> fingers) {
    _waiting.push_back({phase, {fingers.begin(), fingers.end()}});
    // More than one entry means that a dispatch is already running further up the stack, and its
    // loop will reach this event.
    if (_waiting.size() > 1)
        return;
    // Listeners may append to the queue and move its storage. Hence the index instead of an
    // iterator, and a copy of the event instead of a reference.
    for (size_t i = 0; i < _waiting.size(); ++i)
        dispatch(TouchEvent(_waiting[i]));
    _waiting.clear();
}

void Input::injectTouch(TouchPhase phase, Vec2 position, int id) {
    injectTouches(phase, std::array{Finger{id, position}});
}

void Input::injectTap(Vec2 position) {
    // A finger of its own, since a real one may be down.
    constexpr int kTapFinger = -1;
    injectTouch(TouchPhase::Began, position, kTapFinger);
    injectTouch(TouchPhase::Ended, position, kTapFinger);
}

void Input::captureTouch(int id, const Ref<TouchListener>& captor) {
    for (ActiveTouch& active : _touches)
        if (active.touch.id == id && !active.captor)
            active.captor = captor;
}

// Runs after the event's listeners have been told, so that removing claimants can't disturb the
// loops that call them.
void Input::cancelOutsideCaptors() {
    for (ActiveTouch& active : _touches) {
        const auto captor = std::exchange(active.captor, nullptr);
        if (!captor)
            continue;
        // The touch is stripped down to its captor before anyone is told. The copy remembers who
        // has to hear the cancellation, and listeners that ask about the finger already see the
        // new state.
        const ActiveTouch before = active;
        std::erase_if(active.claimants, [&](const auto& each) { return each.listener != captor; });
        active.watchers.clear();
        for (const auto& each : before.claimants)
            if (each.listener != captor)
                each.listener->cancelled(before.touch);
        tellWatchers(TouchPhase::Cancelled, {&before, 1});
    }
}

void Input::cancelTouches() {
    blocks::PooledList<Finger> fingers;
    // The fingers are copied out first, because the cancelled event removes entries from the list
    // walked here.
    for (const ActiveTouch& active : _touches)
        fingers.push_back({active.touch.id, active.touch.position});
    if (!fingers.empty())
        injectTouches(TouchPhase::Cancelled, fingers);
}

blocks::PooledList<Node*> Input::claimantsOf(int id) const {
    blocks::PooledList<Node*> nodes;
    for (const ActiveTouch& active : _touches)
        for (const auto& claimant : active.claimants)
            if (active.touch.id == id && claimant.node)
                nodes.push_back(claimant.node.get());
    return nodes;
}

void Input::setEnabled(bool isEnabled) {
    // Only the change from on to off cancels. The flag is already off by then, so a touch that a
    // listener starts in answer is refused.
    if (std::exchange(_isEnabled, isEnabled) && !isEnabled)
        cancelTouches();
}

void Input::dispatch(const TouchEvent& event) {
    blocks::PooledList<ActiveTouch> touches;
    for (const Finger& finger : event.fingers) {
        if (event.phase != TouchPhase::Began) {
            if (auto touch = follow(event.phase, finger))
                touches.push_back(std::move(*touch));
            continue;
        }
        // A finger that begins again without having ended has lost its end. The old touch is
        // cancelled first, so that an id stands for one touch at a time.
        if (const auto lost = follow(TouchPhase::Cancelled, finger))
            tellWatchers(TouchPhase::Cancelled, {&*lost, 1});
        if (_isEnabled)
            touches.push_back(begin(finger));
    }
    // Watchers are told after all fingers of the event have been handled, so that they get them in
    // one call.
    tellWatchers(event.phase, touches);
    cancelOutsideCaptors();
}

Input::ActiveTouch Input::begin(const Finger& finger) {
    // No other event is dispatched meanwhile, so the list of touches stays as it is.
    ActiveTouch& active = _touches.emplace_back(Touch{finger.id, finger.position, finger.position, finger.position});
    std::optional<Handle<Node>> swallower;
    auto listeners = _listenerLists.lend();
    touchListeners(*listeners);
    for (const auto& each : *listeners) {
        // Once a touch is swallowed, only listeners that hear their descendants still get a
        // chance, and only if the swallower lies below their node. A swallower that has since been
        // destroyed lies below nothing, which shuts out the rest.
        if (swallower && !(each.listener->hearsDescendants && isBelow(swallower->get(), each.node.get())))
            continue;
        // The node is checked again on its turn, as an earlier listener may have hidden, paused or
        // removed it. A listener that returns false from began hears nothing more of this finger.
        if (!hears(each.node.get(), *each.listener) || !each.listener->began(active.touch))
            continue;
        active.claimants.push_back(each);
        // The listener has captured the finger from inside began. Nobody further back is asked,
        // and no watcher is added.
        if (active.captor)
            return active;
        if (each.listener->swallows)
            swallower = each.node;
    }
    if (swallower)
        return active;
    // The nodes are listed afresh, since the began calls above may have changed the stage.
    auto nodes = _nodeLists.lend();
    _stage.nodesFrontToBack(*nodes);
    for (Node* node : *nodes)
        for (const auto& listener : node->multiTouchListeners())
            if (listener->isEnabled && isListening(node) && node->isShown())
                active.watchers.push_back({node, listener});
    return active;
}

std::optional<Input::ActiveTouch> Input::follow(TouchPhase phase, const Finger& finger) {
    const auto active = std::ranges::find(_touches, finger.id, [](const ActiveTouch& each) { return each.touch.id; });
    // The finger is unknown if it began while input was off, or has already ended.
    if (active == _touches.end())
        return std::nullopt;
    active->touch.previous = std::exchange(active->touch.position, finger.position);
    // The loop below walks this copy, because the live claimants can shrink during it. Any phase
    // but Moved removes the touch before its listeners are called, so they no longer find the
    // finger among the active ones.
    const ActiveTouch followed = *active;
    if (phase != TouchPhase::Moved)
        _touches.erase(active);
    for (const auto& [node, listener] : followed.claimants) {
        // The phase must be tested first: after the erase above, `active` is valid only for a
        // move. Once a listener captures the finger, the remaining claimants miss this move, and
        // those that lost it are cancelled after the event.
        if (phase == TouchPhase::Moved && active->captor)
            break;
        if (node && node->isOnStage()) {
            slotFor(*listener, phase)(followed.touch);
        } else {
            // The claimant's node is gone or off the stage. It leaves the live list, so it hears
            // the cancellation once and not again on the next move.
            if (phase == TouchPhase::Moved)
                std::erase_if(active->claimants,
                              [&, gone = listener](const auto& each) { return each.listener == gone; });
            listener->cancelled(followed.touch);
        }
    }
    return followed;
}

void Input::tellWatchers(TouchPhase phase, std::span<const ActiveTouch> touches) {
    blocks::PooledList<std::pair<Attached<MultiTouchListener>, blocks::PooledList<Touch>>> audience;
    for (const ActiveTouch& active : touches)
        for (const auto& watcher : active.watchers) {
            // Touches are grouped by listener: if two fingers moved and one listener watches both,
            // it gets a single call with two touches.
            auto seat =
                std::ranges::find(audience, watcher.listener, [](const auto& each) { return each.first.listener; });
            if (seat == audience.end())
                seat = audience.insert(seat, {watcher, {}});
            seat->second.push_back(active.touch);
        }
    for (const auto& [watcher, heard] : audience) {
        const bool isOnStage = watcher.node && watcher.node->isOnStage();
        // A watcher that is off the stage misses beginnings and moves, but it still learns that
        // its touches are over, as a cancellation.
        if (isOnStage)
            (phase == TouchPhase::Began ? watcher.listener->began : slotFor(*watcher.listener, phase))(heard);
        else if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
            watcher.listener->cancelled(heard);
    }
}

void Input::touchListeners(std::vector<Attached<TouchListener>>& listeners) const {
    auto nodes = _nodeLists.lend();
    _stage.nodesFrontToBack(*nodes);
    for (Node* node : *nodes)
        for (const auto& listener : node->touchListeners() | std::views::reverse)
            listeners.push_back({node, listener});
}

void Input::injectWheel(const Wheel& wheel) {
    if (!_isEnabled)
        return;
    auto listeners = _listenerLists.lend();
    touchListeners(*listeners);
    for (const auto& [node, listener] : *listeners)
        if (hears(node.get(), *listener) && listener->wheel(wheel))
            return;
}

void Input::injectKey(Key key) {
    if (!_isEnabled)
        return;
    // The loop walks a copy, so a callback may add listeners, which hear from the next key on.
    // Keys don't queue as touches do: one injected from a callback is handled at once.
    for (const KeyListener& listener : std::vector(_keyListeners))
        if (listener.callback(key))
            return;
}

void Input::injectShake() {
    for (int swing = 0; swing < kShakeSwings; ++swing) {
        // The readings alternate between 6 and -6 on all three axes, since a shake shows as a
        // change of direction and not as steady force.
        const double force = swing % 2 == 0 ? kShakeStrength : -kShakeStrength;
        accelerated.emit({force, force, force});
    }
}

void Input::addKeyListener(int priority, Callback<bool(Key)> listener) {
    std::erase_if(_keyListeners, [](const KeyListener& each) { return !each.callback; });
    // The list stays sorted, and injectKey relies on that. With priorities 0, 5, 5 and 9, another
    // 5 goes in just before the 9.
    _keyListeners.insert(std::ranges::upper_bound(_keyListeners, priority, {}, &KeyListener::priority),
                         {priority, std::move(listener)});
}

size_t Input::listenerCount() const {
    size_t count = accelerated.listenerCount() + textTyped.listenerCount() + textComposed.listenerCount();
    count += std::ranges::count_if(_keyListeners, [](const KeyListener& each) { return bool(each.callback); });
    auto nodes = _nodeLists.lend();
    _stage.nodesFrontToBack(*nodes);
    for (Node* node : *nodes)
        count += node->touchListeners().size() + node->multiTouchListeners().size();
    return count;
}

std::string Input::clipboard() const {
    if (!hasSystemClipboard())
        return _clipboard;
    // SDL hands over a copy that belongs to the caller and must be released with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text.get();
}

void Input::setClipboard(std::string_view text) {
    // Our own copy is set even when the system has a clipboard. It also supplies the terminating
    // zero that SDL needs and a string_view may lack.
    _clipboard = text;
    if (hasSystemClipboard())
        SDL_SetClipboardText(_clipboard.c_str());
}

} // namespace brim
