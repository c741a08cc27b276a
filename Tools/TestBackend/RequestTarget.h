#pragma once

#include "Tools/TestBackend/FormCodec.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tools::TestBackend {

// A request target split before decoding, so that an encoded "/" or "?" stays inside its segment.
struct RequestTarget {
    std::vector<std::string> Segments;
    FormFields Query;
    // The fault-table name: "status", "user/login", "game/getState"...; empty when unknown.
    std::string Endpoint;
    // The token segment of a "game/" or "purchase/" path.
    std::optional<std::string> Token;
};

// Nothing when a segment or the query does not decode.
std::optional<RequestTarget> ParseRequestTarget(std::string_view target);

} // namespace Tools::TestBackend
