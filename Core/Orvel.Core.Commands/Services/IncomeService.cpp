/*
 * Adds up what a player's powered miners earn between two times, counted in ticks of 10,000,000
 * per second, with an optional cap on the span.
 */
#include "Core/Orvel.Core.Commands/Services/IncomeService.h"

#include "Core/Orvel.Core.State/Data/BoostType.h"
#include <algorithm>

namespace Orvel::Core::Commands::Services {

double IncomeService::CalculateIncome(const std::string& playerId, std::int64_t from, std::int64_t to) {
    const auto location = _locationConfig->GetLocation(_playerSlotsRepository->Get(playerId)->Level());
    const std::int32_t power = _bonusHelper->GetBonusPower(playerId, State::Data::BoostType::PowerUp);
    const auto miners = _playerMinersRepository->Get(playerId);
    const auto& slots = miners->Miners();
    const std::int32_t slotCount = slots.Count();
    // Powered slots are the lowest-numbered ones, so a single count is enough to describe them.
    std::int32_t n = _bonusHelper->IsBonusActive(playerId, State::Data::BoostType::PowerAll)
        ? slotCount
        : location->PoweredSlots();
    // PoweredSlots comes from the backend: never walk past the slot list.
    n = std::clamp(n, 0, slotCount);
    // Power is an addition to the base rate: 0 leaves income as it is, 1 doubles it.
    const double multiplier = static_cast<double>(static_cast<float>(power) + 1.0f);
    const double span = static_cast<double>(to - from);
    double sum = 0.0;
    for (std::int32_t i = 0; i < n; ++i) {
        const auto& id = slots[i];
        if (!id) {
            continue;
        }
        // A rate of 5, a multiplier of 2 and a span of 100,000,000 ticks add 5 * 2 * 10 = 100.
        sum += MoneyPerSecond(i, *id) * multiplier * span / 10'000'000.0;
    }
    return sum;
}

double IncomeService::MoneyPerSecond(std::int32_t slot, const std::string& minerId) {
    const auto index = static_cast<std::size_t>(slot);
    // Comparing the id catches a slot that now holds another miner, including one of a different
    // player.
    if (index < _seen.size() && _seen[index] && _seenMiner[index] == minerId) {
        return _seenRate[index];
    }
    const double rate = _minerConfig->Get(_minerRepository->Get(minerId)->ConfigId())->MoneyPerSecond();
    if (index < _seen.size()) {
        _seenMiner[index] = minerId;
        _seenRate[index] = rate;
        _seen[index] = true;
    }
    return rate;
}

double IncomeService::CalculateIncomeLimited(const std::string& playerId, std::int64_t from, std::int64_t to) {
    const std::int64_t limit = static_cast<std::int64_t>(_gameConfig->OfflineTimeLimit()) * 10'000'000;
    // With a limit of 3600 and a span of two hours, only the last hour counts.
    return CalculateIncome(playerId, std::max(from, to - limit), to);
}

} // namespace Orvel::Core::Commands::Services
