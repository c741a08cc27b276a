#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tools::TestBackend {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// "%XX" becomes its byte; with plusIsSpace (form bodies and queries) "+" becomes a blank.
// A "%" not followed by two hexadecimal digits makes the text invalid.
std::optional<std::string> PercentDecode(std::string_view text, bool plusIsSpace);

// name=value pairs joined by "&", in the order sent; nothing when any part does not decode.
std::optional<FormFields> ParseForm(std::string_view text);

// The first value of the field, or nothing.
std::optional<std::string> FieldValue(const FormFields& fields, std::string_view name);

} // namespace Tools::TestBackend
