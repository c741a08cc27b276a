/*
 * Places and makes an SDL window with a renderer and canvas on it, then passes its events on. The
 * constructor fits the wanted size to the display, makes the window, then a renderer, and hands
 * that to the canvas, throwing when SDL refuses the window or the renderer. PollEvents drains
 * SDL's queue and remembers a close request, which its result reports.
 */
#include "Platform/Sdl/Window.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "Platform/Log/Log.h"

namespace Platform::Sdl {

// With 540 x 960 in a usable area of 1280 x 752 at (0, 0) and a 32 pixel bar, 720 of height is
// left, so the scale is 0.75 and the window 405 x 720 at (437, 32).
SDL_Rect FitWindow(int width, int height, const SDL_Rect& usable, int titleBar) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    const int roomWidth = std::max(usable.w, 1);
    const int roomHeight = std::max(usable.h - std::max(titleBar, 0), 1);
    const double scale = std::min({1.0, static_cast<double>(roomWidth) / width, static_cast<double>(roomHeight) / height});
    const int fittedWidth = std::max(static_cast<int>(width * scale), 1);
    const int fittedHeight = std::max(static_cast<int>(height * scale), 1);
    // The title bar sits above the window's own area, in the room left over.
    const int spare = std::max(usable.h - fittedHeight, 0);
    // Where the whole bar has no room, only the spare height is given to it, so the window is not
    // pushed out below the area.
    const int bar = std::min(std::max(titleBar, 0), spare);
    return {usable.x + std::max(usable.w - fittedWidth, 0) / 2, usable.y + bar + (spare - bar) / 2, fittedWidth,
            fittedHeight};
}

Window::Window(const WindowOptions& options) : _library(SdlLibrary::Acquire()) {
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    SDL_Rect place{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                   std::max(options.width, 1), std::max(options.height, 1)};
    SDL_Rect usable{};
    // A window nobody sees (the offscreen driver) has no display to fit.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool offscreen = driver != nullptr && std::string_view(driver) == "offscreen";
    const bool known = !offscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0;
    if (options.fitToDisplay && known) {
        place = FitWindow(options.width, options.height, usable);
    }
    _window.reset(SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h, flags));
    if (!_window) {
        throw std::runtime_error(std::string("Could not make the window: ") + SDL_GetError());
    }
    int x = 0;
    int y = 0;
    // Read back because place may still hold SDL's centring markers instead of coordinates.
    SDL_GetWindowPosition(_window.get(), &x, &y);
    Log::Debug("The window is " + std::to_string(place.w) + " x " + std::to_string(place.h) + " at (" +
               std::to_string(x) + ", " + std::to_string(y) + ")" +
               (known ? " on a usable area of " + std::to_string(usable.w) + " x " + std::to_string(usable.h) : ""));
    RendererHandle renderer;
    if (options.accelerated) {
        renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    }
    // The handle is empty both when acceleration is off and when SDL could not provide it.
    if (!renderer) {
        renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer) {
        throw std::runtime_error(std::string("Could not make the window's renderer: ") + SDL_GetError());
    }
    _canvas = Canvas::ForRenderer(_library, std::move(renderer));
}

Window::~Window() {
    // The canvas took over the renderer, which belongs to the window, so it goes first; _library
    // is released after this body.
    _canvas.reset();
    _window.reset();
}

uint32_t Window::Id() const { return SDL_GetWindowID(_window.get()); }

bool Window::PollEvents(const std::function<void(const SDL_Event&)>& handler) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // Closing another window does not count. The flag is set before the handler runs, and the
        // handler still receives the closing event.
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
