#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.PlayerActions/Base/PlayerActionExecutor.h"
#include "Core/Orvel.Core.PlayerActions/Actions/SpeedUpBlueBoxPlayerAction.h"
#include "Core/Orvel.Core.State/Services/State/PlayerBoxStateService.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Config/LocationConfig.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::PlayerActions::Actions {

class SpeedUpBlueBoxPlayerActionExecutor : public Base::PlayerActionExecutor<SpeedUpBlueBoxPlayerAction> {
public:
    using Base::PlayerActionExecutor<SpeedUpBlueBoxPlayerAction>::CanExecute;
    using Base::PlayerActionExecutor<SpeedUpBlueBoxPlayerAction>::Execute;

    using Dependencies = Common::DI::Inject<
        State::Services::State::PlayerBoxStateService,
        State::Repository::PlayerSlotsRepository,
        State::Config::LocationConfig,
        State::Services::EventDispatcherService>;
    SpeedUpBlueBoxPlayerActionExecutor(std::shared_ptr<State::Services::State::PlayerBoxStateService> playerBoxStateService,
                                       std::shared_ptr<State::Repository::PlayerSlotsRepository> playerSlotsRepository,
                                       std::shared_ptr<State::Config::LocationConfig> locationConfig,
                                       std::shared_ptr<State::Services::EventDispatcherService> eventDispatcherService)
        : _playerBoxStateService(std::move(playerBoxStateService)),
          _playerSlotsRepository(std::move(playerSlotsRepository)),
          _locationConfig(std::move(locationConfig)),
          _eventDispatcherService(std::move(eventDispatcherService)) {}

protected:
    bool CanExecute(const SpeedUpBlueBoxPlayerAction& playerAction) override;
    void Execute(const SpeedUpBlueBoxPlayerAction& playerAction) override;

private:
    std::shared_ptr<State::Services::State::PlayerBoxStateService> _playerBoxStateService;
    std::shared_ptr<State::Repository::PlayerSlotsRepository> _playerSlotsRepository;
    std::shared_ptr<State::Config::LocationConfig> _locationConfig;
    std::shared_ptr<State::Services::EventDispatcherService> _eventDispatcherService;
};

} // namespace Orvel::Core::PlayerActions::Actions
