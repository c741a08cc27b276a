#pragma once

#include <filesystem>

namespace Assets::Localization {

// The game's table of texts by key (a JSON object of strings).
std::filesystem::path TablePath();

// Loads that table into the table the game reads; throws std::runtime_error when it cannot be read.
void LoadTable();

} // namespace Assets::Localization
