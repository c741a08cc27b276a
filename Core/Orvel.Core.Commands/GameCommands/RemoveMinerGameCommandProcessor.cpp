#include "Core/Orvel.Core.Commands/GameCommands/RemoveMinerGameCommandProcessor.h"

#include "Core/Orvel.Core.State/Events/RemoveMinerEvent.h"

namespace Orvel::Core::Commands::GameCommands {

void RemoveMinerGameCommandProcessor::Process(const RemoveMinerGameCommand& gameCommand) {
    const std::string& player = gameCommand.Player();
    const auto miners = _playerMinersRepository->Get(player);
    const auto& entry = miners->Miners()[gameCommand.Slot()];
    if (!entry) {
        // Its one sender tests that the slot holds a miner; an empty slot has nothing to remove.
        return;
    }
    const std::string minerId = *entry;
    _playerMinersStateService->RemoveMiner(player, minerId);
    _eventDispatcherService->Dispatch(State::Events::RemoveMinerEvent(player, minerId, gameCommand.Slot()));
    _minerPoolService->ReturnMiner(minerId);
}

} // namespace Orvel::Core::Commands::GameCommands
