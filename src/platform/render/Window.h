#pragma once

#include <optional>
#include <string>

#include "platform/base/Geometry.h"

struct SDL_Window;

namespace brim {

/// The system's window with its OpenGL context.
class Window {
public:
    /// Without a size, the window is as large as fits the desktop at the given shape. Throws if there is no OpenGL
    /// ES 3.
    Window(const std::string& title, std::optional<Size> size, Size shape, bool isOffscreen);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    Size pixelSize() const;
    /// In the units in which the system reports the mouse.
    Size size() const;
    void setTitle(const std::string& title);
    /// Shows what was drawn.
    void present();

private:
    void close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

} // namespace brim
