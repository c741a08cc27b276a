/*
 * Routes browser and clipboard calls to the installed backend, or to a process-wide in-memory one
 * when none is installed. Addresses are checked by IsOpenableUrl before a backend receives them,
 * while clipboard calls go straight through. The backend is looked up on each call, so SetBackend
 * takes effect from the next one.
 */
#include "Platform/Desktop/Desktop.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "Platform/Log/Log.h"

namespace Platform::Desktop {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// A function-local static is built on first use, so a call during another file's static
// initialisation still finds it ready.
std::shared_ptr<IDesktop>& Installed() {
    static std::shared_ptr<IDesktop> installed;
    return installed;
}

// The reference does not own the backend, which must stay installed until the call made on it
// returns.
IDesktop& Current() {
    auto& installed = Installed();
    return installed ? *installed : static_cast<IDesktop&>(Headless());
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
        // Rejects space, the control characters below it and DEL. Bytes from 0x80 up pass, which
        // is why the comparison is made unsigned.
        return byte > 0x20 && byte != 0x7f;
    });
    // A rest of ":80/x" gives the host ":80", a port without a name, and is refused below.
    const auto host = rest.substr(0, rest.find_first_of("/?#"));
    return plain && !host.empty() && host.front() != '@' && host.front() != ':';
}

bool OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Platform::Log::Warning("Refused to open an address that is not http or https");
        return false;
    }
    return Current().OpenUrl(std::string(url));
}

bool SetClipboardText(const std::string& text) { return Current().SetClipboardText(text); }

std::optional<std::string> GetClipboardText() { return Current().GetClipboardText(); }

void SetBackend(std::shared_ptr<IDesktop> backend) { Installed() = std::move(backend); }

bool HeadlessDesktop::OpenUrl(const std::string& url) {
    _opened.push_back(url);
    return true;
}

bool HeadlessDesktop::SetClipboardText(const std::string& text) {
    _clipboard = text;
    return true;
}

// Returns nothing until a text is set or after Clear. An empty text that was set is still returned
// as a value.
std::optional<std::string> HeadlessDesktop::GetClipboardText() { return _clipboard; }

void HeadlessDesktop::Clear() {
    _opened.clear();
    _clipboard.reset();
}

HeadlessDesktop& Headless() {
    static HeadlessDesktop headless;
    return headless;
}

} // namespace Platform::Desktop
