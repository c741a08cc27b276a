/*
 * Handles CalculateGameCommand, a command about one player's income. The base class checks and
 * casts the command, then control passes to the typed Process. The work draws on the player
 * record, the clock and IncomeService, with PlayerStateService and the event dispatcher for
 * changes and notices.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.Commands/Base/GameCommandProcessor.h"
#include "Core/Orvel.Core.Commands/GameCommands/CalculateGameCommand.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/State/PlayerStateService.h"
#include "Core/Common.Utils/TimeService.h"
#include "Core/Orvel.Core.Commands/Services/IncomeService.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Core/Orvel.Core.State/StateNamespaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::Commands::GameCommands {

// AppliesTo accepts CalculateGameCommand and classes derived from it, so a derived command would
// be taken by this processor too.
class CalculateGameCommandProcessor final : public Base::GameCommandProcessor<CalculateGameCommand> {
public:
    using Base::GameCommandProcessor<CalculateGameCommand>::Process;

    using Dependencies = Common::DI::Inject<
        Repository::PlayerRepository,
        PlayerStateServices::PlayerStateService,
        Common::Utils::TimeService,
        Commands::Services::IncomeService,
        StateServices::EventDispatcherService>;
    CalculateGameCommandProcessor(std::shared_ptr<Repository::PlayerRepository> playerRepository,
                                  std::shared_ptr<PlayerStateServices::PlayerStateService> playerStateService,
                                  std::shared_ptr<Common::Utils::TimeService> timeService,
                                  std::shared_ptr<Commands::Services::IncomeService> incomeService,
                                  std::shared_ptr<StateServices::EventDispatcherService> eventDispatcherService)
        : _playerRepository(std::move(playerRepository)),
          _playerStateService(std::move(playerStateService)),
          _timeService(std::move(timeService)),
          _incomeService(std::move(incomeService)),
          _eventDispatcherService(std::move(eventDispatcherService)) {}

protected:
    // Protected, so outside callers come in through the base's public Process, which does the
    // class check first.
    void Process(const CalculateGameCommand& gameCommand) override;

private:
    // Held beside the state service, as in RemoveMinerGameCommandProcessor, where the repository
    // is read and the state service makes the change.
    std::shared_ptr<Repository::PlayerRepository> _playerRepository;
    std::shared_ptr<PlayerStateServices::PlayerStateService> _playerStateService;
    // Two readings within one command may differ, which is why CheckBonusesGameCommandProcessor
    // takes one and reuses it.
    std::shared_ptr<Common::Utils::TimeService> _timeService;
    std::shared_ptr<Commands::Services::IncomeService> _incomeService;
    std::shared_ptr<StateServices::EventDispatcherService> _eventDispatcherService;
};

} // namespace Orvel::Core::Commands::GameCommands
