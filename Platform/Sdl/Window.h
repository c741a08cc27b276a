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
    // Phone proportions; the window may be resized and the UI scales to fit.
    int width = 540;
    int height = 960;
    bool resizable = true;
    // Off for runs on a machine without a GPU: the software renderer draws into the window.
    bool accelerated = true;
};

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
