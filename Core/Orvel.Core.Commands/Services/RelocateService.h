/*
 * Declares the relocation of a player as a pair of calls: CanRelocate answers whether it may
 * happen and Relocate carries it out. Both take only the player's id, so everything else about the
 * move has to come from the injected collaborators. The class holds nothing but shared pointers,
 * so no answer from the first call is kept in its own fields for the second.
 */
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
#include "Core/Orvel.Core.State/StateNamespaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::Commands::Services {

class RelocateService final {
public:
    // The answer describes the moment of the call; a change to the player's state before Relocate
    // can make it out of date.
    bool CanRelocate(const std::string& playerId);
    // Returns no result, so a caller that needs a yes or no asks CanRelocate first.
    void Relocate(const std::string& playerId);

    using Dependencies = Common::DI::Inject<
        Validation::PlayerStateValidator,
        Repository::PlayerSlotsRepository,
        PlayerStateServices::PlayerStateService,
        PlayerStateServices::PlayerSlotsStateService,
        PlayerStateServices::PlayerMinersStateService,
        Config::LocationConfig,
        StateServices::EventDispatcherService,
        StateUtils::RelocateHelper>;
    // The parameters follow the order of Dependencies, and the initializers follow the order of
    // the fields. Fields are initialized in the order they are declared, whatever the initializer
    // list says, so keep these in step when adding one.
    RelocateService(std::shared_ptr<Validation::PlayerStateValidator> playerStateValidator,
                    std::shared_ptr<Repository::PlayerSlotsRepository> playerSlotsRepository,
                    std::shared_ptr<PlayerStateServices::PlayerStateService> playerStateService,
                    std::shared_ptr<PlayerStateServices::PlayerSlotsStateService> playerSlotsStateService,
                    std::shared_ptr<PlayerStateServices::PlayerMinersStateService> playerMinersStateService,
                    std::shared_ptr<Config::LocationConfig> locationConfig,
                    std::shared_ptr<StateServices::EventDispatcherService> eventDispatcherService,
                    std::shared_ptr<StateUtils::RelocateHelper> relocateHelper)
        : _playerStateValidator(std::move(playerStateValidator)),
          _playerSlotsRepository(std::move(playerSlotsRepository)),
          _playerStateService(std::move(playerStateService)),
          _playerSlotsStateService(std::move(playerSlotsStateService)),
          _playerMinersStateService(std::move(playerMinersStateService)),
          _locationConfig(std::move(locationConfig)),
          _eventDispatcherService(std::move(eventDispatcherService)),
          _relocateHelper(std::move(relocateHelper)) {}

private:
    std::shared_ptr<Validation::PlayerStateValidator> _playerStateValidator;
    // Slots are reachable in two ways here, through this repository and through
    // PlayerSlotsStateService, while miners have only their state service.
    std::shared_ptr<Repository::PlayerSlotsRepository> _playerSlotsRepository;
    std::shared_ptr<PlayerStateServices::PlayerStateService> _playerStateService;
    std::shared_ptr<PlayerStateServices::PlayerSlotsStateService> _playerSlotsStateService;
    std::shared_ptr<PlayerStateServices::PlayerMinersStateService> _playerMinersStateService;
    std::shared_ptr<Config::LocationConfig> _locationConfig;
    // Shared ownership keeps the dispatcher, like the other collaborators, alive at least as long
    // as this service.
    std::shared_ptr<StateServices::EventDispatcherService> _eventDispatcherService;
    std::shared_ptr<StateUtils::RelocateHelper> _relocateHelper;
};

} // namespace Orvel::Core::Commands::Services
