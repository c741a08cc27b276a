#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.Commands/Base/GameCommandProcessor.h"
#include "Core/Orvel.Core.Commands/GameCommands/RemoveMinerGameCommand.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/State/PlayerMinersStateService.h"
#include "Core/Orvel.Core.State/Services/MinerPoolService.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::Commands::GameCommands {

class RemoveMinerGameCommandProcessor : public Base::GameCommandProcessor<RemoveMinerGameCommand> {
public:
    using Base::GameCommandProcessor<RemoveMinerGameCommand>::Process;

    using Dependencies = Common::DI::Inject<
        State::Repository::PlayerMinersRepository,
        State::Services::State::PlayerMinersStateService,
        State::Services::MinerPoolService,
        State::Services::EventDispatcherService>;
    RemoveMinerGameCommandProcessor(std::shared_ptr<State::Repository::PlayerMinersRepository> playerMinersRepository,
                                    std::shared_ptr<State::Services::State::PlayerMinersStateService> playerMinersStateService,
                                    std::shared_ptr<State::Services::MinerPoolService> minerPoolService,
                                    std::shared_ptr<State::Services::EventDispatcherService> eventDispatcherService)
        : _playerMinersRepository(std::move(playerMinersRepository)),
          _playerMinersStateService(std::move(playerMinersStateService)),
          _minerPoolService(std::move(minerPoolService)),
          _eventDispatcherService(std::move(eventDispatcherService)) {}

protected:
    void Process(const RemoveMinerGameCommand& gameCommand) override;

private:
    std::shared_ptr<State::Repository::PlayerMinersRepository> _playerMinersRepository;
    std::shared_ptr<State::Services::State::PlayerMinersStateService> _playerMinersStateService;
    std::shared_ptr<State::Services::MinerPoolService> _minerPoolService;
    std::shared_ptr<State::Services::EventDispatcherService> _eventDispatcherService;
};

} // namespace Orvel::Core::Commands::GameCommands
