#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Services/Validation/PlayerStateValidator.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/State/PlayerStateService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerSlotsStateService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerMinersStateService.h"
#include "Core/Orvel.Core.State/Config/LocationConfig.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Core/Orvel.Core.State/Utils/RelocateHelper.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::Commands::Services {

class RelocateService {
public:
    bool CanRelocate(const std::string& playerId);
    void Relocate(const std::string& playerId);

    using Dependencies = Common::DI::Inject<
        State::Services::Validation::PlayerStateValidator,
        State::Repository::PlayerSlotsRepository,
        State::Services::State::PlayerStateService,
        State::Services::State::PlayerSlotsStateService,
        State::Services::State::PlayerMinersStateService,
        State::Config::LocationConfig,
        State::Services::EventDispatcherService,
        State::Utils::RelocateHelper>;
    RelocateService(std::shared_ptr<State::Services::Validation::PlayerStateValidator> playerStateValidator,
                    std::shared_ptr<State::Repository::PlayerSlotsRepository> playerSlotsRepository,
                    std::shared_ptr<State::Services::State::PlayerStateService> playerStateService,
                    std::shared_ptr<State::Services::State::PlayerSlotsStateService> playerSlotsStateService,
                    std::shared_ptr<State::Services::State::PlayerMinersStateService> playerMinersStateService,
                    std::shared_ptr<State::Config::LocationConfig> locationConfig,
                    std::shared_ptr<State::Services::EventDispatcherService> eventDispatcherService,
                    std::shared_ptr<State::Utils::RelocateHelper> relocateHelper)
        : _playerStateValidator(std::move(playerStateValidator)),
          _playerSlotsRepository(std::move(playerSlotsRepository)),
          _playerStateService(std::move(playerStateService)),
          _playerSlotsStateService(std::move(playerSlotsStateService)),
          _playerMinersStateService(std::move(playerMinersStateService)),
          _locationConfig(std::move(locationConfig)),
          _eventDispatcherService(std::move(eventDispatcherService)),
          _relocateHelper(std::move(relocateHelper)) {}

private:
    std::shared_ptr<State::Services::Validation::PlayerStateValidator> _playerStateValidator;
    std::shared_ptr<State::Repository::PlayerSlotsRepository> _playerSlotsRepository;
    std::shared_ptr<State::Services::State::PlayerStateService> _playerStateService;
    std::shared_ptr<State::Services::State::PlayerSlotsStateService> _playerSlotsStateService;
    std::shared_ptr<State::Services::State::PlayerMinersStateService> _playerMinersStateService;
    std::shared_ptr<State::Config::LocationConfig> _locationConfig;
    std::shared_ptr<State::Services::EventDispatcherService> _eventDispatcherService;
    std::shared_ptr<State::Utils::RelocateHelper> _relocateHelper;
};

} // namespace Orvel::Core::Commands::Services
