#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Http {

// 127.0.0.0/8, ::1 (bracketed or not) and "localhost" in any letter case.
bool IsLoopbackHost(std::string_view host);

// An https URL, or an http URL whose host is loopback. Anything else is refused by the client.
bool IsAllowedUrl(std::string_view url);

// Why the text cannot serve as the backend's base URL (absolute, allowed as above, ending in "/",
// no query or fragment), or nothing when it can.
std::optional<std::string> FindBaseUrlProblem(std::string_view url);

} // namespace Platform::Http
