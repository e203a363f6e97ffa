/*
 * Opens an SDL window with an OpenGL ES 3 context and closes both again. The constructor works in
 * the order SDL needs: hints, video, context attributes, window, context. `close` serves the
 * destructor and a constructor that fails halfway.
 */
#include "platform/render/Window.h"

#include <SDL.h>

#include "platform/base/Errors.h"
#include "platform/render/GlProgram.h"

namespace brim {
namespace {

/// Leaves room for the title bar.
constexpr double kShareOfDesktop = 0.92;

Size fitDesktop(Size shape) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return shape;
    // The tighter axis decides. A shape of 1000 by 500 on a usable 1920 by 1040 gives min(1.92,
    // 2.08) * 0.92 = 1.7664, so about 1766 by 883.
    return shape * (kShareOfDesktop * std::min(desktop.w / shape.width, desktop.h / shape.height));
}

} // namespace

Window::Window(const std::string& title, std::optional<Size> size, Size shape, bool isOffscreen) {
    if (isOffscreen) {
        // SDL picks its driver when video starts, so this must come first. The override priority
        // wins over an environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise a touch would arrive a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail(fmt::format("there is no display: {}", SDL_GetError()));
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Size wanted = size ? *size : fitDesktop(shape);
    // With a size of the caller's choice the window doesn't ask for high-DPI pixels.
    _window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(wanted.width),
                         static_cast<int>(wanted.height), SDL_WINDOW_OPENGL | (size ? 0 : SDL_WINDOW_ALLOW_HIGHDPI));
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        // Copied before `close`, whose SDL calls could replace the message. The destructor doesn't
        // run when a constructor throws, hence the call.
        const std::string reason = SDL_GetError();
        close();
        fail(fmt::format("there is no OpenGL ES 3: {}", reason));
    }
    setGlContextAlive(true);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

Window::~Window() {
    // Comes before the context is deleted, so that it doesn't count as alive while it goes.
    setGlContextAlive(false);
    close();
}

void Window::close() {
    // Either pointer may be null after a failed start. The context goes before its window.
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::pixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return {width, height};
}

Size Window::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    return {width, height};
}

void Window::setTitle(const std::string& title) {
    SDL_SetWindowTitle(_window, title.c_str());
}

void Window::present() {
    SDL_GL_SwapWindow(_window);
}

} // namespace brim
