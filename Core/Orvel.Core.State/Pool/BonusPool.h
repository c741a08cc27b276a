#pragma once

#include <string>

#include "Core/Orvel.Core.State/Data/BoostType.h"
#include "Core/Orvel.Core.State/Pool/FreeIds.h"

namespace Orvel::Core::State::Pool {

// Free bonus ids by bonus kind, with the miner pool's rules. The game returns no bonus ids, so
// every bonus taken gets a new UUID text.
class BonusPool final {
public:
    std::string Take(Data::BoostType type) { return _free.Take(type); }
    void Return(Data::BoostType type, std::string bonusId) { _free.Return(type, std::move(bonusId)); }

private:
    FreeIds<Data::BoostType> _free;
};

} // namespace Orvel::Core::State::Pool
