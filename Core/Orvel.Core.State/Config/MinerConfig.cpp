/*
 * Resolves a level to an id only; the returned reference points into this config's own map.
 */
#include "Core/Orvel.Core.State/Config/MinerConfig.h"

#include "Core/Orvel.Core.State/Config/LevelLookup.h"

namespace Orvel::Core::State::Config {

const std::string& MinerConfig::GetMiner(std::int32_t level) const {
    return LookUpLevel(_minerByLevel, level);
}

} // namespace Orvel::Core::State::Config
