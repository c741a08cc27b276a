#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Services/State/PlayerStateService.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Common.Utils/TimeService.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Core/Orvel.Core.State/Config/GameConfig.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::Commands::Services {

class FreeGemService {
public:
    bool CanGetFreeGem(const std::string& playerId);
    void GetFreeGem(const std::string& playerId);
    void ResetCooldown(const std::string& playerId);
    float GetGemProgress(const std::string& playerId);

    using Dependencies = Common::DI::Inject<
        State::Services::State::PlayerStateService,
        State::Repository::PlayerFreeGemRepository,
        Common::Utils::TimeService,
        State::Services::EventDispatcherService,
        State::Config::GameConfig>;
    FreeGemService(std::shared_ptr<State::Services::State::PlayerStateService> playerStateService,
                   std::shared_ptr<State::Repository::PlayerFreeGemRepository> playerFreeGemRepository,
                   std::shared_ptr<Common::Utils::TimeService> timeService,
                   std::shared_ptr<State::Services::EventDispatcherService> eventDispatcherService,
                   std::shared_ptr<State::Config::GameConfig> gameConfig)
        : _playerStateService(std::move(playerStateService)),
          _playerFreeGemRepository(std::move(playerFreeGemRepository)),
          _timeService(std::move(timeService)),
          _eventDispatcherService(std::move(eventDispatcherService)),
          _gameConfig(std::move(gameConfig)) {}

private:
    std::shared_ptr<State::Services::State::PlayerStateService> _playerStateService;
    std::shared_ptr<State::Repository::PlayerFreeGemRepository> _playerFreeGemRepository;
    std::shared_ptr<Common::Utils::TimeService> _timeService;
    std::shared_ptr<State::Services::EventDispatcherService> _eventDispatcherService;
    std::shared_ptr<State::Config::GameConfig> _gameConfig;
};

} // namespace Orvel::Core::Commands::Services
