#pragma once

#include <memory>

namespace Platform::Sdl {

// SDL with its video and events, SDL_ttf and SDL_image, started on the first Acquire and shut
// down when the last holder lets go. Windows, canvases and fonts each hold one.
class SdlLibrary {
public:
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    // Throws std::runtime_error with SDL's message when a library cannot start.
    static std::shared_ptr<SdlLibrary> Acquire();

    // Makes the next start use the offscreen video driver, which needs no display (tests, CI,
    // scripted runs). Without it, a machine with no display is given that driver as well.
    static void UseHeadlessVideo();

private:
    SdlLibrary() = default;
};

} // namespace Platform::Sdl
