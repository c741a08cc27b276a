#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.Commands/Base/GameCommandProcessor.h"
#include "Core/Orvel.Core.Commands/GameCommands/CheckBonusesGameCommand.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/State/PlayerBonusesStateService.h"
#include "Core/Common.Utils/TimeService.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::Commands::GameCommands {

class CheckBonusesGameCommandProcessor : public Base::GameCommandProcessor<CheckBonusesGameCommand> {
public:
    using Base::GameCommandProcessor<CheckBonusesGameCommand>::Process;

    using Dependencies = Common::DI::Inject<
        State::Repository::PlayerBonusesRepository,
        State::Services::State::PlayerBonusesStateService,
        State::Repository::BonusRepository,
        Common::Utils::TimeService,
        State::Services::EventDispatcherService>;
    CheckBonusesGameCommandProcessor(std::shared_ptr<State::Repository::PlayerBonusesRepository> playerBonusesRepository,
                                     std::shared_ptr<State::Services::State::PlayerBonusesStateService> playerBonusesStateService,
                                     std::shared_ptr<State::Repository::BonusRepository> bonusRepository,
                                     std::shared_ptr<Common::Utils::TimeService> timeService,
                                     std::shared_ptr<State::Services::EventDispatcherService> eventDispatcherService)
        : _playerBonusesRepository(std::move(playerBonusesRepository)),
          _playerBonusesStateService(std::move(playerBonusesStateService)),
          _bonusRepository(std::move(bonusRepository)),
          _timeService(std::move(timeService)),
          _eventDispatcherService(std::move(eventDispatcherService)) {}

protected:
    void Process(const CheckBonusesGameCommand& gameCommand) override;

private:
    std::shared_ptr<State::Repository::PlayerBonusesRepository> _playerBonusesRepository;
    std::shared_ptr<State::Services::State::PlayerBonusesStateService> _playerBonusesStateService;
    std::shared_ptr<State::Repository::BonusRepository> _bonusRepository;
    std::shared_ptr<Common::Utils::TimeService> _timeService;
    std::shared_ptr<State::Services::EventDispatcherService> _eventDispatcherService;
};

} // namespace Orvel::Core::Commands::GameCommands
