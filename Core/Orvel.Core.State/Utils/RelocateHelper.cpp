/*
 * Tells whether a player has a next location and how far along the way there they are, weighing
 * level and money against the requirements of the current and next locations.
 */
#include "Core/Orvel.Core.State/Utils/RelocateHelper.h"

#include "Core/Orvel.Core.State/Utils/Wrapping.h"

namespace Orvel::Core::State::Utils {

namespace {

double Clamp01(double value) {
    if (value < 0.0) {
        return 0.0;
    }
    if (value > 1.0) {
        return 1.0;
    }
    return value;
}

} // namespace

bool RelocateHelper::HasNextLocation(const std::string& playerId) const {
    return _locationConfig->HasLocation(WrapAdd(_playerSlotsRepository->Get(playerId)->Level(), 1));
}

double RelocateHelper::GetRelocationProgress(const std::string& playerId) const {
    std::int32_t level = _playerSlotsRepository->Get(playerId)->Level();
    auto current = _locationConfig->GetLocation(level);
    if (!_locationConfig->HasLocation(WrapAdd(level, 1))) {
        return 0.0;
    }
    auto next = _locationConfig->GetLocation(WrapAdd(level, 1));

    std::int32_t reached = _playerMinersRepository->Get(playerId)->MaxLevelAchieved();
    // Requirements of 10 now and 20 next, with level 15 reached, give 5 / 10 = 0.5.
    float levelPart = static_cast<float>(WrapSubtract(reached, current->MinerLevelRequired())) /
                      static_cast<float>(WrapSubtract(next->MinerLevelRequired(), current->MinerLevelRequired()));
    double moneyPart = _playerRepository->Get(playerId)->Money() / next->Price();
    // Clamping each part before multiplying keeps surplus money from making up for missing levels:
    // 0.5 and 2.0 give 0.5, not 1.
    return Clamp01(static_cast<double>(levelPart)) * Clamp01(moneyPart);
}

} // namespace Orvel::Core::State::Utils
