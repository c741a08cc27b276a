#pragma once

#include <string_view>

namespace Tests::Fuzz {

// A headless run's pointer script (--input FILE).
void ReadInputScript(std::string_view text);
// The editor-authored asset sets of the gameplay scene.
void ReadAssetSets(std::string_view text);

} // namespace Tests::Fuzz
