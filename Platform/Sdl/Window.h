#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/Sdl/Canvas.h"
#include "Platform/Sdl/SdlHandles.h"
#include "Platform/Sdl/SdlLibrary.h"

namespace Platform::Sdl {

struct WindowOptions {
    std::string title = "Orvel";
    // Phone proportions; the window may be resized and the UI scales to fit, letterboxed.
    int width = 540;
    int height = 960;
    // Shrinks the size, keeping its proportions, to what the display's usable area holds, and
    // centres the window there; off, the window has exactly the size asked for.
    bool fitToDisplay = true;
    bool resizable = true;
    // Off for runs on a machine without a GPU: the software renderer draws into the window.
    bool accelerated = true;
};

// Where a window of the wanted size goes in a display's usable area (the screen less its panels):
// the size scaled down, proportions kept, until it and a title bar of titleBar pixels fit, then
// centred. A size that fits already is kept; nothing comes out smaller than 1 x 1.
SDL_Rect FitWindow(int width, int height, const SDL_Rect& usable, int titleBar = 32);

// The game's window and its canvas.
class Window {
public:
    // Throws std::runtime_error with SDL's message when the window cannot be made.
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Canvas& GetCanvas() { return *_canvas; }
    const Canvas& GetCanvas() const { return *_canvas; }
    SDL_Window* Handle() const { return _window.get(); }
    uint32_t Id() const;

    // Hands every waiting SDL event to the handler; false once the window was asked to close.
    bool PollEvents(const std::function<void(const SDL_Event&)>& handler);
    bool CloseRequested() const { return _closeRequested; }

private:
    std::shared_ptr<SdlLibrary> _library;
    WindowHandle _window;
    std::unique_ptr<Canvas> _canvas;
    bool _closeRequested = false;
};

} // namespace Platform::Sdl
