/*
 * Pays a player the income earned since the last update, then moves the last update to the
 * present.
 */
#include "Core/Orvel.Core.Commands/GameCommands/CalculateGameCommandProcessor.h"

#include "Core/Orvel.Core.State/Events/ChangeMoneyEvent.h"

namespace Orvel::Core::Commands::GameCommands {

void CalculateGameCommandProcessor::Process(const CalculateGameCommand& gameCommand) {
    const std::string& player = gameCommand.Player();
    const std::int64_t now = _timeService->GetCurrentTime();
    const auto record = _playerRepository->Get(player);
    // Rewound seconds are exact, unlike configured durations.
    const std::int64_t to = now + gameCommand.Rewind() * 10'000'000;
    // The period starts at the stored last update, so this must run before SetLastUpdate. With
    // Rewind() at 60 it ends 600,000,000 time units after now.
    const double income = _incomeService->CalculateIncome(player, record->LastUpdate(), to);
    const double money = _playerStateService->AddMoney(player, income);
    _eventDispatcherService->Dispatch(State::Events::ChangeMoneyEvent(player, money));
    // Stores now, not to, so the rewind does not shift the start of the next period.
    _playerStateService->SetLastUpdate(player, now);
}

} // namespace Orvel::Core::Commands::GameCommands
