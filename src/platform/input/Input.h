#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/BlockPool.h"
#include "platform/base/Current.h"
#include "platform/base/Ref.h"
#include "platform/base/Signal.h"
#include "platform/base/containers.h"
#include "platform/input/Touch.h"

namespace brim {

class Node;
class Stage;

/// Back is the phone's back key, and Escape on a desktop. F1 to F3 are the developer's, and the rest edit text.
enum class Key {
    Back,
    Enter,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    SelectAll,
    Copy,
    Cut,
    Paste,
    F1,
    F2,
    F3
};

/// In units of gravity.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Finger {
    int id = 0;
    Vec2 position;
};

/// Hands touches, keys, typed text and accelerometer readings to their listeners. The window, tests and the game itself
/// all feed it through the same calls. Touch listeners are added to nodes.
class Input : public Current<Input> {
public:
    explicit Input(Stage& stage) : _stage(stage) {}

    /// One event, in the screen's points. One that is injected from a listener waits for the event in hand.
    void injectTouches(TouchPhase phase, std::span<const Finger> fingers);
    void injectTouch(TouchPhase phase, Vec2 position, int id = 0);
    void injectTap(Vec2 position);
    void injectWheel(const Wheel& wheel);
    void injectKey(Key key);
    /// The readings of a phone that is being shaken.
    void injectShake();

    /// From inside a listener: leaves a finger to one of its claimants. The others hear it cancelled, once the event in
    /// hand is over. Of two that ask during one event, the first gets it.
    void captureTouch(int id, const Ref<TouchListener>& captor);
    void cancelTouches();
    /// The nodes that have claimed a finger that is down, frontmost first.
    blocks::PooledList<Node*> claimantsOf(int id) const;
    /// While it is off (a scene fades), no touch begins and no key is heard.
    void setEnabled(bool isEnabled);

    /// Lower priorities hear first, and among equals the older. True keeps the key from the rest.
    void addKeyListener(int priority, Callback<bool(Key)> listener);
    /// The same, counting only those whose owners live.
    size_t listenerCount() const;

    Signal<const Acceleration&> accelerated;
    /// Finished text, in UTF-8.
    Signal<std::string_view> textTyped;
    /// What an input method has put together so far; empty when it is done.
    Signal<std::string_view> textComposed;

    /// Brings up the system's keyboard or input method for a field at this place on the screen.
    void startTextInput(const Rect& field) { _textField = field; }
    void stopTextInput() { _textField.reset(); }
    const std::optional<Rect>& textField() const { return _textField; }

    /// The system's clipboard when there is a window, else one of our own.
    std::string clipboard() const;
    void setClipboard(std::string_view text);

private:
    // A touch allocates nothing once play has warmed up: what it keeps lives in the pool, and the lists of what is on
    // stage are lent with their room.
    template <class Listener>
    struct Attached {
        Handle<Node> node;
        Ref<Listener> listener;
    };

    struct ActiveTouch {
        Touch touch;
        blocks::PooledList<Attached<TouchListener>> claimants;
        blocks::PooledList<Attached<MultiTouchListener>> watchers;
        Ref<TouchListener> captor;
    };

    struct TouchEvent {
        TouchPhase phase;
        blocks::PooledList<Finger> fingers;
    };

    struct KeyListener {
        int priority;
        Callback<bool(Key)> callback;
    };

    void dispatch(const TouchEvent& event);
    ActiveTouch begin(const Finger& finger);
    std::optional<ActiveTouch> follow(TouchPhase phase, const Finger& finger);
    void cancelOutsideCaptors();
    void tellWatchers(TouchPhase phase, std::span<const ActiveTouch> touches);
    /// Frontmost first, and on a node the latest first.
    void touchListeners(std::vector<Attached<TouchListener>>& listeners) const;

    Stage& _stage;
    mutable ListLender<Node*> _nodeLists;
    mutable ListLender<Attached<TouchListener>> _listenerLists;
    std::vector<ActiveTouch> _touches;
    std::vector<TouchEvent> _waiting;
    std::vector<KeyListener> _keyListeners;
    std::optional<Rect> _textField;
    std::string _clipboard;
    bool _isEnabled = true;
};

inline Input& input() {
    return Input::current();
}

} // namespace brim
