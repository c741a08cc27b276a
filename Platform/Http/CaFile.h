#pragma once

#include <optional>
#include <string>

namespace Platform::Http {

// Why the file cannot serve as the certificates the client trusts (missing, not a regular file,
// unreadable, larger than 16 MiB, or holding no PEM certificate), or nothing when it can. The
// transport itself would only find out at the first request, as a failed connection.
std::optional<std::string> FindCaFileProblem(const std::string& path);

} // namespace Platform::Http
