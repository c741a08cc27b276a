/*
 * Starts SDL, SDL_ttf and SDL_image together and shares that one start among all holders. Acquire
 * returns the living instance or makes a new one, and the destructor stops the libraries when the
 * last share goes. A mutex guards the shared instance and the headless wish.
 */
#include "Platform/Sdl/SdlLibrary.h"

#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

namespace Platform::Sdl {
namespace {

std::mutex& LibraryMutex() {
    static std::mutex mutex;
    return mutex;
}

// Held weakly, so this record does not itself keep SDL running; once it has expired, the next
// Acquire starts afresh.
std::weak_ptr<SdlLibrary>& Current() {
    static std::weak_ptr<SdlLibrary> current;
    return current;
}

bool& HeadlessWanted() {
    static bool wanted = false;
    return wanted;
}

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

std::runtime_error Failure(const char* what, const char* message) {
    return std::runtime_error(std::string(what) + ": " + message);
}

} // namespace

std::shared_ptr<SdlLibrary> SdlLibrary::Acquire() {
    std::lock_guard lock(LibraryMutex());
    if (auto current = Current().lock()) {
        return current;
    }
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    // A driver named in the environment prevents the fallback for a missing display, but not an
    // explicit UseHeadlessVideo, since the override priority beats the variable.
    const bool headless = HeadlessWanted() || ((chosen == nullptr || *chosen == '\0') && !HasDisplay());
    if (headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // A window nobody sees needs no GPU to show its pixels (and loading one's driver only
        // to draw into memory costs time and leaks inside the driver).
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw Failure("SDL could not start", SDL_GetError());
    }
    if (TTF_Init() != 0) {
        // No SdlLibrary exists yet to clean up, so each failing step must stop what was started
        // before it.
        SDL_Quit();
        throw Failure("SDL_ttf could not start", TTF_GetError());
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        TTF_Quit();
        SDL_Quit();
        throw Failure("SDL_image could not start", IMG_GetError());
    }
    // The constructor is private, so make_shared could not reach it.
    std::shared_ptr<SdlLibrary> library(new SdlLibrary());
    Current() = library;
    return library;
}

void SdlLibrary::UseHeadlessVideo() {
    std::lock_guard lock(LibraryMutex());
    HeadlessWanted() = true;
}

SdlLibrary::~SdlLibrary() {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

} // namespace Platform::Sdl
