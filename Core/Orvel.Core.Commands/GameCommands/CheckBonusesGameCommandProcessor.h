/*
 * Ends the bonuses of one player whose time has passed. Process returns early when the helper's
 * earliest end is not before the current time; otherwise it copies the held records and goes
 * through the copy. Each ended record is first removed from the player, then deleted from the
 * bonus repository if the player no longer holds its id, and last announced with EndBonusEvent, so
 * handlers run after the removal.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.Commands/Base/GameCommandProcessor.h"
#include "Core/Orvel.Core.Commands/GameCommands/CheckBonusesGameCommand.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/State/PlayerBonusesStateService.h"
#include "Core/Orvel.Core.State/Utils/BonusHelper.h"
#include "Core/Common.Utils/TimeService.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Core/Orvel.Core.State/StateNamespaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::Commands::GameCommands {

class CheckBonusesGameCommandProcessor final : public Base::GameCommandProcessor<CheckBonusesGameCommand> {
public:
    using Base::GameCommandProcessor<CheckBonusesGameCommand>::Process;

    using Dependencies = Common::DI::Inject<
        Repository::PlayerBonusesRepository,
        PlayerStateServices::PlayerBonusesStateService,
        Repository::BonusRepository,
        Common::Utils::TimeService,
        StateServices::EventDispatcherService,
        State::Utils::BonusHelper>;
    CheckBonusesGameCommandProcessor(std::shared_ptr<Repository::PlayerBonusesRepository> playerBonusesRepository,
                                     std::shared_ptr<PlayerStateServices::PlayerBonusesStateService> playerBonusesStateService,
                                     std::shared_ptr<Repository::BonusRepository> bonusRepository,
                                     std::shared_ptr<Common::Utils::TimeService> timeService,
                                     std::shared_ptr<StateServices::EventDispatcherService> eventDispatcherService,
                                     std::shared_ptr<State::Utils::BonusHelper> bonusHelper)
        : _playerBonusesRepository(std::move(playerBonusesRepository)),
          _playerBonusesStateService(std::move(playerBonusesStateService)),
          _bonusRepository(std::move(bonusRepository)),
          _timeService(std::move(timeService)),
          _eventDispatcherService(std::move(eventDispatcherService)),
          _bonusHelper(std::move(bonusHelper)) {}

protected:
    // The end time itself still counts as active: with a current time of 100, a bonus active till
    // 100 stays and one active till 99 is removed.
    void Process(const CheckBonusesGameCommand& gameCommand) override;

private:
    // Gives the list of held ids, not records; Process searches that list again after each
    // removal.
    std::shared_ptr<Repository::PlayerBonusesRepository> _playerBonusesRepository;
    std::shared_ptr<PlayerStateServices::PlayerBonusesStateService> _playerBonusesStateService;
    // Holds the records by id. Has is asked before Remove, so a record that is already gone is not
    // removed twice.
    std::shared_ptr<Repository::BonusRepository> _bonusRepository;
    std::shared_ptr<Common::Utils::TimeService> _timeService;
    // Sends one event for each ended record, so two records of the same kind ending together give
    // two.
    std::shared_ptr<StateServices::EventDispatcherService> _eventDispatcherService;
    // Its earliest end must never be later than a held bonus's ActiveTill, or the early return
    // would leave an ended bonus in place.
    std::shared_ptr<State::Utils::BonusHelper> _bonusHelper;
};

} // namespace Orvel::Core::Commands::GameCommands
