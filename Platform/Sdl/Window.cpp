/*
 * Opens an SDL window with a renderer wrapped in a canvas, and drains SDL's event queue for the
 * caller. A request to close is remembered in a flag that nothing here clears, so PollEvents keeps
 * returning false from then on.
 */
#include "Platform/Sdl/Window.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "Platform/Log/Log.h"

namespace Platform::Sdl {

Window::Window(const WindowOptions& options) : _library(SdlLibrary::Acquire()) {
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    _window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   std::max(options.width, 1), std::max(options.height, 1), flags));
    if (!_window) {
        throw std::runtime_error(std::string("Could not make the window: ") + SDL_GetError());
    }
    RendererHandle renderer;
    if (options.accelerated) {
        renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    }
    // Reached both when acceleration was not wanted and when SDL refused it.
    if (!renderer) {
        renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer) {
        throw std::runtime_error(std::string("Could not make the window's renderer: ") + SDL_GetError());
    }
    _canvas = Canvas::ForRenderer(_library, std::move(renderer));
}

Window::~Window() {
    // The canvas took over the renderer made for this window, so it has to go first.
    _canvas.reset();
    _window.reset();
}

uint32_t Window::Id() const { return SDL_GetWindowID(_window.get()); }

bool Window::PollEvents(const std::function<void(const SDL_Event&)>& handler) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // A close event for another window does not count here, but the handler still receives it.
        if (event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE && event.window.windowID == Id())) {
            _closeRequested = true;
        }
        if (handler) {
            handler(event);
        }
    }
    return !_closeRequested;
}

} // namespace Platform::Sdl
