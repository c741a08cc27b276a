/*
 * Resolves a location in two steps: level to id through the map, then id to record.
 */
#include "Core/Orvel.Core.State/Config/LocationConfig.h"

#include "Core/Orvel.Core.State/Config/LevelLookup.h"

namespace Orvel::Core::State::Config {

std::shared_ptr<LocationConfigItem> LocationConfig::GetLocation(std::int32_t level) const {
    return Get(LookUpLevel(_locationsByLevel, level));
}

} // namespace Orvel::Core::State::Config
