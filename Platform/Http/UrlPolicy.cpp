/*
 * Decides which URLs may be used, working on the parts libcurl's URL parser finds rather than on
 * the raw text. Both URL checks parse first and then share one test of scheme and host; the base
 * URL check adds its own conditions and reports the first that is not met. Handles and strings
 * that libcurl allocates are held by unique_ptr with libcurl's own release functions.
 */
#include "Platform/Http/UrlPolicy.h"

#include <curl/curl.h>

#include <cctype>
#include <charconv>
#include <memory>

namespace Platform::Http {
namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

struct CurlTextDeleter {
    void operator()(char* text) const { curl_free(text); }
};

// One part of a parsed URL, or nothing when the URL has no such part.
std::optional<std::string> Part(CURLU* url, CURLUPart part) {
    char* raw = nullptr;
    if (curl_url_get(url, part, &raw, 0) != CURLUE_OK || raw == nullptr) {
        return std::nullopt;
    }
    std::unique_ptr<char, CurlTextDeleter> owned(raw);
    return std::string(raw);
}

UrlHandle Parse(std::string_view text) {
    UrlHandle url(curl_url());
    // The view need not end in a zero byte, so a copy is passed, which lives until the call
    // returns. With no flags set libcurl guesses no scheme, so "example.com/" does not parse.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), 0) != CURLUE_OK) {
        return nullptr;
    }
    return url;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Four decimal parts of 0 to 255, the first 127.
bool IsLoopbackIpv4(std::string_view host) {
    int parts = 0;
    while (parts < 4) {
        int value = -1;
        const auto* begin = host.data();
        const auto* end = host.data() + host.size();
        auto [next, error] = std::from_chars(begin, end, value);
        if (error != std::errc{} || next == begin || next - begin > 3 || value < 0 || value > 255) {
            return false;
        }
        if (parts == 0 && value != 127) {
            return false;
        }
        ++parts;
        host.remove_prefix(static_cast<std::size_t>(next - begin));
        if (parts < 4) {
            if (host.empty() || host.front() != '.') {
                return false;
            }
            host.remove_prefix(1);
        }
    }
    // Text left after the fourth part means a longer name: "127.0.0.1.example" leaves ".example"
    // and is not loopback.
    return host.empty();
}

// The scheme and host of an http(s) URL that the client may reach, or nothing.
bool IsAllowed(CURLU* url) {
    const auto scheme = Part(url, CURLUPART_SCHEME);
    const auto host = Part(url, CURLUPART_HOST);
    if (!scheme || !host || host->empty()) {
        return false;
    }
    if (*scheme == "https") {
        return true;
    }
    return *scheme == "http" && IsLoopbackHost(*host);
}

} // namespace

bool IsLoopbackHost(std::string_view host) {
    if (host == "::1" || host == "[::1]") {
        return true;
    }
    return EqualsIgnoringCase(host, "localhost") || IsLoopbackIpv4(host);
}

bool IsAllowedUrl(std::string_view url) {
    const auto parsed = Parse(url);
    return parsed && IsAllowed(parsed.get());
}

std::optional<std::string> FindBaseUrlProblem(std::string_view url) {
    const auto parsed = Parse(url);
    if (!parsed) {
        return "the backend base URL is not an absolute URL";
    }
    if (!IsAllowed(parsed.get())) {
        return "the backend base URL must use https (plain http only for a loopback host)";
    }
    if (Part(parsed.get(), CURLUPART_USER) || Part(parsed.get(), CURLUPART_PASSWORD)) {
        return "the backend base URL must not carry credentials";
    }
    if (Part(parsed.get(), CURLUPART_QUERY) || Part(parsed.get(), CURLUPART_FRAGMENT)) {
        return "the backend base URL must not carry a query or a fragment";
    }
    if (url.empty() || url.back() != '/') {
        return "the backend base URL must end in \"/\"";
    }
    return std::nullopt;
}

} // namespace Platform::Http
