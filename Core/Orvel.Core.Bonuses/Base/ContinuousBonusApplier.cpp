/*
 * Turns a timed bonus into a record taken from the pool, given its end time and power, then
 * attached to the player by id.
 */
#include "Core/Orvel.Core.Bonuses/Base/ContinuousBonusApplier.h"

#include <utility>

namespace Orvel::Core::Bonuses::Base {

ContinuousBonusApplier::ContinuousBonusApplier(
    std::shared_ptr<State::Services::State::PlayerBonusesStateService> playerBonusesStateService,
    std::shared_ptr<State::Services::BonusPoolService> bonusPoolService,
    std::shared_ptr<Common::Utils::TimeService> timeService)
    : _playerBonusesStateService(std::move(playerBonusesStateService)),
      _bonusPoolService(std::move(bonusPoolService)),
      _timeService(std::move(timeService)) {}

std::optional<std::string> ContinuousBonusApplier::Apply(
    const std::string& playerId, std::int32_t duration, std::int32_t power) {
    // BoostType() is virtual, so the derived applier decides which kind of record is taken.
    const auto bonus = _bonusPoolService->TakeBonus(BoostType());
    // A duration of 60 gives an end 600,000,000 ticks after now.
    bonus->SetActiveTill(_timeService->GetTimeInFuture(static_cast<float>(duration)));
    bonus->SetPower(power);
    // Comes after the setters, so the record has its end time and power before the player's
    // service receives its id.
    _playerBonusesStateService->AddBonus(playerId, bonus->Id());
    return bonus->Id();
}

} // namespace Orvel::Core::Bonuses::Base
