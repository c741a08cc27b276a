/*
 * Opens web addresses and moves text to and from the clipboard through SDL. OpenUrl passes an
 * address on only after IsOpenableUrl has accepted its scheme, characters and host. Each function
 * that calls SDL first acquires the library and holds it until it returns, so callers need no
 * set-up of their own.
 */
#include "Platform/Sdl/Desktop.h"

#include <algorithm>
#include <cctype>

#include <SDL2/SDL.h>

#include "Platform/Log/Log.h"
#include "Platform/Sdl/SdlLibrary.h"

namespace Platform::Sdl::Desktop {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        // tolower is undefined for negative values, which a plain char above 0x7f may be, hence
        // the casts.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

} // namespace

bool IsOpenableUrl(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    const bool plain = std::all_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes above 0x7f pass, so UTF-8 in an address is accepted.
        return byte > 0x20 && byte != 0x7f;
    });
    const auto hostEnd = rest.find_first_of("/?#");
    const auto host = rest.substr(0, hostEnd);
    return plain && !host.empty() && host.front() != '@' && host.front() != ':';
}

bool OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Platform::Log::Warning("Refused to open an address that is not http or https");
        return false;
    }
    auto library = SdlLibrary::Acquire();
    // A view need not end in a null character, which SDL's C string does.
    const std::string address(url);
    if (SDL_OpenURL(address.c_str()) != 0) {
        Platform::Log::Error(std::string("Could not open the browser: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool SetClipboardText(const std::string& text) {
    auto library = SdlLibrary::Acquire();
    return SDL_SetClipboardText(text.c_str()) == 0;
}

std::optional<std::string> GetClipboardText() {
    auto library = SdlLibrary::Acquire();
    if (SDL_HasClipboardText() != SDL_TRUE) {
        return std::nullopt;
    }
    char* text = SDL_GetClipboardText();
    if (text == nullptr) {
        return std::nullopt;
    }
    // SDL allocated the text, so it is copied first and then released with SDL_free.
    std::string copy(text);
    SDL_free(text);
    return copy;
}

} // namespace Platform::Sdl::Desktop
