/*
 * Splits a raw request target into decoded path segments, query fields, an endpoint name and, for
 * three-part game and purchase paths, a token. The query is cut off at the first "?" and the path
 * at its slashes before anything is decoded. An unknown shape still parses, with an empty
 * endpoint.
 */
#include "Tools/TestBackend/RequestTarget.h"

namespace Tools::TestBackend {

std::optional<RequestTarget> ParseRequestTarget(std::string_view target) {
    RequestTarget parsed;
    const auto question = target.find('?');
    auto path = target.substr(0, question);
    if (question != std::string_view::npos) {
        auto query = ParseForm(target.substr(question + 1));
        if (!query) {
            return std::nullopt;
        }
        parsed.Query = std::move(*query);
    }
    if (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    while (true) {
        const auto slash = path.find('/');
        auto segment = PercentDecode(path.substr(0, slash), false);
        if (!segment) {
            return std::nullopt;
        }
        // An empty path still gives one empty segment, so callers may take the first one
        // unchecked.
        parsed.Segments.push_back(std::move(*segment));
        if (slash == std::string_view::npos) {
            break;
        }
        path.remove_prefix(slash + 1);
    }

    const auto& s = parsed.Segments;
    if (s.size() == 1 && (s[0] == "status" || s[0] == "version")) {
        parsed.Endpoint = s[0];
    } else if (s.size() == 2 && (s[0] == "user" || s[0] == "control")) {
        parsed.Endpoint = s[0] + "/" + s[1];
    } else if (s.size() == 3 && (s[0] == "game" || s[0] == "purchase")) {
        // "/game/abc/getState" gives "game/getState" and the token "abc".
        parsed.Endpoint = s[0] + "/" + s[2];
        parsed.Token = s[1];
    }
    return parsed;
}

} // namespace Tools::TestBackend
