#pragma once

#include "Core/Common.Utils/TimeService.h"
#include "Core/Orvel.Core.Bonuses/Base/BonusApplier.h"
#include "Core/Orvel.Core.State/Services/BonusPoolService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerBonusesStateService.h"

#include <memory>

namespace Orvel::Core::Bonuses::Base {

// A timed kind: every application adds one more held bonus record of the kind, ending after the
// given duration; the held records of one kind add up their powers.
class ContinuousBonusApplier : public BonusApplier {
public:
    std::optional<std::string> Apply(const std::string& playerId, std::int32_t duration, std::int32_t power) override;

protected:
    ContinuousBonusApplier(std::shared_ptr<State::Services::State::PlayerBonusesStateService> playerBonusesStateService,
        std::shared_ptr<State::Services::BonusPoolService> bonusPoolService,
        std::shared_ptr<Common::Utils::TimeService> timeService);

private:
    std::shared_ptr<State::Services::State::PlayerBonusesStateService> _playerBonusesStateService;
    std::shared_ptr<State::Services::BonusPoolService> _bonusPoolService;
    std::shared_ptr<Common::Utils::TimeService> _timeService;
};

} // namespace Orvel::Core::Bonuses::Base
