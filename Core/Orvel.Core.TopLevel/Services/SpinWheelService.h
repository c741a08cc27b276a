/*
 * Splits one spin of the wheel into separate calls: the check, the payment, the draw and the
 * application of the prize. The caller carries the drawn item from GetSpinResult to
 * ApplySpinResult, as no field here records a paid spin or a drawn prize. The object holds only
 * shared pointers to its collaborators, and the player is named anew in each call that concerns
 * one.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.Bonuses/Services/BonusApplierService.h"
#include "Core/Orvel.Core.State/Config/GameConfig.h"
#include "Core/Orvel.Core.State/Config/WheelConfig.h"
#include "Core/Orvel.Core.State/Data/Currency.h"
#include "Core/Orvel.Core.State/Services/State/PlayerStateService.h"
#include "Core/Orvel.Core.State/Services/Validation/PlayerStateValidator.h"
#include "Core/Orvel.Core.State/StateNamespaces.h"

#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::TopLevel::Services {

// The wheel of fortune: who may spin, what a spin costs, the prize drawn and its application.
class SpinWheelService final {
public:
    // Takes the same player and currency as PaySpin, so a caller should pass the same pair to
    // both.
    bool CanSpin(const std::string& playerId, State::Data::Currency currency);
    void PaySpin(const std::string& playerId, State::Data::Currency currency);
    // Uniform over the wheel table; an empty table throws GameException "Enumerable is empty".
    std::shared_ptr<Config::WheelConfigItem> GetSpinResult();
    // Takes the item by reference: the pointer returned by GetSpinResult must be non-null and stay
    // alive during the call.
    void ApplySpinResult(const std::string& playerId, const Config::WheelConfigItem& result);

    using Dependencies = Common::DI::Inject<PlayerStateServices::PlayerStateService,
        Validation::PlayerStateValidator, Config::GameConfig, Config::WheelConfig,
        Bonuses::Services::BonusApplierService>;
    // The parameters follow the order of the types in Dependencies; change both together. The
    // pointers are moved in without a null check.
    SpinWheelService(std::shared_ptr<PlayerStateServices::PlayerStateService> playerStateService,
                     std::shared_ptr<Validation::PlayerStateValidator> playerStateValidator,
                     std::shared_ptr<Config::GameConfig> gameConfig,
                     std::shared_ptr<Config::WheelConfig> wheelConfig,
                     std::shared_ptr<Bonuses::Services::BonusApplierService> bonusApplierService)
        : _playerStateService(std::move(playerStateService)),
          _playerStateValidator(std::move(playerStateValidator)),
          _gameConfig(std::move(gameConfig)),
          _wheelConfig(std::move(wheelConfig)),
          _bonusApplierService(std::move(bonusApplierService)) {}

private:
    std::shared_ptr<PlayerStateServices::PlayerStateService> _playerStateService;
    std::shared_ptr<Validation::PlayerStateValidator> _playerStateValidator;
    std::shared_ptr<Config::GameConfig> _gameConfig;
    std::shared_ptr<Config::WheelConfig> _wheelConfig;
    std::shared_ptr<Bonuses::Services::BonusApplierService> _bonusApplierService;
};

} // namespace Orvel::Core::TopLevel::Services
