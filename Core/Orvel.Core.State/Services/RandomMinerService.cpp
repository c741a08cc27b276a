/*
 * Turns a player's location, box upgrades and bonuses into a lowest miner level, stretches that to
 * a range using the best level reached, and picks one configured kind from it. Each call works the
 * chain out again from the repositories and the configuration, so a changed bonus or level counts
 * at the next call.
 */
#include "Core/Orvel.Core.State/Services/RandomMinerService.h"

#include <algorithm>

#include "Core/Common.Utils/ListExtensions.h"

namespace Orvel::Core::State::Services {

std::int32_t RandomMinerService::GetBoxLevel(const std::string& player) const {
    auto location = _locationConfig->GetLocation(_playerSlotsRepository->Get(player)->Level());
    // Widening the first term keeps large parts from overflowing 32 bits before the cap below is
    // applied.
    std::int64_t level = static_cast<std::int64_t>(location->SpawnMinerLevel()) +
                         _playerBoxRepository->Get(player)->LevelUp() +
                         _bonusHelper->GetBonusPower(player, Data::BoostType::BoxUpgrade);
    bool anyKind = false;
    std::int32_t highest = 0;
    for (const auto& item : _minerConfig->GetAll()) {
        // The flag lets the first kind set the maximum even if its level is zero or negative.
        if (!anyKind || item->Level() > highest) {
            highest = item->Level();
            anyKind = true;
        }
    }
    // With a highest kind of 40, a sum of 43 gives 40.
    if (anyKind && level > highest) {
        return highest;
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(level, INT32_MIN, INT32_MAX));
}

std::vector<std::string> RandomMinerService::GetAvailableMiners(const std::string& player) const {
    std::int32_t minLevel = GetBoxLevel(player);
    // A box level of 5 with a best level of 3 gives the range 5 to 5, not an inverted one.
    std::int32_t maxLevel = std::max(minLevel, _playerMinersRepository->Get(player)->MaxLevelAchieved());
    std::vector<std::string> miners;
    for (const auto& item : _minerConfig->GetAll()) {
        if (item->Level() >= minLevel && item->Level() <= maxLevel) {
            miners.push_back(item->Id());
        }
    }
    return miners;
}

std::string RandomMinerService::GetRandomMiner(const std::string& player) const {
    return Common::Utils::ListExtensions::Random(GetAvailableMiners(player));
}

} // namespace Orvel::Core::State::Services
