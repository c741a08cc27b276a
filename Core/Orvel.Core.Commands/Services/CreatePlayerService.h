/*
 * Declares the service that creates a player and sets one up at a given level, both calls keyed by
 * the player's id. Its only fields are nine shared pointers, so it remembers nothing between calls
 * itself, and whatever a call changes lives in the collaborators behind them. One of these is
 * FreeGemService, so free gem work goes through that class and no free gem repository is held
 * here.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Factory/PlayerFactory.h"
#include "Core/Orvel.Core.State/Services/State/PlayerStateService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerSlotsStateService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerMinersStateService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerBoxStateService.h"
#include "Core/Orvel.Core.Commands/Services/FreeGemService.h"
#include "Core/Orvel.Core.State/Config/LocationConfig.h"
#include "Core/Common.Utils/TimeService.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Core/Orvel.Core.State/StateNamespaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::Commands::Services {

class CreatePlayerService final {
public:
    // Returns nothing, so a caller learns of a failure only from an exception or by reading the
    // player's state afterwards.
    void CreatePlayer(const std::string& id);
    // The level is a signed 32-bit number, so the type alone does not keep zero or negative levels
    // out.
    void SetupPlayer(const std::string& playerId, std::int32_t level);

    using Dependencies = Common::DI::Inject<
        State::Factory::PlayerFactory,
        PlayerStateServices::PlayerStateService,
        PlayerStateServices::PlayerSlotsStateService,
        PlayerStateServices::PlayerMinersStateService,
        PlayerStateServices::PlayerBoxStateService,
        FreeGemService,
        Config::LocationConfig,
        Common::Utils::TimeService,
        StateServices::EventDispatcherService>;
    // Takes the same nine types as Dependencies, in the same order; a collaborator added to one
    // list belongs at the same place in the other. Each pointer comes by value and is moved into
    // its field, which spares a second reference count update.
    CreatePlayerService(std::shared_ptr<State::Factory::PlayerFactory> playerFactory,
                        std::shared_ptr<PlayerStateServices::PlayerStateService> playerStateService,
                        std::shared_ptr<PlayerStateServices::PlayerSlotsStateService> playerSlotsStateService,
                        std::shared_ptr<PlayerStateServices::PlayerMinersStateService> playerMinersStateService,
                        std::shared_ptr<PlayerStateServices::PlayerBoxStateService> playerBoxStateService,
                        std::shared_ptr<FreeGemService> freeGemService,
                        std::shared_ptr<Config::LocationConfig> locationConfig,
                        std::shared_ptr<Common::Utils::TimeService> timeService,
                        std::shared_ptr<StateServices::EventDispatcherService> eventDispatcherService)
        : _playerFactory(std::move(playerFactory)),
          _playerStateService(std::move(playerStateService)),
          _playerSlotsStateService(std::move(playerSlotsStateService)),
          _playerMinersStateService(std::move(playerMinersStateService)),
          _playerBoxStateService(std::move(playerBoxStateService)),
          _freeGemService(std::move(freeGemService)),
          _locationConfig(std::move(locationConfig)),
          _timeService(std::move(timeService)),
          _eventDispatcherService(std::move(eventDispatcherService)) {}

private:
    std::shared_ptr<State::Factory::PlayerFactory> _playerFactory;
    std::shared_ptr<PlayerStateServices::PlayerStateService> _playerStateService;
    std::shared_ptr<PlayerStateServices::PlayerSlotsStateService> _playerSlotsStateService;
    std::shared_ptr<PlayerStateServices::PlayerMinersStateService> _playerMinersStateService;
    std::shared_ptr<PlayerStateServices::PlayerBoxStateService> _playerBoxStateService;
    // FreeGemService holds no pointer back to this class, so the two do not keep each other alive.
    std::shared_ptr<FreeGemService> _freeGemService;
    std::shared_ptr<Config::LocationConfig> _locationConfig;
    // The game installer binds the clock as a single service, so FreeGemService gets the same one
    // through the container.
    std::shared_ptr<Common::Utils::TimeService> _timeService;
    std::shared_ptr<StateServices::EventDispatcherService> _eventDispatcherService;
};

} // namespace Orvel::Core::Commands::Services
