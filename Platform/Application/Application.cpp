/*
 * Opens web addresses, keeps the clipboard text, triggers haptics and asks the runtime to quit.
 * The work goes to one file-level backend pointer when it is set; otherwise it ends in the log or
 * in memory. OpenUrl puts an address through IsOpenableUrl before recording it or passing it on.
 */
#include "Platform/Application/Application.h"

#include <algorithm>
#include <cctype>

#include "Platform/Engine/Runtime.h"
#include "Platform/Log/Log.h"

namespace Platform::Application {

namespace {
IDesktopBackend* backend = nullptr;
std::string clipboard;
std::optional<std::string> lastOpened;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // The casts matter because std::tolower is undefined for negative values, which a
               // plain char can hold for non-ASCII bytes.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}
} // namespace

void SetDesktopBackend(IDesktopBackend* desktop) { backend = desktop; }

bool IsOpenableUrl(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) {
            return false;
        }
    }
    // A rest of "a/b?c" gives the host "a". With no delimiter the position is npos and substr
    // takes the whole rest.
    std::size_t hostEnd = rest.find_first_of("/?#");
    std::string_view host = rest.substr(0, hostEnd);
    return !host.empty() && host.front() != '@' && host.front() != ':';
}

bool OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Refused to open the address " + std::string(url));
        return false;
    }
    // Recorded before the backend is tried, so it stays set even when the backend returns false.
    lastOpened = std::string(url);
    if (backend == nullptr) {
        Log::Debug("Open address " + std::string(url));
        return true;
    }
    return backend->OpenUrl(url);
}

std::optional<std::string> LastOpenedUrl() { return lastOpened; }

void SetClipboardText(const std::string& text) {
    // Kept even with a backend, because GetClipboardText falls back to this copy when the backend
    // returns nothing.
    clipboard = text;
    if (backend != nullptr) {
        backend->SetClipboardText(text);
    }
}

std::string GetClipboardText() {
    if (backend != nullptr) {
        if (auto text = backend->GetClipboardText()) {
            return *text;
        }
    }
    return clipboard;
}

void Haptic(HapticImpact impact) {
    if (backend != nullptr) {
        backend->Haptic(impact);
        return;
    }
    Log::Debug(impact == HapticImpact::Heavy ? "Haptic: heavy impact" : "Haptic: medium impact");
}

void Quit() {
    // Without a current runtime there is no loop to stop, and the call does nothing.
    if (auto* runtime = Engine::Runtime::TryCurrent(); runtime != nullptr) {
        runtime->RequestQuit();
    }
}

} // namespace Platform::Application
