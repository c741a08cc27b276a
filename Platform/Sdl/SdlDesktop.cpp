/*
 * Passes the engine's desktop requests to SDL and turns its failures into plain results: false, or
 * an empty optional. The constructor takes a share of the SDL library, so SDL stays started for as
 * long as this object lives.
 */
#include "Platform/Sdl/SdlDesktop.h"

#include <SDL2/SDL.h>

#include "Platform/Log/Log.h"

namespace Platform::Sdl {

SdlDesktop::SdlDesktop() : _library(SdlLibrary::Acquire()) {}

bool SdlDesktop::OpenUrl(std::string_view url) {
    // Checked again here, so that no caller can hand SDL another kind of address.
    if (!Application::IsOpenableUrl(url)) {
        return false;
    }
    // A string_view need not end in a null character, which SDL's C interface relies on, hence the
    // copy.
    const std::string address(url);
    if (SDL_OpenURL(address.c_str()) != 0) {
        Platform::Log::Error(std::string("Could not open the browser: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool SdlDesktop::SetClipboardText(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

std::optional<std::string> SdlDesktop::GetClipboardText() {
    if (SDL_HasClipboardText() != SDL_TRUE) {
        return std::nullopt;
    }
    char* text = SDL_GetClipboardText();
    if (text == nullptr) {
        return std::nullopt;
    }
    // SDL hands over the buffer, so it is copied first and then given back with SDL_free.
    std::string copy(text);
    SDL_free(text);
    return copy;
}

void SdlDesktop::Haptic(Application::HapticImpact impact) {
    Platform::Log::Debug(impact == Application::HapticImpact::Heavy ? "Haptic: heavy impact" : "Haptic: medium impact");
}

} // namespace Platform::Sdl
