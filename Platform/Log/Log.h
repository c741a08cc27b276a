#pragma once

#include <string>
#include <string_view>

namespace Platform::Log {

// The engine's debug log. Every line passes one sink that replaces each registered secret (the
// session token, the device identifier) with "***" wherever it appears, whoever wrote the line,
// and escapes its control characters and bytes that are not UTF-8 (Escape.h), so that outside
// text cannot break a line or forge one.
void Debug(std::string_view text);
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

// Lines below the level are dropped before they are formatted, for the console and the captures
// alike. Debug until set: the game sets Info unless asked to be verbose.
enum class Level { Debug, Info, Warning, Error };
void SetLevel(Level level);
Level CurrentLevel();

// Secrets shorter than four characters are ignored: masking them would garble ordinary text.
void RegisterSecret(std::string secret);
void UnregisterSecret(const std::string& secret);

// The text with every registered secret masked, for callers that must show or store a text that
// may hold one (an exception message, say).
std::string Mask(std::string_view text);

// Silences the console (tests keep their output short); captured lines are still collected.
void SetConsoleEnabled(bool enabled);

} // namespace Platform::Log
