#pragma once

#include <stdexcept>

namespace Common::Utils {

// The one error type of the game's broken invariants ("Item is null", "Enumerable is empty", ...).
// Its message is part of the contract; nothing in the game catches it.
class GameException final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Common::Utils
