#pragma once

#include <optional>

#include "platform/base/Geometry.h"

union SDL_Event;

namespace brim {

class Director;
class Input;
class Window;

/// Turns what the system tells a window into input: the mouse is a finger, Escape is the back key, F4 shakes the phone.
class WindowEvents {
public:
    WindowEvents(Director& director, Window& window, Input& input)
        : _director(director), _window(window), _input(input) {}

    void poll();

private:
    void handle(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void followTextField();
    /// From fractions of the window, counted from its top left.
    Vec2 toScreen(double across, double down) const;
    Vec2 mouseToScreen(int x, int y) const;

    Director& _director;
    Window& _window;
    Input& _input;
    Vec2 _mouse;
    std::optional<Rect> _textField;
};

} // namespace brim
