#pragma once

#include <string>
#include <string_view>

namespace Platform::Log {

// The text as one printable log line: control characters (C0, DEL, C1) and the line and
// paragraph separators become escapes ("\n", "\r", "\t", "\x1b", "\u0085", "\u2028"), and each
// byte that is not part of well-formed UTF-8 becomes "\xHH". Well-formed, printable UTF-8 and the
// backslash itself are kept, so JSON reads as it was sent and escaping twice changes nothing.
std::string Escape(std::string_view text);

} // namespace Platform::Log
