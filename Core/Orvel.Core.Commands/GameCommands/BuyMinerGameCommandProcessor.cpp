/*
 * Carries out a purchase in a fixed order: find a slot, take a miner of the requested level from
 * the pool, place it, announce it, count the mission, then settle with the shop.
 */
#include "Core/Orvel.Core.Commands/GameCommands/BuyMinerGameCommandProcessor.h"

#include "Core/Orvel.Core.State/Events/AddMinerEvent.h"

#include <optional>

namespace Orvel::Core::Commands::GameCommands {

void BuyMinerGameCommandProcessor::Process(const BuyMinerGameCommand& gameCommand) {
    const std::string& player = gameCommand.Player();
    const std::optional<std::int32_t> slot = _randomSlotService->GetRandomSlot(player);
    // With no slot to fill, the purchase ends before a miner is taken from the pool or the shop is
    // called.
    if (!slot) {
        return;
    }
    const std::string& configId = _minerConfig->GetMiner(gameCommand.Level());
    const auto miner = _minerPoolService->TakeMiner(configId);
    _playerMinersStateService->SetMiner(player, miner->Id(), *slot);
    _eventDispatcherService->Dispatch(
        State::Events::AddMinerEvent(player, miner->Id(), State::Enums::MinerSource::Shop, *slot));
    // The level is read back from the config entry the miner was taken by, so the mission counts
    // what was created.
    _statsService->IncrementMission(player, _minerConfig->Get(configId)->Level(), Config::MissionType::Create);
    switch (gameCommand.Currency()) {
    case State::Data::Currency::Gems:
        _playerShopStateService->BuyForGems(player, configId);
        break;
    case State::Data::Currency::Money:
        _playerShopStateService->BuyForMoney(player, configId);
        break;
    default:
        break;
    }
}

} // namespace Orvel::Core::Commands::GameCommands
