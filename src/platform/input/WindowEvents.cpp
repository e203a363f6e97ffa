/*
 * Drains SDL's event queue into the director and the input object: quitting and moving to the
 * background go to the director, while mouse, fingers, wheel, keys and text go to the input. A
 * poll first brings the system's text input in line with the field in use, then handles the
 * waiting events in their order. Pointer places pass through fractions of the window, so they come
 * out in the screen's points whatever the window's size.
 */
#include "platform/input/WindowEvents.h"

#include <SDL.h>

#include "platform/render/Window.h"
#include "platform/scene/Director.h"

namespace brim {
namespace {

struct KeyBinding {
    SDL_Keycode code;
    Key key;
    bool needsControl = false;
};

constexpr KeyBinding kKeys[] = {
    {SDLK_ESCAPE, Key::Back},   {SDLK_AC_BACK, Key::Back},
    {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},       {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},   {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},     {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},       {SDLK_a, Key::SelectAll, true},
    {SDLK_c, Key::Copy, true},  {SDLK_x, Key::Cut, true},
    {SDLK_v, Key::Paste, true}, {SDLK_F1, Key::F1},
    {SDLK_F2, Key::F2},         {SDLK_F3, Key::F3},
};

} // namespace

// The text field is followed before the events are read, so a field that an event of this poll
// brings up is picked up by the next poll.
void WindowEvents::poll() {
    followTextField();
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
}

void WindowEvents::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return _director.quit();
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_RESTORED)
            _director.setInBackground(event.window.event == SDL_WINDOWEVENT_MINIMIZED);
        return;
    case SDL_APP_DIDENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        return _director.setInBackground(event.type == SDL_APP_DIDENTERBACKGROUND);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            _input.injectTouch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                               mouseToScreen(event.button.x, event.button.y));
        return;
    case SDL_MOUSEMOTION:
        // Kept even while no button is down, because a wheel event is injected at the last known
        // place of the mouse.
        _mouse = mouseToScreen(event.motion.x, event.motion.y);
        if (event.motion.state & SDL_BUTTON_LMASK)
            _input.injectTouch(TouchPhase::Moved, _mouse);
        return;
    case SDL_MOUSEWHEEL:
        return _input.injectWheel({_mouse, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return handleFinger(event);
    case SDL_KEYDOWN:
        return handleKey(event);
    case SDL_TEXTINPUT:
        return _input.textTyped.emit(event.text.text);
    case SDL_TEXTEDITING:
        return _input.textComposed.emit(event.edit.text);
    }
}

void WindowEvents::handleKey(const SDL_Event& event) {
    const SDL_Keysym& pressed = event.key.keysym;
    // A repeat of F4 falls through to the table, which doesn't list it, so holding the key shakes
    // once.
    if (pressed.sym == SDLK_F4 && !event.key.repeat)
        return _input.injectShake();
    const auto binding = std::ranges::find(kKeys, pressed.sym, &KeyBinding::code);
    // Control or Command will do. Without either, a plain "a" injects no key here and comes as
    // typed text through SDL_TEXTINPUT.
    if (binding == std::end(kKeys) || (binding->needsControl && !(pressed.mod & (KMOD_CTRL | KMOD_GUI))))
        return;
    // A held back key counts once, or it would leave several screens in a row; the other keys
    // repeat while held.
    if (binding->key != Key::Back || !event.key.repeat)
        _input.injectKey(binding->key);
}

void WindowEvents::handleFinger(const SDL_Event& event) {
    // Trackpads report fingers too, but only a direct device, such as a touch screen, has places
    // that match the window's.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    // The mouse is finger 0.
    const int id = 1 + static_cast<int>(event.tfinger.fingerId & 0xffffff);
    _input.injectTouch(phase, toScreen(event.tfinger.x, event.tfinger.y), id);
}

void WindowEvents::followTextField() {
    // Runs at each poll, so it acts only on a change; a field that merely moved is a change too.
    if (_textField == _input.textField())
        return;
    _textField = _input.textField();
    if (!_textField)
        return SDL_StopTextInput();
    const Size screen = _director.size(), window = _window.size();
    const auto across = [&](double points) { return static_cast<int>(points * window.width / screen.width); };
    const auto down = [&](double points) { return static_cast<int>(points * window.height / screen.height); };
    // SDL counts from the top and the screen from the bottom, hence the subtraction. In a screen
    // 1000 high and a window 500 high, a field whose top is at 300 starts at (1000 - 300) * 500 /
    // 1000 = 350.
    const SDL_Rect field{across(_textField->x), down(screen.height - _textField->top()), across(_textField->width),
                         down(_textField->height)};
    SDL_SetTextInputRect(&field);
    SDL_StartTextInput();
}

Vec2 WindowEvents::toScreen(double across, double down) const {
    return _director.size().at({across, 1 - down});
}

Vec2 WindowEvents::mouseToScreen(int x, int y) const {
    // Half a pixel is added to take the pixel's middle: in a window 100 wide, x runs from 0.005 to
    // 0.995 and never falls on an edge.
    return toScreen((x + 0.5) / _window.size().width, (y + 0.5) / _window.size().height);
}

} // namespace brim
