#pragma once

#include "Platform/Http/HttpRequest.h"

#include <string>
#include <string_view>

namespace Platform::Http {

// Each leaves letters, digits and "-", "_", ".", "~" as they are and writes every other byte of
// the UTF-8 text as "%" and two upper-case hexadecimal digits (a blank becomes "%20").

// For outside data put into one path segment: "/", "?" and "#" cannot leave the segment.
std::string EncodePathSegment(std::string_view text);
// For a value appended after "name=" in a query: "&", "=" and "#" cannot add parameters.
std::string EncodeQueryValue(std::string_view text);
// A form body: name "=" value pairs in order, joined by "&", names and values encoded as above.
std::string EncodeForm(const Form& fields);

} // namespace Platform::Http
