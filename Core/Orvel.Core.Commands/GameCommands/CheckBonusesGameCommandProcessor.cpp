#include "Core/Orvel.Core.Commands/GameCommands/CheckBonusesGameCommandProcessor.h"

#include "Core/Orvel.Core.State/Events/EndBonusEvent.h"
#include "Core/Orvel.Core.State/Data/Bonus.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Orvel::Core::Commands::GameCommands {

void CheckBonusesGameCommandProcessor::Process(const CheckBonusesGameCommand& gameCommand) {
    const std::string& player = gameCommand.Player();
    // The clock is read once: every bonus is judged against the same moment.
    const std::int64_t now = _timeService->GetCurrentTime();
    // A frame where nothing ends (the usual one) costs the same however many bonuses are held.
    if (_bonusHelper->GetEarliestEnd(player) >= now) {
        return;
    }
    // A snapshot, because removing changes the held list. Most players hold a handful of bonuses,
    // so the snapshot lives on the stack unless there are more than fit.
    constexpr std::size_t inlineCapacity = 32;
    std::array<std::shared_ptr<State::Data::ModifiableBonus>, inlineCapacity> inlineSnapshot;
    std::vector<std::shared_ptr<State::Data::ModifiableBonus>> heapSnapshot;
    const auto& held = _playerBonusesRepository->Get(player)->Bonuses();
    const std::size_t count = held.size();
    std::shared_ptr<State::Data::ModifiableBonus>* snapshot = inlineSnapshot.data();
    if (count > inlineCapacity) {
        heapSnapshot.resize(count);
        snapshot = heapSnapshot.data();
    }
    for (std::size_t i = 0; i < count; ++i) {
        snapshot[i] = _bonusRepository->Get(held[i]);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const auto& record = snapshot[i];
        if (record->ActiveTill() < now) {
            _playerBonusesStateService->RemoveBonus(player, record->Id());
            // Every bonus taken has an id of its own, and nothing reads an ended one: kept, the
            // records would grow with every bonus of a long run.
            const bool stillHeld = std::find(held.begin(), held.end(), record->Id()) != held.end();
            if (!stillHeld && _bonusRepository->Has(record->Id())) {
                _bonusRepository->Remove(record->Id());
            }
            _eventDispatcherService->Dispatch(State::Events::EndBonusEvent(player, record->Type()));
        }
    }
}

} // namespace Orvel::Core::Commands::GameCommands
