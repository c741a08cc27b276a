/*
 * Hides credentials in a relative path in two passes, each copying the text it does not mask. The
 * first replaces the token segment and hands its result to the second, which walks the query
 * parameters. Both match names exactly, letter case included.
 */
#include "Platform/Http/UrlMask.h"

#include <array>

namespace Platform::Http {
namespace {

constexpr std::array<std::string_view, 2> TokenPrefixes = {"game/", "purchase/"};
constexpr std::string_view DeviceIdKey = "deviceId=";

std::string MaskTokenSegment(std::string_view path) {
    for (auto prefix : TokenPrefixes) {
        if (path.substr(0, prefix.size()) == prefix) {
            const auto rest = path.substr(prefix.size());
            const auto end = rest.find_first_of("/?#");
            std::string masked(prefix);
            masked += CredentialMask;
            if (end != std::string_view::npos) {
                masked += rest.substr(end);
            }
            return masked;
        }
    }
    return std::string(path);
}

// Every "deviceId=" that starts a query parameter; the value runs to the next "&" or "#".
std::string MaskDeviceIds(const std::string& path) {
    const auto query = path.find('?');
    if (query == std::string::npos) {
        return path;
    }
    std::string out = path.substr(0, query + 1);
    std::string_view rest = std::string_view(path).substr(query + 1);
    while (!rest.empty()) {
        const auto end = rest.find_first_of("&#");
        const auto parameter = rest.substr(0, end);
        if (parameter.substr(0, DeviceIdKey.size()) == DeviceIdKey) {
            out += DeviceIdKey;
            out += CredentialMask;
        } else {
            out += parameter;
        }
        if (end == std::string_view::npos) {
            break;
        }
        out += rest[end];
        // A fragment holds no query parameters, so the walk ends here and the rest is copied as it
        // is.
        if (rest[end] == '#') {
            out += rest.substr(end + 1);
            break;
        }
        rest = rest.substr(end + 1);
    }
    return out;
}

} // namespace

std::string MaskCredentials(std::string_view relativePath) {
    return MaskDeviceIds(MaskTokenSegment(relativePath));
}

} // namespace Platform::Http
