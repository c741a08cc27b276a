#pragma once

#include <string>
#include <string_view>

namespace Platform::Http {

// What the log shows in place of a credential.
inline constexpr std::string_view CredentialMask = "***";

// The relative path as it may be logged: the segment after a leading "game/" or "purchase/" (the
// session token) and every "deviceId=" query value replaced by the mask.
std::string MaskCredentials(std::string_view relativePath);

} // namespace Platform::Http
