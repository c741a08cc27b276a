#pragma once

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "Core/Orvel.Core.State/Data/BoostType.h"

namespace Orvel::Core::State::Pool {

// Free bonus ids by bonus kind, with the miner pool's rules. The game returns no bonus ids, so
// every bonus taken gets a new UUID text.
class BonusPool {
public:
    std::string Take(Data::BoostType type);
    void Return(Data::BoostType type, std::string bonusId);

private:
    std::mutex _lock;
    std::unordered_map<Data::BoostType, std::vector<std::string>> _free;
};

} // namespace Orvel::Core::State::Pool
