#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "Core/Common.Utils/OrderedMap.h"

namespace Orvel::Core::State::Config {

// The id a level map holds for a level; an absent level is a not-found error.
inline const std::string& LookUpLevel(const Common::Utils::OrderedMap<std::int32_t, std::string>& byLevel,
                                      std::int32_t level) {
    const std::string* id = byLevel.Find(level);
    if (id == nullptr) {
        throw std::out_of_range("The given key '" + std::to_string(level) + "' was not present in the dictionary.");
    }
    return *id;
}

} // namespace Orvel::Core::State::Config
