#pragma once

#include <string>

namespace Orvel::Core::State::Pool {

// A new random (version 4) UUID in its 36-character lowercase hyphenated text form.
std::string NewIdText();

} // namespace Orvel::Core::State::Pool
