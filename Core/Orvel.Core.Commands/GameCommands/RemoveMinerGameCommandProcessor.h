/*
 * Takes the miner out of one slot of a player. Process reads the slot and returns without any
 * change or event if it is empty. Otherwise it removes the miner from the player's state,
 * dispatches RemoveMinerEvent and only then returns the miner to the pool, so the event goes out
 * before the pool gets the miner back.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.Commands/Base/GameCommandProcessor.h"
#include "Core/Orvel.Core.Commands/GameCommands/RemoveMinerGameCommand.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/State/PlayerMinersStateService.h"
#include "Core/Orvel.Core.State/Services/MinerPoolService.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Core/Orvel.Core.State/StateNamespaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::Commands::GameCommands {

class RemoveMinerGameCommandProcessor final : public Base::GameCommandProcessor<RemoveMinerGameCommand> {
public:
    using Base::GameCommandProcessor<RemoveMinerGameCommand>::Process;

    using Dependencies = Common::DI::Inject<
        Repository::PlayerMinersRepository,
        PlayerStateServices::PlayerMinersStateService,
        StateServices::MinerPoolService,
        StateServices::EventDispatcherService>;
    RemoveMinerGameCommandProcessor(std::shared_ptr<Repository::PlayerMinersRepository> playerMinersRepository,
                                    std::shared_ptr<PlayerStateServices::PlayerMinersStateService> playerMinersStateService,
                                    std::shared_ptr<StateServices::MinerPoolService> minerPoolService,
                                    std::shared_ptr<StateServices::EventDispatcherService> eventDispatcherService)
        : _playerMinersRepository(std::move(playerMinersRepository)),
          _playerMinersStateService(std::move(playerMinersStateService)),
          _minerPoolService(std::move(minerPoolService)),
          _eventDispatcherService(std::move(eventDispatcherService)) {}

protected:
    // The slot is used as an index just as it comes, so it must lie within the player's list. The
    // id is copied before the removal because the entry is a reference into that list and may not
    // survive the change.
    void Process(const RemoveMinerGameCommand& gameCommand) override;

private:
    std::shared_ptr<Repository::PlayerMinersRepository> _playerMinersRepository;
    std::shared_ptr<PlayerStateServices::PlayerMinersStateService> _playerMinersStateService;
    std::shared_ptr<StateServices::MinerPoolService> _minerPoolService;
    // The event carries the id as well as the slot, since the miner has left the player by then.
    std::shared_ptr<StateServices::EventDispatcherService> _eventDispatcherService;
};

} // namespace Orvel::Core::Commands::GameCommands
