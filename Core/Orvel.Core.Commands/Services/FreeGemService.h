/*
 * Declares the free gem calls for a player: a yes or no test, the grant, a cooldown reset and a
 * progress value. Every call names the player by id and the class has no per-player fields, so one
 * object can serve many players. CreatePlayerService holds one as a collaborator.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Services/State/PlayerStateService.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Common.Utils/TimeService.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Core/Orvel.Core.State/Config/GameConfig.h"
#include "Core/Orvel.Core.State/StateNamespaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::Commands::Services {

class FreeGemService final {
public:
    // Not const, like the other calls here, so it cannot be called through a const reference to
    // the service.
    bool CanGetFreeGem(const std::string& playerId);
    // A command in spite of its name: it returns nothing, so the yes or no answer has to come from
    // CanGetFreeGem beforehand.
    void GetFreeGem(const std::string& playerId);
    void ResetCooldown(const std::string& playerId);
    float GetGemProgress(const std::string& playerId);

    using Dependencies = Common::DI::Inject<
        PlayerStateServices::PlayerStateService,
        Repository::PlayerFreeGemRepository,
        Common::Utils::TimeService,
        StateServices::EventDispatcherService,
        Config::GameConfig>;
    // Stores the pointers and makes no call on them, so building the service touches no player.
    FreeGemService(std::shared_ptr<PlayerStateServices::PlayerStateService> playerStateService,
                   std::shared_ptr<Repository::PlayerFreeGemRepository> playerFreeGemRepository,
                   std::shared_ptr<Common::Utils::TimeService> timeService,
                   std::shared_ptr<StateServices::EventDispatcherService> eventDispatcherService,
                   std::shared_ptr<Config::GameConfig> gameConfig)
        : _playerStateService(std::move(playerStateService)),
          _playerFreeGemRepository(std::move(playerFreeGemRepository)),
          _timeService(std::move(timeService)),
          _eventDispatcherService(std::move(eventDispatcherService)),
          _gameConfig(std::move(gameConfig)) {}

private:
    std::shared_ptr<PlayerStateServices::PlayerStateService> _playerStateService;
    // The only repository held here; the player's main state is reached through PlayerStateService
    // instead.
    std::shared_ptr<Repository::PlayerFreeGemRepository> _playerFreeGemRepository;
    std::shared_ptr<Common::Utils::TimeService> _timeService;
    std::shared_ptr<StateServices::EventDispatcherService> _eventDispatcherService;
    std::shared_ptr<Config::GameConfig> _gameConfig;
};

} // namespace Orvel::Core::Commands::Services
