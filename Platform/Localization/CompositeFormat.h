#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Localization {

// The composite format of the game's texts: "{0}", "{1}", ... are replaced by the arguments;
// "{{" and "}}" stand for braces. A placeholder beyond the arguments or a stray brace throws
// std::invalid_argument, as the format's definition requires.
std::string FormatComposite(std::string_view format, const std::vector<std::string>& arguments);

} // namespace Platform::Localization
